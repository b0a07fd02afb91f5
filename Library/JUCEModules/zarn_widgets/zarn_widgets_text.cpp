#include "zarn_widgets.h"

#include "text/zarn_TextAndFileUtilities.cpp"
