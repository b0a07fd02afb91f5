#include "zarn_data_structures.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/zarn_AtomicFileWriter.cpp"
#include "files/zarn_RegularFile.cpp"
#include "files/zarn_SafeFileName.cpp"
