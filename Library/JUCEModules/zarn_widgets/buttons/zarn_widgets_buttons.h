#pragma once

#include "zarn_TextButton.h"
#include "zarn_ColouredButton.h"
#include "zarn_SvgButton.h"
#include "zarn_SvgWithLabel.h"
#include "zarn_ButtonSelectionOverlay.h"
#include "zarn_LightMenuToggleButton.h"
#include "zarn_LightButton.h"
#include "zarn_LightGreyTextButton.h"
#include "zarn_DarkNavigationButton.h"
