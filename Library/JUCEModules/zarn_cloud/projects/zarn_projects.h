#pragma once

#include "zarn_CloudJsonKeys.h"
#include "zarn_CloudJsonValues.h"
#include "zarn_ParticipantAddress.h"
#include "zarn_CloudProjectWriter.h"
#include "zarn_CloudProjectReader.h"
#include "zarn_CloudProfileResult.h"
#include "zarn_CloudProjectMetadata.h"
#include "zarn_TimeCode.h"
