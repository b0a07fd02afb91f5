/*
 * Edits the session types of the studio that the current credit's roles part points to.
 * refreshFromState copies the studio's numbered type properties into table rows, the combo box
 * appends rows, and writeTypes replaces the stored properties with the rows. loadedStudio and
 * fieldsOnClose remember what was loaded, so closing the editor can write changed rows to that
 * same studio. Both are renewed by each refresh, which also follows a change of currentStudioId.
 */
#include "zarn_RecordingStudioComponent.h"

#include "Credits/Model/zarn_CreditIds.h"
#include "Credits/Model/zarn_CreditTree.h"
#include "Credits/Model/zarn_StudioRoleSave.h"
#include "Processor/zarn_ScreenIds.h"
#include "Widgets/zarn_RoleNames.h"

namespace
{
using namespace CreditIds;

// Builds the property names "type0", "type1" and so on. Reading counts up from 0 to the number of
// properties, so the numbers must have no gaps and the list must hold nothing else.
juce::Identifier typeKey (int index)
{
    return "type" + juce::String (index);
}
} // namespace

RecordingStudioComponent::RecordingStudioComponent (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo,
                                                    juce::UndoManager* pageUndo)
    : AddCreditBaseComponent (stateRoot, creditUndo, pageUndo)
{
    sessionTypesTable.addActionListener (this);

    currentStudioLabel.setText ("Current Studio", juce::dontSendNotification);
    currentStudioLabel.setFont (titleFont);
    currentStudioLabel.setJustificationType (juce::Justification::left);
    currentStudioLabel.setColour (juce::Label::textColourId, ScreenColours::captionBlue);
    addAndMakeVisible (currentStudioLabel);

    studioNameLabel.setFont (titleFont);
    studioNameLabel.setJustificationType (juce::Justification::left);
    studioNameLabel.setColour (juce::Label::textColourId, ScreenColours::mutedGrey);
    addAndMakeVisible (studioNameLabel);

    // Every session type, each with its position in the list as its id.
    int id = 1;

    for (const auto& type : zarn::getStudioRoleNames())
    {
        if (type.isNotEmpty())
            sessionTypeBox.addItem (type, id);

        // Counted outside the check, so an empty name still uses up its number: for "A", "" and
        // "B" the ids are 1 and 3.
        ++id;
    }

    sessionTypeBox.setTextWhenNothingSelected ("Select");
    sessionTypeBox.setLookAndFeel (&comboBoxLAF);
    sessionTypeBox.onChange = [this] { sessionTypeChosen(); };
    addAndMakeVisible (sessionTypeBox);

    addAndMakeVisible (sessionTypesTable);

    // On close the rows go into the studio they were loaded from, while it is in the project.
    fieldsOnClose.addField (
        typeOfSessionList, [this] { return juce::var (sessionTypesTable.getTypes()); },
        [this] (juce::ValueTree&, const juce::var&, juce::UndoManager* undo) {
            // A ValueTree handle stays valid after its node has been removed from the project, so
            // comparing the parent is what detects a deleted studio.
            if (loadedStudio.getParent() == studioGroup)
                writeTypes (loadedStudio.getChildWithName (typeOfSessionList), undo);
        });

    nextButton.setVisible (true);
    cancelButton.setVisible (true);

    refreshFromState();
}

RecordingStudioComponent::~RecordingStudioComponent()
{
    // Done first, while the table still exists: the field's callbacks read the rows from it.
    fieldsOnClose.writeChangedFields();
    sessionTypesTable.removeActionListener (this);
    sessionTypeBox.setLookAndFeel (nullptr);
}

void RecordingStudioComponent::resized()
{
    OVBaseComponent::resized();
    currentStudioLabel.setBounds (28, 143, 330, 40);
    studioNameLabel.setBounds (28, 173, 339, 40);
    sessionTypeBox.setBounds (30, 259, 315, 58);
    sessionTypesTable.setBounds (31, 335, 338, 252);
}

