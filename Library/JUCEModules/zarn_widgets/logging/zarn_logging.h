#pragma once

#include "zarn_AppLogger.h"
#include "zarn_TextAndFileUtilities.h"
