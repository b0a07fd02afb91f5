#pragma once

#include "zarn_SystemInfo.h"
