#pragma once

#include "zarn_LyricsTextEditor.h"

/** The "Lyrics" page: the lyric-entry guidelines above the recording's lyrics. */
class LyricsEditor : public zarn::ViewportChild
{
public:
    /** The guidelines: a title, three rows with an icon, and a link to the full guide. */
    class InstructionsComponent : public juce::Component
    {
    public:
        InstructionsComponent();
        ~InstructionsComponent() override;

        /** Draws the guideline rows from the top of the area, which shrinks by what they take. */
        void drawInstructionList (juce::Graphics& g, juce::Rectangle<int>& area);

        int getPreferredHeight() const noexcept { return 5 * rowHeight + 5 * rowGap; }

        juce::HyperlinkButton& getGuidelineLink() noexcept { return guidelineLink; }

        void paint (juce::Graphics& g) override;
        void resized() override;

        /** Where the guideline link leads. */
        static const char* const guidelinesAddress;

    private:
        juce::HyperlinkButton guidelineLink;
        juce::OwnedArray<juce::Drawable> icons;
        int rowHeight = 40;
        int rowGap = 5;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (InstructionsComponent)
    };

    explicit LyricsEditor (const zarn::Recording& recording);
    ~LyricsEditor() override;

    InstructionsComponent& getInstructions() noexcept { return instructions; }
    LyricsTextEditor& getTextEditor() noexcept { return textEditor; }

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    InstructionsComponent instructions;
    LyricsTextEditor textEditor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LyricsEditor)
};
