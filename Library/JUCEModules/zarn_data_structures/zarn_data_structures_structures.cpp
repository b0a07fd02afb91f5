#include "zarn_data_structures.h"

