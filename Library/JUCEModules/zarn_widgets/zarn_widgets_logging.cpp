#include "zarn_widgets.h"

#include "logging/zarn_AppLogger.cpp"
#include "logging/zarn_TextAndFileUtilities.cpp"
