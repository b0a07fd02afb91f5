#pragma once

#include <zarn_widgets/zarn_widgets.h>

/** The look of a published-entry row: labels in Montserrat SemiBold 16, text buttons in
    Montserrat SemiBold 18 on a transparent background. */
class EntryTheme : public zarn::LightTheme
{
public:
    EntryTheme();

    juce::Font getLabelFont (juce::Label&) override;
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
};

/** Release rows look the same as recording rows. */
using ReleaseTheme = EntryTheme;
