#include "zarn_data_structures.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "logging/zarn_AppLogger.cpp"
