#include "zarn_data_structures.h"

#include "structures/zarn_ValueTreeHelpers.cpp"
#include "structures/zarn_JsonHelpers.cpp"
#include "structures/zarn_JsonObject.cpp"
#include "structures/zarn_ValueTreeBackedObject.cpp"
#include "structures/zarn_XmlText.cpp"
#include "structures/zarn_JsonText.cpp"
#include "structures/zarn_ValueTreeHelperTests.cpp"
