#include "zarn_rin.h"

#include "json/zarn_RinJson.cpp"
