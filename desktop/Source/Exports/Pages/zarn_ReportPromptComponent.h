#pragma once

#include <zarn_widgets/zarn_widgets.h>

/**
    Base of the wizard's interstitial pages: a white card with a title and a text, and a NEXT
    button under it whose click the wizard sets. Return clicks NEXT while it is enabled.
*/
class ReportPromptComponent : public zarn::ViewportChild
{
public:
    /** An empty button text becomes "NEXT >". */
    ReportPromptComponent (const juce::String& title, const juce::String& text, const juce::String& buttonText,
                           int buttonWidth, int cardHeightCap);

    /** (50, 50, width - 100, min (height - 100, cap)), never negative. */
    virtual juce::Rectangle<int> getCardBounds() const;

    zarn::PrimaryActionButton& getNextButton() noexcept { return nextButton; }
    const juce::String& getTitle() const noexcept { return title; }
    const juce::String& getText() const noexcept { return text; }

    bool keyPressed (const juce::KeyPress& key) override;
    void paint (juce::Graphics&) override;
    void resized() override;

protected:
    const juce::String title, text;
    zarn::PrimaryActionButton nextButton;
    const int buttonWidth;
    const int cardHeightCap;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ReportPromptComponent)
};
