#include "zarn_widgets.h"

#include "platform/zarn_WebAddress.cpp"
