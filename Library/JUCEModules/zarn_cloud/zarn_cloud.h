/*******************************************************************************
 BEGIN_JUCE_MODULE_DECLARATION

  ID:                 zarn_cloud
  vendor:             zarn
  version:            1.0.0
  name:               Zarn cloud
  description:        The service's data and transport rules, and private storage of sessions and tokens
  license:            Proprietary
  minimumCppStandard: 17
  dependencies:       zarn_data_structures zarn_rin
  linuxLibs:          curl sodium

 END_JUCE_MODULE_DECLARATION
*******************************************************************************/

#pragma once
#define ZARN_CLOUD_H_INCLUDED

#include <zarn_data_structures/zarn_data_structures.h>
#include <zarn_rin/zarn_rin.h>

#include <curl/curl.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "transport/zarn_transport.h"
#include "storage/zarn_storage.h"

#include "references/zarn_references.h"
#include "user/zarn_user.h"
#include "projects/zarn_projects.h"
