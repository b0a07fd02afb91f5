#include "zarn_cloud.h"

#include "user/zarn_SignedInUser.cpp"
