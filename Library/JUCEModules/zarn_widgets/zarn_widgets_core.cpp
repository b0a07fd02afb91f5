#include "zarn_widgets.h"

