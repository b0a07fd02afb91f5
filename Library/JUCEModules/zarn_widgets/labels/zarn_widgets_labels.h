#pragma once

#include "zarn_Label.h"
#include "zarn_ComboBoxLabel.h"
#include "zarn_LabelEditorColours.h"
#include "zarn_ReadingOrder.h"
