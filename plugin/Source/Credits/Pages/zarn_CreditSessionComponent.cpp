/*
 * Lets the user edit a song's union sessions and leave through one of two buttons that stand for
 * the same forward step. The rows live in sessionsTable between load and save: refreshFromState
 * fills them from songInfoGroup, the popup is given the same table, and saving writes them back.
 * updateNextTarget picks the following screen from the credit's roles, so it runs after a load and
 * after role changes. Going forward clears undo history before writing, while back and skip undo
 * the page's transaction before reloading.
 */
#include "zarn_CreditSessionComponent.h"

#include "Credits/Model/zarn_CreditEditing.h"
#include "Credits/Model/zarn_CreditIds.h"
#include "Frame/zarn_Artwork.h"
#include "Processor/zarn_ScreenIds.h"
#include "Processor/zarn_StateIds.h"

// The base constructor receives the page's sessionsTable, so that member has to stay declared
// before sessionPopup: members are built in declaration order.
CreditSessionComponent::SessionPopupComponent::SessionPopupComponent (CreditSessionComponent& owner, juce::ValueTree& stateRoot,
                                                                      juce::UndoManager* creditUndo, juce::UndoManager* pageUndo)
    : SessionPopupBase (owner.sessionsTable, stateRoot, creditUndo, pageUndo), ownerPage (owner)
{
}

CreditSessionComponent::CreditSessionComponent (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo,
                                                juce::UndoManager* pageUndo)
    : AddCreditBaseComponent (stateRoot, creditUndo, pageUndo), sessionPopup (*this, stateRoot, creditUndo, pageUndo)
{
    sessionsTable.addActionListener (this);
    addAndMakeVisible (headerImage);

    titleLabel.setFont (secondFont.withHeight (32.0f));
    titleLabel.setJustificationType (juce::Justification::centred);
    titleLabel.setText ("ADD UNION SESSIONS", juce::dontSendNotification);
    addAndMakeVisible (titleLabel);

    sessionsLabel.setFont (secondFont.withHeight (28.0f));
    sessionsLabel.setJustificationType (juce::Justification::left);
    sessionsLabel.setBorderSize ({});
    sessionsLabel.setText ("UNIONS SESSIONS", juce::dontSendNotification);
    addAndMakeVisible (sessionsLabel);

    addAndMakeVisible (sessionsTable);

    ScreenParts::setPictures (addSessionButton, Artwork::addDisc(), Artwork::addDisc());
    addSessionButton.setTitle ("Add union session");
    addSessionButton.onClick = [this] {
        sessionPopup.setVisible (true);
        sessionPopup.toFront (false);
    };
    addAndMakeVisible (addSessionButton);

    ScreenParts::setPictures (doneButton, Artwork::pill ("DONE", 234, 128, Artwork::Pill::purple, false),
                              Artwork::pill ("DONE", 234, 128, Artwork::Pill::purple, true), {}, ScreenParts::pillHitThreshold);
    doneButton.setTitle ("DONE");
    doneButton.onClick = [this] { finishCredit(); };
    // Added hidden; updateNextTarget, reached through refreshFromState at the end, decides whether
    // this button or nextButton is shown.
    addChildComponent (doneButton);

    nextButton.setVisible (true);
    cancelButton.setVisible (true);
    addChildComponent (sessionPopup);

    refreshFromState();
}

CreditSessionComponent::~CreditSessionComponent()
{
    // Closing the editor keeps rows edited since they were loaded, as one undoable change.
    sessionsTable.saveIfEdited (pageUndoManager);
    sessionsTable.removeActionListener (this);
}

void CreditSessionComponent::resized()
{
    OVBaseComponent::resized();
    titleLabel.setBounds (0, 82, getWidth(), 32);
    headerImage.setBounds (59, 128, 336, 62);
    sessionsLabel.setBounds (58, 144, 140, 28);
    addSessionButton.setBounds (352, 140, 46, 46);
    sessionsTable.setBounds (58, 197, 343, 430);
    doneButton.setBounds (285, 633, 119, 55);
    sessionPopup.setBounds (getLocalBounds());
}

