#pragma once

#include "zarn_AtomicFileWriter.h"
#include "zarn_RegularFile.h"
#include "zarn_SafeFileName.h"
