/*******************************************************************************
 BEGIN_JUCE_MODULE_DECLARATION

  ID:                 zarn_cloud
  vendor:             zarn
  version:            1.0.0
  name:               Zarn cloud
  description:        The service's data: signed-in user, cloud projects, profile records
  license:            Proprietary
  minimumCppStandard: 17
  dependencies:       zarn_rin

 END_JUCE_MODULE_DECLARATION
*******************************************************************************/

#pragma once
#define ZARN_CLOUD_H_INCLUDED

#include <zarn_rin/zarn_rin.h>

#include "references/zarn_references.h"
#include "user/zarn_user.h"
#include "projects/zarn_projects.h"
