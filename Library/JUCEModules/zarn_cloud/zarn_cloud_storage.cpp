#include "zarn_cloud.h"

#include <sodium.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "storage/zarn_DataFolder.cpp"
#include "storage/zarn_TokenProtector.cpp"
