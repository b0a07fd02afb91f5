#pragma once

#include "zarn_Rin11Json.h"
#include "zarn_Rin11WrittenParticipants.h"
#include "zarn_Rin11Roles.h"
#include "zarn_Rin11PartyExtras.h"
#include "zarn_Rin11Parties.h"
#include "zarn_Rin11MusicalWork.h"
#include "zarn_Rin11SoundRecording.h"
#include "zarn_Rin11Project.h"
#include "zarn_Rin11Sessions.h"
#include "zarn_Rin11XmlEncoder.h"
#include "zarn_Rin11XmlDecoder.h"
