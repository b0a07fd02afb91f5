#include "zarn_data_structures.h"

#include "structures/zarn_ValueTreeHelpers.cpp"
#include "structures/zarn_Utf8Text.cpp"
#include "structures/zarn_NumberText.cpp"
#include "structures/zarn_JsonHelpers.cpp"
#include "structures/zarn_JsonObject.cpp"
#include "structures/zarn_ValueTreeBackedObject.cpp"
#include "structures/zarn_XmlText.cpp"
#include "structures/zarn_XmlNode.cpp"
#include "structures/zarn_XmlTree.cpp"
#include "structures/zarn_XmlStreamWriter.cpp"
#include "structures/zarn_JsonLineWriter.cpp"
#include "structures/zarn_JsonText.cpp"

#if ZARN_UNIT_TESTS
    #include "structures/zarn_ValueTreeHelperTests.cpp"
#endif
