#include "zarn_data_structures.h"

#include "logging/zarn_AppLogger.cpp"
