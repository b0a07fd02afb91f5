#pragma once

#include <zarn_rin/zarn_rin.h>
#include <zarn_widgets/zarn_widgets.h>

/** "Review split information": one row per songwriter of the recording, the controlling
    writer marked " (CONTROL)". */
class SplitSheetReviewComponent final : public zarn::ViewportChild
{
public:
    SplitSheetReviewComponent();

    /** Avatar, shown name and e-mail, and the publishers with their splits. */
    class SongwriterReviewComponent final : public juce::Component
    {
    public:
        explicit SongwriterReviewComponent (const zarn::Participant& participant);

        /** The name, with " (CONTROL)" when marked. */
        void setControlling (bool controlling);

        const juce::String& getName() const noexcept { return name; }
        const juce::String& getShownName() const noexcept { return shownName; }
        const juce::String& getEmail() const noexcept { return email; }
        const juce::String& getPublisherText() const noexcept { return publisherText; }

        void paint (juce::Graphics&) override;

    private:
        juce::Image avatar;
        const juce::String name;
        juce::String shownName;
        const juce::String email;
        const juce::String publisherText;
    };

    void addSongwriter (const zarn::Participant& participant);

    /** Marks the rows of exactly that name. */
    void setControllingWriter (const juce::String& name);

    void clearSongwriters();

    int getNumSongwriters() const noexcept { return rows.size(); }
    SongwriterReviewComponent* getSongwriter (int index) const noexcept { return rows[index]; }

    /** "<publisher> / <split>%" (or "NO SPLIT ENTERED") per publisher, joined by ",  ". */
    static juce::String formatPublisherSplits (const zarn::Participant& participant);

    /** 100 without rows, else 55 x rows + 105. */
    int getContentHeight() override;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    juce::OwnedArray<SongwriterReviewComponent> rows;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SplitSheetReviewComponent)
};
