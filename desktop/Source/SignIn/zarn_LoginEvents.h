#pragma once

#include <juce_core/juce_core.h>

/** Writes "Login Event", a line break, four spaces and the text to the current logger (to the
    debug output when there is none). */
void logLoginEvent (const juce::String& text);
