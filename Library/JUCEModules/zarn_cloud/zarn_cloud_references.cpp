#include "zarn_cloud.h"

#include "references/zarn_RoleReferenceItem.cpp"
#include "references/zarn_RoleReferenceItemManager.cpp"
