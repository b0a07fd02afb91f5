#include "zarn_cloud.h"

