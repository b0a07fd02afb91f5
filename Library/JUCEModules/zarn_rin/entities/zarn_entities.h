#pragma once

#include "zarn_Identifiers.h"
#include "zarn_EntityList.h"
#include "zarn_RinFile.h"
#include "zarn_UnionSession.h"
#include "zarn_ParticipantRef.h"
#include "zarn_Role.h"
#include "zarn_Participant.h"
#include "zarn_Album.h"
#include "zarn_AlbumRef.h"
#include "zarn_Recording.h"
#include "zarn_Equipment.h"
#include "zarn_Rin.h"
