#pragma once

#include "zarn_ProfileIdentifiers.h"
#include "zarn_LocalProfile.h"
#include "zarn_LocalProfileBox.h"
#include "zarn_ProfilePopover.h"
#include "zarn_ParticipantURLPopover.h"
