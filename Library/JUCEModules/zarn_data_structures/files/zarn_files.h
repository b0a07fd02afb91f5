#pragma once

#include "zarn_AtomicFileWriter.h"
