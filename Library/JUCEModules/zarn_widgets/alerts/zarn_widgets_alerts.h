#pragma once

#include "zarn_ActionAlertWindow.h"
#include "zarn_AlertWindow.h"
#include "zarn_Prompts.h"
#include "zarn_NativePrompts.h"
