#include "zarn_widgets.h"

#include "alerts/zarn_ActionAlertWindow.cpp"
#include "alerts/zarn_AlertWindow.cpp"
#include "alerts/zarn_NativePrompts.cpp"
