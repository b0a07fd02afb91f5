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

#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "vocabularies/zarn_vocabularies.h"
#include "entities/zarn_entities.h"
#include "text/zarn_rin_text.h"
#include "xml/zarn_rin_xml.h"
#include "rin11/zarn_rin_rin11.h"
#include "rin10/zarn_rin_rin10.h"
#include "files/zarn_rin_files.h"
#include "json/zarn_json.h"
