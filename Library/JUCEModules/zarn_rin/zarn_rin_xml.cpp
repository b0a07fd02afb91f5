#include "zarn_rin.h"

#include <optional>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

#include "xml/zarn_RinDocumentReader.cpp"
#include "xml/zarn_RinXmlDecoderBase.cpp"
#include "xml/zarn_RinXmlEncoderBase.cpp"
#include "xml/zarn_RinMigrationOperations.cpp"
