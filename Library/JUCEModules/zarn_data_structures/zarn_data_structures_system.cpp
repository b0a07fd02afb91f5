#include "zarn_data_structures.h"

#include "system/zarn_SystemInfo.cpp"
