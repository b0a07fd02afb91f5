// The program's entry point; the application itself lives in Application/.

#include "Main/zarn_Application.h"

START_JUCE_APPLICATION (Application)
