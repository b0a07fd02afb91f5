#pragma once

#include "zarn_RinJson.h"
