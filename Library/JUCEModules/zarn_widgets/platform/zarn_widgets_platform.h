#pragma once

#include "zarn_WebAddress.h"
