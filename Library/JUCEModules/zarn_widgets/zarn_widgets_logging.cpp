#include "zarn_widgets.h"

#include "logging/zarn_TextAndFileUtilities.cpp"
