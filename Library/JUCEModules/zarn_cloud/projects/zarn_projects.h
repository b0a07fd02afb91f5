#pragma once

#include "zarn_TimeCode.h"
