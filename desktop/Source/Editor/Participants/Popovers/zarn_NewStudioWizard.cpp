/*
 * Collects a studio name and a session type for a new participant. validate() enables the create
 * button only while both controls hold text; createParticipant() reads the same controls without
 * checking them again.
 */
#include "zarn_NewStudioWizard.h"

NewStudioWizard::StudioNameEditor::StudioNameEditor() : Labeled ("Studio Name", 100)
{
    setWantsKeyboardFocus (true);
    control.setTextToShowWhenEmpty ("Enter studio name", zarn::Palette::hintGrey);
}

NewStudioWizard::NewStudioWizard() : NewReferenceWizard ("Create New Studio")
{
    addAndMakeVisible (nameEditor);
    addAndMakeVisible (sessionTypeBox);

    // JUCE combo boxes keep id 0 for "nothing selected", so numbering starts at 1.
    int itemId = 1;

    for (const auto& value : zarn::DdexValues::getValuesForCategory ("Studio"))
        sessionTypeBox.addItem (value.displayName, itemId++);

    sessionTypeBox.onSelectionChange = [this] { validate(); };
    connectNameEditor (nameEditor.control);
}

NewStudioWizard::~NewStudioWizard() = default;

zarn::Participant NewStudioWizard::createParticipant()
{
    zarn::Participant studio (false);
    studio.name = nameEditor.control.getText();
    studio.roleList.tree.appendChild (zarn::Role ("Studio", sessionTypeBox.getText()).tree, nullptr);
    return studio;
}

void NewStudioWizard::layoutFields (juce::Rectangle<int>& fieldArea)
{
    auto row = fieldArea.removeFromTop (25);
    // In a row 405 wide the name gets 202, the gap 5 and the box the remaining 198.
    nameEditor.setBounds (row.removeFromLeft (row.getWidth() / 2));
    row.removeFromLeft (5);
    sessionTypeBox.setBounds (row.withWidth (juce::jmax (0, row.getWidth())));
}

void NewStudioWizard::validate()
{
    getCreateButton().setEnabled (nameEditor.control.getText().isNotEmpty() && sessionTypeBox.getText().isNotEmpty());
}
