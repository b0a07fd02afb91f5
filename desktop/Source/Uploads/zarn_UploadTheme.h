#pragma once

#include <zarn_widgets/zarn_widgets.h>

/** The look-and-feel of the upload's file rows: the light theme with transparent label
    outlines, labels in Montserrat SemiBold 16 (FF333434) and text buttons in Montserrat
    SemiBold 18. */
class UploadTheme : public zarn::LightTheme
{
public:
    UploadTheme();

    juce::Font getLabelFont (juce::Label&) override;
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
};
