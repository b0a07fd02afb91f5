#include "zarn_rin.h"

#include <optional>

#if defined(__GLIBC__)
 #include <malloc.h>
#endif

#include "files/zarn_RinFileIO.cpp"
