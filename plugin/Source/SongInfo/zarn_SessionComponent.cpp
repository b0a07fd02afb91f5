/*
 * Shows a table of sessions kept in a child tree of the song info group, with a button that opens
 * a popup working on the same table. Rows are loaded on construction, whenever the page becomes
 * visible and when isReadyToLoad changes; they go back through saveIfEdited on next, exit and
 * destruction. Action messages from the table decide whether the user may leave by next or the
 * logo button.
 */
#include "zarn_SessionComponent.h"

#include "Credits/Model/zarn_CreditIds.h"
#include "Frame/zarn_Artwork.h"
#include "Processor/zarn_ScreenIds.h"
#include "Processor/zarn_StateIds.h"

// The base receives the owner's table, so sessionsTable must stay declared before popup in
// SessionComponent: members are built in declaration order.
SessionComponent::SessionPopupComponent::SessionPopupComponent (SessionComponent& ownerPage, juce::ValueTree& stateRoot,
                                                                juce::UndoManager* creditUndo, juce::UndoManager* pageUndo)
    : SessionPopupBase (ownerPage.sessionsTable, stateRoot, creditUndo, pageUndo), owner (ownerPage)
{
}

SessionComponent::SessionComponent (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo)
    : SongInfoPage (stateRoot, creditUndo, pageUndo), popup (*this, stateRoot, creditUndo, pageUndo)
{
    sessionsTable.addActionListener (this);
    // Added before the section label and add button, which resized places over it, so that they
    // are drawn on top.
    addAndMakeVisible (headerImage);

    titleLabel.setText ("ADD UNION SESSIONS", juce::dontSendNotification);
    titleLabel.setFont (secondFont.withHeight (32.0f));
    titleLabel.setJustificationType (juce::Justification::centred);
    addAndMakeVisible (titleLabel);

    sectionLabel.setText ("UNIONS SESSIONS", juce::dontSendNotification);
    sectionLabel.setFont (secondFont.withHeight (28.0f));
    sectionLabel.setJustificationType (juce::Justification::left);
    sectionLabel.setBorderSize ({});
    addAndMakeVisible (sectionLabel);

    addAndMakeVisible (sessionsTable);

    ScreenParts::setPictures (addButton, Artwork::addDisc(), Artwork::addDisc());
    addAndMakeVisible (addButton);
    addButton.onClick = [this] {
        popup.setVisible (true);
        popup.toFront (false);
    };

    nextButton.setVisible (true);
    cancelButton.setVisible (true);
    // Added hidden and after the other widgets; the add button shows it and raises it without
    // taking the keyboard focus.
    addChildComponent (popup);

    refreshFromState();
}

SessionComponent::~SessionComponent()
{
    // Closing the editor keeps rows edited since they were loaded, as one undoable change.
    writeToState (pageUndoManager);
    sessionsTable.removeActionListener (this);
}

void SessionComponent::resized()
{
    SongInfoPage::resized();
    titleLabel.setBounds (0, 82, getWidth(), 32);
    headerImage.setBounds (59, 128, 336, 62);
    sectionLabel.setBounds (58, 144, 140, 28);
    addButton.setBounds (352, 140, 46, 46);
    sessionsTable.setBounds (58, 197, 343, 430);
    popup.setBounds (getLocalBounds());
}

juce::ValueTree SessionComponent::sessionList() const
{
    // The result is an invalid tree when the group has no such child, and it is handed to the
    // table as it is.
    return songInfoGroup.getChildWithName (StateIds::SessionComponent);
}

void SessionComponent::refreshFromState()
{
    // There is no call to loaded() here: the base class compares only the group's properties,
    // while the rows live in a child tree and are saved by the table's own check for edits.
    sessionsTable.loadFrom (sessionList());
}

void SessionComponent::writeToState (juce::UndoManager* undoManager)
{
    sessionsTable.saveIfEdited (undoManager);
}

void SessionComponent::nextButtonClicked()
{
    saveAndShow (ScreenIds::SamplesComponent);
}

void SessionComponent::backButtonClicked()
{
    revertAndShow (ScreenIds::RecordLabelComponent);
}

void SessionComponent::skipButtonClicked()
{
    // Moves forward like next, but undoes the page's open transaction instead of saving it.
    revertAndShow (ScreenIds::SamplesComponent);
}

void SessionComponent::exitButtonClicked()
{
    saveAndShow (ScreenIds::CreditScreenComponent);
}

void SessionComponent::valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property)
{
    SongInfoPage::valueTreePropertyChanged (tree, property);

    // The tree is not checked, so this property changing on any observed tree reloads the rows.
    if (property == CreditIds::isReadyToLoad)
        refreshFromState();
}

void SessionComponent::actionListenerCallback (const juce::String& message)
{
    // Any message other than enableNext disables both buttons, so a new kind of message from the
    // table would disable them too.
    const bool enable = message == SessionsTable::enableNext;
    nextButton.setEnabled (enable);
    logoButton.setEnabled (enable);
}

void SessionComponent::visibilityChanged()
{
    // Sessions may have been saved by the credit's sessions page meanwhile.
    if (isVisible())
        refreshFromState();
}
