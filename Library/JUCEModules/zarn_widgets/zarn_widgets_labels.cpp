#include "zarn_widgets.h"

#include "labels/zarn_Label.cpp"
#include "labels/zarn_ComboBoxLabel.cpp"
#include "labels/zarn_LabelEditorColours.cpp"
#include "labels/zarn_ReadingOrder.cpp"
