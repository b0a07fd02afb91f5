#include "zarn_cloud.h"

#include "projects/zarn_TimeCode.cpp"
