#include "zarn_widgets.h"

#include "tables/zarn_TableData.cpp"
#include "tables/zarn_TableComponent.cpp"
