#include "zarn_data_structures.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/zarn_AtomicFileWriter.cpp"
