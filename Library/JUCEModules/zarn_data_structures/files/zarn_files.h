#pragma once

#include "zarn_AtomicFileWriter.h"
#include "zarn_RegularFile.h"
