/*
 * Puts one fixed heading above the given text before logging it.
 */
#include "zarn_LoginEvents.h"

void logLoginEvent (const juce::String& text)
{
    juce::Logger::writeToLog ("Login Event\n    " + text);
}
