#include "zarn_widgets.h"

#include "buttons/zarn_ColouredButton.cpp"
#include "buttons/zarn_SvgButton.cpp"
#include "buttons/zarn_SvgWithLabel.cpp"
#include "buttons/zarn_LightMenuToggleButton.cpp"
#include "buttons/zarn_LightButton.cpp"
#include "buttons/zarn_LightGreyTextButton.cpp"
#include "buttons/zarn_DarkNavigationButton.cpp"
