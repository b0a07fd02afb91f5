#pragma once

#include "../pages/zarn_widgets_pages.h"
#include "zarn_SearchableListBoxItem.h"
#include "zarn_SearchableString.h"
#include "zarn_SearchableRole.h"
