#include "zarn_widgets.h"

#include "lists/zarn_SearchableString.cpp"
#include "lists/zarn_SearchableRole.cpp"
#include "lists/zarn_PopupListBox.cpp"
#include "lists/zarn_SearchableStringBox.cpp"
#include "lists/zarn_SearchableRoleBox.cpp"
#include "lists/zarn_LoadedRinButton.cpp"
#include "lists/zarn_LoadedRinButtonList.cpp"
