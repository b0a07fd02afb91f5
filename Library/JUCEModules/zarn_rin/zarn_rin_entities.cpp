#include "zarn_rin.h"

