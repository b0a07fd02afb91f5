#pragma once

#include <unordered_map>

#include "zarn_DdexValue.h"
#include "zarn_DdexValues.h"
#include "zarn_ParticipantTypes.h"
#include "zarn_RinNotificationTypes.h"
#include "zarn_LegacyRoles.h"
#include "zarn_RinMigration.h"
#include "zarn_Country.h"
#include "zarn_SourceFormats.h"
#include "zarn_IsrcValidator.h"
#include "zarn_IswcValidator.h"
#include "zarn_GridValidator.h"
#include "../data/entities/zarn_RecordLabels.h"
