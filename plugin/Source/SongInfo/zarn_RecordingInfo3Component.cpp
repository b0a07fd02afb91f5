/*
 * Collects key signature, time signature, tempo and duration, all optional, and keeps them in
 * songInfoGroup. The constructor sets up the editors and then fills them from the group;
 * writeToState puts the entries back as they stand, with no check or conversion. Next and exit
 * both save and show the credit screen, while back reverts and shows the page before.
 */
#include "zarn_RecordingInfo3Component.h"

#include "Frame/zarn_SongInfoParts.h"
#include "Processor/zarn_ScreenIds.h"

namespace
{
const juce::Identifier keySignature ("keySignature");
const juce::Identifier timeSignature ("timeSignature");
const juce::Identifier tempo ("tempo");
const juce::Identifier duration ("duration");
} // namespace

RecordingInfo3Component::RecordingInfo3Component (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo)
    : SongInfoPage (stateRoot, creditUndo, pageUndo)
{
    // This changes the inherited fonts themselves, so it must come before the calls below that
    // pass them on.
    titleFont.setHeight (32.0f);
    secondFont.setHeight (32.0f);
    SongInfoParts::addTitle (*this, titleLabel, "NEW RECORDING - OPTIONAL", secondFont);
    SongInfoParts::addQuestion (*this, keyLabel, "KEY SIGNATURE?", titleFont);
    SongInfoParts::addQuestion (*this, timeLabel, "TIME SIGNATURE?", titleFont);
    SongInfoParts::addQuestion (*this, tempoLabel, "TEMPO?", titleFont);
    SongInfoParts::addQuestion (*this, durationLabel, "DURATION?", titleFont);

    for (auto* box : { &keyBox, &timeBox, &tempoBox })
        SongInfoParts::addOptionalBox (*this, *box, textBoxLAF, titleFont);

    durationEditor.setLookAndFeel (&comboBoxLAF);
    addAndMakeVisible (durationEditor);

    nextButton.setVisible (true);
    cancelButton.setVisible (true);
    refreshFromState();
}

RecordingInfo3Component::~RecordingInfo3Component()
{
    // Runs while the editors still exist, since writeToState takes the answers from them.
    writeOnClose();
    durationEditor.setLookAndFeel (nullptr);

    for (auto* box : { &keyBox, &timeBox, &tempoBox })
        box->setLookAndFeel (nullptr);
}

void RecordingInfo3Component::resized()
{
    SongInfoPage::resized();
    titleLabel.setBounds (0, 82, getWidth(), 32);
    // slot++ yields the number before raising it, so key gets 0, time 1, tempo 2 and duration 3.
    // These match the box slots below, so the order of the list matters.
    int slot = 0;

    for (auto* label : { &keyLabel, &timeLabel, &tempoLabel, &durationLabel })
        label->setBounds (SongInfoParts::questionBounds (slot++));

    keyBox.setBounds (SongInfoParts::boxBounds (0));
    timeBox.setBounds (SongInfoParts::boxBounds (1));
    tempoBox.setBounds (SongInfoParts::boxBounds (2));
    durationEditor.setBounds (SongInfoParts::boxBounds (3));
}

// A property that is not set loads as an empty string, so a refresh also clears fields left over
// from earlier entries.
void RecordingInfo3Component::refreshFromState()
{
    keyBox.setText (songInfoGroup.getProperty (keySignature, juce::String()).toString(), true);
    timeBox.setText (songInfoGroup.getProperty (timeSignature, juce::String()).toString(), true);
    tempoBox.setText (songInfoGroup.getProperty (tempo, juce::String()).toString(), true);
    // Sets the value behind the editor's Value object, the same one that writeToState reads.
    durationEditor.getValueObject() = songInfoGroup.getProperty (duration, juce::String());
    loaded();
}

void RecordingInfo3Component::writeToState (juce::UndoManager* undoManager)
{
    songInfoGroup.setProperty (keySignature, keyBox.getText(), undoManager);
    songInfoGroup.setProperty (timeSignature, timeBox.getText(), undoManager);
    // Kept as typed: a tempo of "120" is stored as a string, not a number.
    songInfoGroup.setProperty (tempo, tempoBox.getText(), undoManager);
    songInfoGroup.setProperty (duration, durationEditor.getValueObject().getValue(), undoManager);
}

void RecordingInfo3Component::nextButtonClicked()
{
    // No further page follows, so next does the same as exit.
    saveAndShow (ScreenIds::CreditScreenComponent);
}

void RecordingInfo3Component::backButtonClicked()
{
    // Reverts this page's entries before the earlier page is shown.
    revertAndShow (ScreenIds::RecordingInfo1Component);
}

void RecordingInfo3Component::exitButtonClicked()
{
    saveAndShow (ScreenIds::CreditScreenComponent);
}
