#pragma once

#include "zarn_TableData.h"
#include "zarn_TableComponent.h"
