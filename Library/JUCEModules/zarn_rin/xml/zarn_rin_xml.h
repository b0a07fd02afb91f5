#pragma once

#include "zarn_RinDocumentReader.h"
#include "zarn_RinXmlDecoderBase.h"
#include "zarn_RinXmlEncoderBase.h"
#include "zarn_RinMigrationOperations.h"
