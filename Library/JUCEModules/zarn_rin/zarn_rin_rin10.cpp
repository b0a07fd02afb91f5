#include "zarn_rin.h"

#include <optional>

#include "rin10/zarn_Rin10XmlDecoder.cpp"
#include "rin10/zarn_Rin10SoundRecording.cpp"
#include "rin10/zarn_Rin10Sessions.cpp"
#include "rin10/zarn_Rin10Parties.cpp"
#include "rin10/zarn_Rin10DecoderFactory.cpp"
