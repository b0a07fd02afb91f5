#pragma once

#include "zarn_ViewportChild.h"
#include "zarn_ScrollBar.h"
#include "zarn_Viewport.h"
#include "zarn_DrawingHelpers.h"
#include "zarn_EmbeddedDrawings.h"
#include "zarn_DraggableComponentContainer.h"
#include "zarn_DraggableComponent.h"
#include "zarn_DragHandle.h"
#include "zarn_ContentViewportContainer.h"
#include "zarn_ContentViewportChild.h"
#include "zarn_Highlightable.h"
#include "zarn_PopoverComponent.h"
