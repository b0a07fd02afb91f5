#pragma once

#include "zarn_RoleReferenceItem.h"
#include "zarn_RoleReferenceItemManager.h"
