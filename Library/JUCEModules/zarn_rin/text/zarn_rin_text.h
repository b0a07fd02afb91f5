#pragma once

#include "zarn_OwnDdexPartyId.h"
#include "zarn_RinText.h"
#include "zarn_RinSchemaVersion.h"
#include "zarn_RinLogText.h"
#include "zarn_RinLoadResult.h"
