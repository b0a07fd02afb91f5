#pragma once

#include "zarn_ValueTreeHelpers.h"
#include "zarn_Utf8Text.h"
#include "zarn_NumberText.h"
#include "zarn_JsonHelpers.h"
#include "zarn_JsonObject.h"
#include "zarn_ValueTreeBackedObject.h"
#include "zarn_XmlAttributeNames.h"
#include "zarn_XmlText.h"
#include "zarn_XmlNode.h"
#include "zarn_XmlTree.h"
#include "zarn_XmlStreamWriter.h"
#include "zarn_JsonLineWriter.h"
#include "zarn_JsonText.h"
#if ZARN_UNIT_TESTS
    #include "zarn_ValueTreeHelperTests.h"
#endif
