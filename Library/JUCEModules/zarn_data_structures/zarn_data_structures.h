/*******************************************************************************
 BEGIN_JUCE_MODULE_DECLARATION

  ID:                 zarn_data_structures
  vendor:             zarn
  version:            1.0.0
  name:               Zarn data structures
  description:        JSON objects, ValueTree helpers, atomic file writes, system information and the logger
  license:            Proprietary
  minimumCppStandard: 17
  dependencies:       juce_core juce_data_structures

 END_JUCE_MODULE_DECLARATION
*******************************************************************************/

#pragma once
#define ZARN_DATA_STRUCTURES_H_INCLUDED

#include <juce_core/juce_core.h>
#include <juce_data_structures/juce_data_structures.h>

#include "system/zarn_system.h"
#include "files/zarn_files.h"
#include "logging/zarn_logging.h"
#include "structures/zarn_structures.h"
