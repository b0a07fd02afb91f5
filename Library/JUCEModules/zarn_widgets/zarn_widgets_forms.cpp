#include "zarn_widgets.h"

#include "forms/zarn_RinNotificationTypeField.cpp"
