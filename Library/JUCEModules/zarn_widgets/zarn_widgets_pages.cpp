#include "zarn_widgets.h"

#include "pages/zarn_ViewportChild.cpp"
#include "pages/zarn_ScrollBar.cpp"
#include "pages/zarn_Viewport.cpp"
#include "pages/zarn_DrawingHelpers.cpp"
#include "pages/zarn_DraggableComponent.cpp"
#include "pages/zarn_DragHandle.cpp"
#include "pages/zarn_PopoverComponent.cpp"
