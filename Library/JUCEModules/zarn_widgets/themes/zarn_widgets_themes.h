#pragma once

#include "zarn_Palette.h"
#include "zarn_ResourceCache.h"
#include "zarn_FallbackTypeface.h"
#include "zarn_Fonts.h"
#include "zarn_WidgetIcons.h"
#include "zarn_ButtonBackground.h"
#include "zarn_AlertWindowLookAndFeel.h"
#include "zarn_LightTheme.h"
#include "zarn_LightThemeNoOverlay.h"
#include "zarn_DarkTheme.h"
#include "zarn_NotificationDotTheme.h"
#include "zarn_SharedTheme.h"
