#include "zarn_rin.h"

#include <optional>

#include "files/zarn_RinFileIO.cpp"
