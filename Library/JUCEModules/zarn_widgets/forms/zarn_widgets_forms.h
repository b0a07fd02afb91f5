#pragma once

#include "zarn_RinNotificationTypeField.h"
