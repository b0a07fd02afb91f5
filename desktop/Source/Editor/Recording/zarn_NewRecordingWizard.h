#pragma once

#include <zarn_widgets/zarn_widgets.h>

/** The "Enter recording details" panel shown on the recording page while no existing file is
    selected: the four basic names and "Next >", enabled once Main Artist holds text. What is
    typed belongs to the document as it is typed (see onEdited). */
class NewRecordingWizard : public juce::Component, private juce::TextEditor::Listener
{
public:
    NewRecordingWizard();
    ~NewRecordingWizard() override;

    /** Runs when "Next >" is clicked. */
    std::function<void()> onNext;

    /** Runs when the user changes the text of a field. */
    std::function<void()> onEdited;

    juce::Value mainArtistValue, songNameValue, songVersionValue, songGenreValue;

    zarn::EditorWithLabel<zarn::OrvaneTextEditor> mainArtist { "Main Artist", 120 };
    zarn::EditorWithLabel<zarn::OrvaneTextEditor> songName { "Song Name", 120 };
    zarn::EditorWithLabel<zarn::OrvaneTextEditor> songVersion { "Song Version", 120 };
    zarn::EditorWithLabel<zarn::OrvaneTextEditor> songGenre { "Song Genre", 120 };
    zarn::PrimaryActionButton nextButton { "Next >" };

    void paint (juce::Graphics& g) override;
    void resized() override;
    bool keyPressed (const juce::KeyPress& key) override;

private:
    void updateNextButton();
    bool clickNextIfEnabled();
    void textEditorReturnKeyPressed (juce::TextEditor&) override;

    std::array<zarn::EditorWithLabel<zarn::OrvaneTextEditor>*, 4> fieldsInOrder;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NewRecordingWizard)
};
