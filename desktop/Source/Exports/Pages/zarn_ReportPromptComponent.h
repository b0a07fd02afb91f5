#pragma once

#include "UnionReports/Shared/zarn_OwnFontLabel.h"

/**
    Base of the wizard's interstitial pages: a white card with a title and a text, and a NEXT
    button under it whose click the wizard sets. Return clicks NEXT while it is enabled. The
    title and the text are labels that wrap; the card is at least as high as its cap and grows
    to hold them and what a page shows under them.
*/
class ReportPromptComponent : public zarn::ViewportChild
{
public:
    /** An empty button text becomes "NEXT >". */
    ReportPromptComponent (const juce::String& title, const juce::String& text, const juce::String& buttonText,
                           int buttonWidth, int cardHeightCap);

    /** (50, 50, width - 100, the larger of the cap and what the card holds), never negative. */
    virtual juce::Rectangle<int> getCardBounds() const;

    zarn::PrimaryActionButton& getNextButton() noexcept { return nextButton; }
    const juce::String& getTitle() const noexcept { return title; }
    const juce::String& getText() const noexcept { return text; }
    zarn::OwnFontLabel& getTitleLabel() noexcept { return titleLabel; }
    zarn::OwnFontLabel& getTextLabel() noexcept { return textLabel; }

    /** The card, the gap and the button, with the margin below. */
    int getContentHeight() override;

    bool keyPressed (const juce::KeyPress& key) override;
    void paint (juce::Graphics&) override;
    void resized() override;

protected:
    /** The width of the card's texts and a page's own parts. */
    int getInnerWidth() const;

    /** The card's top to the end of the text, at the inner width. */
    int getTextBottom() const;

    /** Where a page's own parts start: under the text, and no higher than the given distance
        from the card's top. */
    int getPartsTop (int leastTop) const;

    /** The height a page's own parts need at the inner width (none here); the card grows to
        hold them under the text. */
    virtual int getPartsHeight (int width);

    /** The least distance from the card's top at which a page's own parts start. */
    virtual int getLeastPartsTop() const { return 0; }

    const juce::String title, text;
    zarn::OwnFontLabel titleLabel, textLabel;
    zarn::PrimaryActionButton nextButton;
    const int buttonWidth;
    const int cardHeightCap;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ReportPromptComponent)
};
