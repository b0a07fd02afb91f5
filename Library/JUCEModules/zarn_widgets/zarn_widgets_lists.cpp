#include "zarn_widgets.h"

#include "lists/zarn_SearchableString.cpp"
#include "lists/zarn_SearchableRole.cpp"
