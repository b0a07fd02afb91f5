#include "zarn_rin.h"

#include <functional>
#include <map>
#include <set>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "rin11/zarn_Rin11Json.cpp"
#include "rin11/zarn_Rin11WrittenParticipants.cpp"
#include "rin11/zarn_Rin11Roles.cpp"
#include "rin11/zarn_Rin11PartyExtras.cpp"
#include "rin11/zarn_Rin11Parties.cpp"
#include "rin11/zarn_Rin11MusicalWork.cpp"
#include "rin11/zarn_Rin11SoundRecording.cpp"
#include "rin11/zarn_Rin11Project.cpp"
#include "rin11/zarn_Rin11Sessions.cpp"
#include "rin11/zarn_Rin11XmlEncoder.cpp"
#include "rin11/zarn_Rin11XmlDecoder.cpp"
