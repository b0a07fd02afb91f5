#include "zarn_rin.h"

#include "documents/zarn_RinText.cpp"
#include "documents/zarn_RinSchemaVersion.cpp"
