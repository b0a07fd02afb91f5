#include "zarn_widgets.h"

#include "profiles/zarn_LocalProfile.cpp"
#include "profiles/zarn_LocalProfileBox.cpp"
#include "profiles/zarn_ProfilePopover.cpp"
#include "profiles/zarn_ParticipantURLPopover.cpp"
