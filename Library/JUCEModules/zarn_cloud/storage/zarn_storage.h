#pragma once

#include "zarn_DataFolder.h"
#include "zarn_TokenProtector.h"
