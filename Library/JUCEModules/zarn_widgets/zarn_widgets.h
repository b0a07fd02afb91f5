/*******************************************************************************
 BEGIN_JUCE_MODULE_DECLARATION

  ID:                 zarn_widgets
  vendor:             zarn
  version:            1.0.0
  name:               Zarn widgets
  description:        Widget toolkit, themes and fonts
  license:            Proprietary
  minimumCppStandard: 17
  dependencies:       zarn_rin juce_gui_extra
  linuxLibs:          fribidi

 END_JUCE_MODULE_DECLARATION
*******************************************************************************/

#pragma once
#define ZARN_WIDGETS_H_INCLUDED

#include <juce_gui_extra/juce_gui_extra.h>
#include <zarn_rin/zarn_rin.h>

#include "text/zarn_widgets_text.h"
#include "platform/zarn_widgets_platform.h"
#include "themes/zarn_widgets_themes.h"
#include "alerts/zarn_widgets_alerts.h"
#include "labels/zarn_widgets_labels.h"
#include "buttons/zarn_widgets_buttons.h"
#include "editors/zarn_widgets_editors.h"
#include "lists/zarn_widgets_lists.h"
#include "pages/zarn_widgets_pages.h"
#include "fields/zarn_widgets_fields.h"
#include "tables/zarn_widgets_tables.h"
#include "forms/zarn_widgets_forms.h"
#include "profiles/zarn_widgets_profiles.h"
