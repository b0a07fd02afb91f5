#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The panel that slides up over the credit list with the ways to the song information and
    lyrics pages. */
class CreditScreenPopup : public juce::Component
{
public:
    CreditScreenPopup (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo);

    void paint (juce::Graphics& g) override;
    void resized() override;

    /** Hides the panel and shows the record label page. */
    void openSongInfo();

    /** Hides the panel and shows the lyrics page. */
    void openLyrics();

    /** Slides the panel back below its parent. */
    void close();

    juce::ImageButton closeButton, songInformationButton, lyricsButton;

    static constexpr int slideMilliseconds = 150;

private:
    void open (const juce::String& screenName);

    juce::ValueTree& state;
    juce::UndoManager* creditUndoManager;
    juce::Image background;
    juce::ComponentAnimator animator;
};
