/*
 * Collects a recording's genre, date and version, all optional, and keeps them in songInfoGroup.
 * refreshFromState copies the group into the editors, and writeToState copies them back with the
 * undo manager it is given. Next and exit save before changing the screen, while back and skip
 * revert.
 */
#include "zarn_RecordingInfo1Component.h"

#include "Frame/zarn_SongInfoParts.h"
#include "Processor/zarn_ScreenIds.h"

namespace
{
const juce::Identifier recordingGenre ("recordingGenre");
const juce::Identifier dateOfRecording ("dateOfRecording");
const juce::Identifier recordingVersion ("recordingVersion");
} // namespace

RecordingInfo1Component::RecordingInfo1Component (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo)
    : SongInfoPage (stateRoot, creditUndo, pageUndo)
{
    // withHeight returns a copy, so the inherited titleFont keeps its own height.
    const auto regular = titleFont.withHeight (32.0f);
    SongInfoParts::addTitle (*this, titleLabel, "NEW RECORDING - OPTIONAL", secondFont.withHeight (32.0f));
    SongInfoParts::addQuestion (*this, genreLabel, "RECORDING GENRE?", regular);
    SongInfoParts::addQuestion (*this, dateLabel, "RECORDING DATE?", regular);
    SongInfoParts::addQuestion (*this, versionLabel, "RECORDING VERSION?", regular);
    SongInfoParts::addOptionalBox (*this, genreBox, textBoxLAF, regular);
    SongInfoParts::addOptionalBox (*this, versionBox, textBoxLAF, regular);
    dateEditor.setLookAndFeel (&comboBoxLAF);
    addAndMakeVisible (dateEditor);

    nextButton.setVisible (true);
    cancelButton.setVisible (true);
    refreshFromState();
}

RecordingInfo1Component::~RecordingInfo1Component()
{
    // Has to happen in this destructor: writeToState is virtual and reads the editors, which are
    // gone by the time the base destructor runs.
    writeOnClose();
    dateEditor.setLookAndFeel (nullptr);

    for (auto* box : { &genreBox, &versionBox })
        box->setLookAndFeel (nullptr);
}

void RecordingInfo1Component::resized()
{
    SongInfoPage::resized();
    titleLabel.setBounds (0, 82, getWidth(), 32);
    // A question and its box share a slot number: 0 for genre, 1 for date, 2 for version. A moved
    // row needs the new number in both places.
    genreLabel.setBounds (SongInfoParts::questionBounds (0));
    dateLabel.setBounds (SongInfoParts::questionBounds (1));
    versionLabel.setBounds (SongInfoParts::questionBounds (2));
    genreBox.setBounds (SongInfoParts::boxBounds (0));
    dateEditor.setBounds (SongInfoParts::boxBounds (1));
    versionBox.setBounds (SongInfoParts::boxBounds (2));
}

void RecordingInfo1Component::refreshFromState()
{
    genreBox.setText (songInfoGroup.getProperty (recordingGenre, juce::String()).toString());
    // Assigning to a juce::Value sets the value it refers to, so whatever shares that value
    // follows.
    dateEditor.getValueObject() = songInfoGroup.getProperty (dateOfRecording, juce::String());
    versionBox.setText (songInfoGroup.getProperty (recordingVersion, juce::String()).toString());
    loaded();
}

// The date is stored as the editor's own var, the others as text. An empty box stores an empty
// string, which loads just like a property that was never set.
void RecordingInfo1Component::writeToState (juce::UndoManager* undoManager)
{
    songInfoGroup.setProperty (recordingGenre, genreBox.getText(), undoManager);
    songInfoGroup.setProperty (dateOfRecording, dateEditor.getValueObject().getValue(), undoManager);
    songInfoGroup.setProperty (recordingVersion, versionBox.getText(), undoManager);
}

void RecordingInfo1Component::nextButtonClicked()
{
    saveAndShow (ScreenIds::RecordingInfo3Component);
}

void RecordingInfo1Component::backButtonClicked()
{
    revertAndShow (ScreenIds::SamplesComponent);
}

void RecordingInfo1Component::skipButtonClicked()
{
    // Goes to the same page as next, but without keeping what was entered here.
    revertAndShow (ScreenIds::RecordingInfo3Component);
}

void RecordingInfo1Component::exitButtonClicked()
{
    saveAndShow (ScreenIds::CreditScreenComponent);
}
