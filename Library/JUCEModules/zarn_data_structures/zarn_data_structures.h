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

//==============================================================================
/** Config: ZARN_UNIT_TESTS
    Compiles the modules' built-in self-tests in, so that they register with JUCE's list of
    tests. Only a program that runs them turns this on; like JUCE_UNIT_TESTS it is off by default.
*/
#ifndef ZARN_UNIT_TESTS
    #define ZARN_UNIT_TESTS 0
#endif

#include <juce_core/juce_core.h>
#include <juce_data_structures/juce_data_structures.h>

#include "system/zarn_system.h"
#include "files/zarn_files.h"
#include "logging/zarn_logging.h"
#include "structures/zarn_structures.h"
