#include "zarn_rin.h"

#include <optional>

#include "text/zarn_RinText.cpp"
#include "text/zarn_RinSchemaVersion.cpp"
#include "text/zarn_RinLogText.cpp"
