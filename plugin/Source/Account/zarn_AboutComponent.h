#pragma once

#include "Frame/zarn_ScreenBases.h"

/** The faders picture with the wordmark, for the about screen. */
class AboutBackground : public ScreenBackground
{
public:
    AboutBackground();
};

/** Names the product and its version; a hidden child of the menu that fills it. */
class AboutComponent : public juce::Component
{
public:
    explicit AboutComponent (juce::ValueTree& stateRoot);

    void resized() override;
    void parentSizeChanged() override;

    juce::Label heading, productLine, versionLine, webLine;
    juce::ImageButton cancelButton, logoButton;

private:
    juce::ValueTree& state;
    juce::Font regularFont, semiBoldFont;
    AboutBackground background;
};
