#pragma once

#include "zarn_CloudJsonValues.h"
#include "zarn_TimeCode.h"
