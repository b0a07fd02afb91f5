/*******************************************************************************
 BEGIN_JUCE_MODULE_DECLARATION

  ID:                 zarn_rin
  vendor:             zarn
  version:            1.0.0
  name:               Zarn RIN
  description:        DDEX vocabularies, identifier validators, credit entities and RIN documents
  license:            Proprietary
  minimumCppStandard: 17
  dependencies:       zarn_data_structures

 END_JUCE_MODULE_DECLARATION
*******************************************************************************/

#pragma once
#define ZARN_RIN_H_INCLUDED

#include <zarn_data_structures/zarn_data_structures.h>

#include "vocabularies/zarn_vocabularies.h"
#include "entities/zarn_entities.h"
#include "documents/zarn_documents.h"
#include "json/zarn_json.h"
