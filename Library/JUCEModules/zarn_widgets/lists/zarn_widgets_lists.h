#pragma once

#include "../pages/zarn_widgets_pages.h"
#include "zarn_SearchableListBoxItem.h"
#include "zarn_SearchableString.h"
#include "zarn_SearchableRole.h"
#include "zarn_PopupListBox.h"
#include "zarn_SearchableListBox.h"
#include "zarn_SearchableStringBox.h"
#include "zarn_SearchableRoleBox.h"
#include "zarn_LoadedRinButton.h"
#include "zarn_LoadedRinButtonList.h"