void CreditSessionComponent::visibilityChanged()
{
    // The song's sessions page may have saved the list meanwhile.
    if (isVisible())
        refreshFromState();
}

juce::ValueTree CreditSessionComponent::sessionList() const
{
    return songInfoGroup.getChildWithName (StateIds::SessionComponent);
}

void CreditSessionComponent::refreshFromState()
{
    // Rows come first because updateNextTarget asks the table whether a row is still "other" and
    // would judge the old rows if it ran earlier.
    sessionsTable.loadFrom (sessionList());
    updateNextTarget();
}

void CreditSessionComponent::updateNextTarget()
{
    const bool songwriter = creditHasSongwriterRole();
    // Example: with no songwriter role and no "other" row, the target is the credit list, DONE is
    // visible and enabled, and next is hidden. A single "other" row keeps the visible button
    // disabled.
    nextScreenName = songwriter ? ScreenIds::SongwriterComponent : ScreenIds::CreditScreenComponent;
    const bool complete = ! sessionsTable.anyRowIsOther();
    doneButton.setVisible (! songwriter);
    doneButton.setEnabled (! songwriter && complete);
    nextButton.setVisible (songwriter);
    nextButton.setEnabled (songwriter && complete);
}

void CreditSessionComponent::enableNext (bool enabled)
{
    nextButton.setEnabled (enabled);
    doneButton.setEnabled (enabled);
}

void CreditSessionComponent::actionListenerCallback (const juce::String& message)
{
    // A message other than SessionsTable::enableNext disables both buttons. No role check is
    // needed, as updateNextTarget leaves just one of them visible.
    enableNext (message == SessionsTable::enableNext);
}

void CreditSessionComponent::saveSessions()
{
    pageUndoManager->clearUndoHistory();
    sessionsTable.saveIfEdited (creditEditUndoManager());
}

void CreditSessionComponent::nextButtonClicked()
{
    saveSessions();
    showScreen (nextScreenName);
}

void CreditSessionComponent::finishCredit()
{
    // The histories are emptied before the rows are written without an undo manager, so a later
    // undo can't take the finished credit apart.
    CreditEditing::clearUndoHistories (creditUndoManager, pageUndoManager);
    sessionsTable.saveIfEdited (nullptr);

    auto credit = currentCredit();

    // Set after the rows are stored, because ValueTree listeners run during setProperty and would
    // otherwise see the old sessions.
    if (credit.isValid())
        credit.setProperty (CreditIds::isReadyToLoad, true, nullptr);

    showScreen (nextScreenName);
}

void CreditSessionComponent::backButtonClicked()
{
    // The undo acts on the tree, not on the table's rows. Without the reload, abandoned rows would
    // still count as edited and the destructor would save them.
    pageUndoManager->undoCurrentTransactionOnly();
    refreshFromState();
    showScreen (ScreenIds::UnionInfoComponent);
}

void CreditSessionComponent::skipButtonClicked()
{
    pageUndoManager->undoCurrentTransactionOnly();
    refreshFromState();
    showScreen (ScreenIds::SongwriterComponent);
}

void CreditSessionComponent::valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property)
{
    AddCreditBaseComponent::valueTreePropertyChanged (tree, property);

    if (modificationBegan (tree, property))
        refreshFromState();
    else if (property == CreditIds::studioRolesIsReadyToLoad)
        updateNextTarget();
}

void CreditSessionComponent::valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child)
{
    // getChildWithName returns the first child of that type, so a second RolesList under the same
    // parent is ignored.
    if (child.hasType (CreditIds::RolesList) && parent.getChildWithName (CreditIds::RolesList) == child)
        updateNextTarget();
}
