#pragma once

#include "zarn_RinFileIO.h"