juce::ValueTree RecordingStudioComponent::findCurrentStudio() const
{
    const auto roles = currentCredit().getChildWithName (RolesComponent);
    // Without a roles part the result is an invalid tree. refreshFromState then reads an empty
    // name and no types, and writeTypes returns early.
    return roles.isValid() ? CreditTree::findStudioById (state, roles[currentStudioId].toString()) : juce::ValueTree();
}

void RecordingStudioComponent::refreshFromState()
{
    sessionTypeBox.setSelectedId (0, juce::sendNotificationAsync);
    sessionTypesTable.clearRows();

    const auto studio = findCurrentStudio();
    const auto name = studio[studioName].toString();
    studioNameLabel.setText (name, juce::dontSendNotification);

    const auto list = studio.getChildWithName (typeOfSessionList);

    for (int i = 0; i < list.getNumProperties(); ++i)
        sessionTypesTable.addRow (name, list[typeKey (i)].toString());

    // Both lines follow the filling of the table, so the rows just loaded become the state that
    // later changes are measured against.
    loadedStudio = studio;
    fieldsOnClose.loadedCurrentCredit();
}

void RecordingStudioComponent::sessionTypeChosen()
{
    if (sessionTypeBox.getSelectedId() != 0)
    {
        sessionTypesTable.addRow (studioNameLabel.getText(), sessionTypeBox.getText());
        // Resetting the box lets the same type be picked again. It also triggers this handler once
        // more, which the check for id 0 turns into a no-op.
        sessionTypeBox.setSelectedId (0, juce::sendNotificationAsync);
    }

    juce::Component::unfocusAllComponents();
}

void RecordingStudioComponent::writeTypes (juce::ValueTree list, juce::UndoManager* undo)
{
    if (! list.isValid())
        return;

    // Old properties go first, since a shorter list would leave some behind: going from three
    // types to two would keep "type2", and the next load would show it again.
    list.removeAllProperties (undo);
    const auto types = sessionTypesTable.getTypes();

    for (int i = 0; i < types.size(); ++i)
        list.setProperty (typeKey (i), types[i], undo);
}

void RecordingStudioComponent::nextButtonClicked()
{
    // Clearing the page's history before the write keeps an undo on a later page from reaching
    // back into this one's edits.
    pageUndoManager->clearUndoHistory();

    auto studio = findCurrentStudio();
    writeTypes (studio.getChildWithName (typeOfSessionList), creditEditUndoManager());
    // Marks the rows as stored, so the destructor doesn't write them a second time.
    fieldsOnClose.saved();

    studio.setProperty (studioRolesIsReadyToLoad, true, nullptr);
    studio.setProperty (studioRolesIsBeingModified, false, nullptr);
    showScreen (ScreenIds::RoleStudioDisplayComponent);
}

void RecordingStudioComponent::backButtonClicked()
{
    pageUndoManager->undoCurrentTransactionOnly();
    refreshFromState();
    showScreen (ScreenIds::AddStudioRolesComponent);
}

void RecordingStudioComponent::skipButtonClicked()
{
    pageUndoManager->undoCurrentTransactionOnly();

    auto entry = StudioRoleSave::findCurrentEntry (state);
    // Set after the undo and without an undo manager, so that stepping back can't reverse these
    // flags.
    entry.setProperty (studioRolesIsReadyToLoad, true, nullptr);
    entry.setProperty (studioRolesIsBeingModified, false, nullptr);

    refreshFromState();
    showScreen (ScreenIds::RoleStudioDisplayComponent);
}

void RecordingStudioComponent::valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property)
{
    AddCreditBaseComponent::valueTreePropertyChanged (tree, property);

    if (modificationBegan (tree, property))
        refreshFromState();
    else if (property == currentStudioId)
        refreshFromState();
}

// ActionListener requires this method, but the table's messages need no response, as next isn't
// tied to the number of rows.
void RecordingStudioComponent::actionListenerCallback (const juce::String&) {}
