#pragma once

#include "zarn_Label.h"
