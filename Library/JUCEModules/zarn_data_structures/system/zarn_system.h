#pragma once

#include "zarn_SystemInfo.h"
#include "zarn_LargeBuffer.h"
