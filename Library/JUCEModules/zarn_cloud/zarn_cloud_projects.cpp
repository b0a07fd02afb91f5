#include "zarn_cloud.h"

#include "projects/zarn_CloudJsonValues.cpp"
#include "projects/zarn_TimeCode.cpp"
