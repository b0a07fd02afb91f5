#pragma once

#include <zarn_widgets/zarn_widgets.h>

namespace zarn
{
/** How the panels of a form's "Session Details" section are painted: a white fill and a
    1-pixel FFC2C2C2 outline. */
struct SessionEditorPanel
{
    static void paint (juce::Graphics& g, juce::Rectangle<int> bounds);
};
} // namespace zarn
