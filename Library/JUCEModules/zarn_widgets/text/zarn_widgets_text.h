#pragma once

#include "zarn_TextAndFileUtilities.h"
