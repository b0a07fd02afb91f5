#include "zarn_data_structures.h"

#include "system/zarn_SystemInfo.cpp"
#include "system/zarn_LargeBuffer.cpp"
