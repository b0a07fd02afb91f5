/*
 * Supplies the name field, its check and the resulting participant to the base wizard, which owns
 * the buttons and calls validate whenever the text changes.
 */
#include "zarn_NewPublisherWizard.h"

NewPublisherWizard::PublisherNameEditor::PublisherNameEditor() : Labeled ("Publisher Name", 110)
{
    setWantsKeyboardFocus (true);
    control.setTextToShowWhenEmpty ("Enter publisher name", zarn::Palette::hintGrey);
}

NewPublisherWizard::NewPublisherWizard() : NewReferenceWizard ("Create New Publisher")
{
    addAndMakeVisible (nameEditor);
    connectNameEditor (nameEditor.control);
}

NewPublisherWizard::~NewPublisherWizard() = default;

zarn::Participant NewPublisherWizard::createParticipant()
{
    const auto value = zarn::DdexValues::getSecond (zarn::DdexValues::getValuesForCategory ("Organization"));

    zarn::Participant publisher (false);
    publisher.name = nameEditor.control.getText();
    // The role is attached by its tree, so the participant carries it without being part of any
    // document.
    publisher.roleList.tree.appendChild (zarn::Role (value.category, value.displayName).tree, nullptr);
    return publisher;
}

void NewPublisherWizard::layoutFields (juce::Rectangle<int>& fieldArea)
{
    // Takes its 25 px off the area, leaving the rest for the base class's buttons.
    nameEditor.setBounds (fieldArea.removeFromTop (25));
}

void NewPublisherWizard::validate()
{
    getCreateButton().setEnabled (nameEditor.control.getText().isNotEmpty());
}
