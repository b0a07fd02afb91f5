#pragma once

#include <zarn_widgets/zarn_widgets.h>

/** The overlay in which the liner notes of one release are written: a dimmed backdrop, a white
    box with the title, the notes editor, SAVE and CANCEL. SAVE's listener (the file selection)
    stores the notes before the overlay hides; CANCEL clears the editor and hides it. */
class DescriptionComponent : public juce::Component, public juce::TextEditor::Listener
{
public:
    explicit DescriptionComponent (juce::Button::Listener* saveListener);
    ~DescriptionComponent() override;

    /** Names the release being edited (its row index among the release rows). */
    void setAlbum (const juce::String& title, int releaseIndex);

    void paint (juce::Graphics&) override;
    void resized() override;

    zarn::Label titleLabel;
    zarn::OrvaneTextEditor notesEditor { true, 16.0f };
    zarn::ColouredButton saveButton { "SAVE", zarn::Palette::accentPurple, juce::Colours::white };
    zarn::ColouredButton cancelButton { "CANCEL", zarn::Palette::darkField, juce::Colours::white };
    juce::String albumTitle;
    int releaseIndex = -1;

private:
    int boxHeight() const { return juce::jmax (0, juce::jmin (getHeight() - 50, 400)); }

    juce::Button::Listener* listener;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DescriptionComponent)
};
