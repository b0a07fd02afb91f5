#pragma once

#include "zarn_AppLogger.h"
