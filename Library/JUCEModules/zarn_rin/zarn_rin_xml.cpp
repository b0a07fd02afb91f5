#include "zarn_rin.h"

#include <optional>

#include "xml/zarn_RinXmlDecoderBase.cpp"
#include "xml/zarn_RinXmlEncoderBase.cpp"
#include "xml/zarn_RinMigrationOperations.cpp"
