#pragma once

#include "zarn_Rin10XmlDecoder.h"
#include "zarn_Rin10SoundRecording.h"
#include "zarn_Rin10Sessions.h"
#include "zarn_Rin10Parties.h"
