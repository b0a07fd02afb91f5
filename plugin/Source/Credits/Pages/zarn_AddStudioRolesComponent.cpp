/*
 * Moves one studio-role entry between the state tree and the page's widgets. Loading goes through
 * refreshFromState, which fills the fields and pills and then has fieldsOnClose take them as the
 * baseline; saving goes through currentInput, which gathers the widgets into one
 * StudioRoleSave::Input. The studio has two widgets in one place, a drop-down and a text editor,
 * and the editor holds the name that is saved even while it is hidden. The rolesChosen flag, set
 * from the roles box's messages, decides whether next is enabled. Next and back must both settle
 * fieldsOnClose before they leave, because the destructor writes whatever still differs from the
 * baseline.
 */
#include "zarn_AddStudioRolesComponent.h"

#include "Credits/Model/zarn_SessionTypeKey.h"
#include "Credits/Model/zarn_CreditIds.h"
#include "Credits/Model/zarn_CreditTree.h"
#include "Processor/zarn_ScreenIds.h"
#include "Widgets/zarn_RoleNames.h"

namespace
{
using namespace CreditIds;

// Flattens an input into one array value that can be compared as a whole. The three single texts
// come first, even when empty, so roles start at index 3: an input with one role gives four
// elements.
juce::var asValue (const StudioRoleSave::Input& input)
{
    juce::StringArray texts (input.studioName, input.country, input.sessionType);
    texts.addArray (input.roles);
    return texts;
}
} // namespace

AddStudioRolesComponent::SessionEditor::SessionEditor()
{
    // Ids start at 1 because a ComboBox uses 0 for "nothing selected".
    int id = 1;

    for (const auto& type : zarn::getStudioRoleNames())
        sessionTypeBox.addItem (type, id++);

    sessionTypeBox.setTextWhenNothingSelected ("Select");
    addAndMakeVisible (sessionTypeBox);
}

void AddStudioRolesComponent::SessionEditor::paint (juce::Graphics& g)
{
    g.setFont (getLookAndFeel().getComboBoxFont (sessionTypeBox).withHeight (26.0f));
    g.setColour (juce::Colours::white);
    // The caption gets the top 35 pixels, or the whole height if there is less; resized() starts
    // the box at the same 35.
    g.drawText ("SESSION TYPE?", 0, 0, getWidth(), juce::jmin (getHeight(), 35), juce::Justification::centredLeft, true);
}

void AddStudioRolesComponent::SessionEditor::resized()
{
    sessionTypeBox.setBounds (0, 35, getWidth(), juce::jmax (0, getHeight() - 35));
}

AddStudioRolesComponent::AddStudioRolesComponent (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo,
                                                  juce::UndoManager* pageUndo)
    : AddCreditBaseComponent (stateRoot, creditUndo, pageUndo), creditName (titleFont)
{
    // The roles box reports through actionListenerCallback, the one place that changes
    // rolesChosen.
    rolesBox.addActionListener (this);
    addAndMakeVisible (creditName);

    for (auto [label, text, height] : { std::make_tuple (&rolesLabel, "CREDIT'S RECORDING ROLES?", 32.0f),
                                        std::make_tuple (&studioLabel, "AT WHICH STUDIO?", 26.0f),
                                        std::make_tuple (&countryLabel, "COUNTRY WHERE STUDIO IS LOCATED?", 26.0f) })
    {
        addAndMakeVisible (label);
        label->setFont (titleFont.withHeight (height));
        label->setJustificationType (juce::Justification::left);
        label->setBorderSize ({});
        label->setText (text, juce::dontSendNotification);
    }

    ScreenColours::styleTextBox (studioNameEditor, textBoxLAF, titleFont.withHeight (26.0f), "Enter");
    studioNameEditor.onTextChange = [this] { studioNameTyped(); };
    // Added hidden: it shares its bounds with studioBox, and studioComboChanged swaps the two.
    addChildComponent (studioNameEditor);

    addAndMakeVisible (rolesBox);

    studioBox.addItem ("Add new studio", addNewStudioId);
    studioBox.addSeparator();
    studioBox.setTextWhenNothingSelected ("Select");
    studioBox.setLookAndFeel (&comboBoxLAF);
    studioBox.onChange = [this] { studioComboChanged(); };
    addAndMakeVisible (studioBox);

    countryBox.setLookAndFeel (&comboBoxLAF);
    countryBox.onChange = [this] { nextButton.setEnabled (rolesChosen); };
    addAndMakeVisible (countryBox);

    sessionEditor.setLookAndFeel (&comboBoxLAF);
    addAndMakeVisible (sessionEditor);

    nextButton.setVisible (true);
    cancelButton.setVisible (true);

    // The first function gives the value compared with the baseline. The second ignores the value
    // it is handed and saves the widgets' current input into the credit it is given, which need
    // not be the current one.
    fieldsOnClose.addField (
        CreditIds::StudioRolesComponent, [this] { return asValue (currentInput()); },
        [this] (juce::ValueTree& credit, const juce::var&, juce::UndoManager* undo) {
            StudioRoleSave::save (state, credit, currentInput(), undo);
        });

    // Runs after the field is registered, since it ends by taking the baseline for it.
    refreshFromState();
}

AddStudioRolesComponent::~AddStudioRolesComponent()
{
    // Must come first, while the widgets still hold the input that is to be written.
    saveStudioRoles (false);
    rolesBox.removeActionListener (this);
    studioNameEditor.setLookAndFeel (nullptr);
    studioBox.setLookAndFeel (nullptr);
    countryBox.setLookAndFeel (nullptr);
    sessionEditor.setLookAndFeel (nullptr);
}

void AddStudioRolesComponent::resized()
{
    OVBaseComponent::resized();
    // Each caption stands clear above its box; the roles box's frame fills its whole area.
    creditName.setBounds (58, 77, 335, 32);
    rolesLabel.setBounds (68, 111, 313, 32);
    rolesBox.setBounds (47, 145, RolesListBox::boxWidth, RolesListBox::boxHeight);
    studioLabel.setBounds (68, 335, 313, 26);
    studioNameEditor.setBounds (68, 363, 313, 58);
    studioBox.setBounds (68, 363, 313, 58);
    countryLabel.setBounds (68, 425, 313, 26);
    countryBox.setBounds (68, 453, 313, 58);
    sessionEditor.setBounds (68, 517, 313, 93);
}

// Reloads the whole page from the current credit, dropping anything typed. The baseline is taken
// last, once fields and pills are filled, so that a freshly loaded page does not count as changed.
void AddStudioRolesComponent::refreshFromState()
{
    const auto roles = currentCredit().getChildWithName (RolesComponent);
    creditName.setCreditName (roles[nameToAppear].toString());
    rolesBox.clearPills();
    loadStudioFields();

    const auto entry = StudioRoleSave::findCurrentEntry (state);
    const auto key = roles[currentSessionType].toString();

    // The roles sit in a child named after the session type's stored key. An Identifier may not be
    // made from an empty string, so an entry without a key loads no pills.
    if (key.isNotEmpty())
        for (const auto& role : StudioRoleSave::readRoles (entry.getChildWithName (RolesList).getChildWithName (key)))
            rolesBox.addPill (role);

    nextButton.setEnabled (rolesChosen);
    fieldsOnClose.loadedCurrentCredit();
}

StudioRoleSave::Input AddStudioRolesComponent::currentInput() const
{
    // A stored session type that is none of the listed ones stays shown, and saved, as it is.
    return { studioNameEditor.getText(), countryBox.getText(), sessionEditor.sessionTypeBox.getText(), rolesBox.getRoles() };
}

juce::StringArray AddStudioRolesComponent::getStudioNames() const
{
    juce::StringArray names;

    for (const auto& studio : studioGroup)
    {
        const auto name = studio[studioName].toString();

        // Names that differ only in case are listed once, in the spelling met first: "North" and
        // "NORTH" give "North".
        if (name.isNotEmpty() && ! names.contains (name, true))
            names.add (name);
    }

    // Comparing in upper case puts "alpha" before "Beta", which a plain comparison would not.
    std::stable_sort (names.begin(), names.end(),
                      [] (const juce::String& a, const juce::String& b) { return a.toUpperCase() < b.toUpperCase(); });
    return names;
}

// Clears the studio, country and session type first, then fills them from the entry's studio. When
// no studio has the current id, the cleared fields stay.
void AddStudioRolesComponent::loadStudioFields()
{
    const auto roles = currentCredit().getChildWithName (RolesComponent);
    resetStudioChoice();
    countryBox.setSelectedId (0, juce::sendNotificationAsync);

    const auto studio = findStudioById (roles[currentStudioId].toString());

    if (! studio.isValid())
        return;

    const auto name = studio[studioName].toString();
    // Set without notification, so that studioComboChanged does not run and replace the stored
    // country with one looked up by name.
    studioBox.setText (name, juce::dontSendNotification);
    studioNameEditor.setText (name, false);
    countryBox.setText (studio[countryOfStudio].toString(), juce::dontSendNotification);
    sessionEditor.sessionTypeBox.setText (SessionTypeKey::decode (roles[currentSessionType].toString()), juce::dontSendNotification);
}

void AddStudioRolesComponent::resetStudioChoice()
{
    studioBox.clear (juce::dontSendNotification);
    studioBox.setVisible (true);
    studioBox.addItem ("Add new studio", addNewStudioId);
    studioBox.addSeparator();
    // Studio names follow the fixed first item: with two names the ids are 2 and 3.
    // studioComboChanged relies on every id above addNewStudioId being a studio.
    int id = addNewStudioId + 1;

    for (const auto& name : getStudioNames())
        studioBox.addItem (name, id++);

    studioNameEditor.clear();
    studioNameEditor.setVisible (false);
    sessionEditor.sessionTypeBox.setSelectedId (0, juce::sendNotificationAsync);
}

void AddStudioRolesComponent::studioComboChanged()
{
    const auto id = studioBox.getSelectedId();

    if (id == addNewStudioId)
    {
        studioBox.setVisible (false);
        studioNameEditor.setVisible (true);
        studioNameEditor.grabKeyboardFocus();
        // Emptied without a change message: studioNameTyped takes an empty text as a wish to
        // return to the drop-down and would undo the swap just made.
        studioNameEditor.setText ({}, false);
    }
    else if (id > addNewStudioId)
    {
        // currentInput reads the name from the editor alone, so a name picked in the drop-down has
        // to be copied there.
        studioNameEditor.setText (studioBox.getText(), false);
        studioChosen (studioBox.getText());
    }

    nextButton.setEnabled (rolesChosen);
}

// Presets the country from what the project knows of the studio. With none known the selection is
// cleared, so the previous studio's country is not kept.
void AddStudioRolesComponent::studioChosen (const juce::String& name)
{
    const auto country = getCountryOfStudio (name);

    if (name.isNotEmpty() && country.isNotEmpty())
        countryBox.setText (country, juce::dontSendNotification);
    else
        countryBox.setSelectedId (0, juce::sendNotificationAsync);
}

juce::String AddStudioRolesComponent::getCountryOfStudio (const juce::String& name) const
{
    // The first match that has a country wins, so a namesake stored without one is passed over.
    for (const auto& studio : studioGroup)
        if (studio[studioName].toString().equalsIgnoreCase (name) && studio[countryOfStudio].toString().isNotEmpty())
            return studio[countryOfStudio].toString();

    return {};
}

juce::ValueTree AddStudioRolesComponent::findStudioById (const juce::String& identifier) const
{
    return CreditTree::findStudioById (state, identifier);
}

void AddStudioRolesComponent::studioNameTyped()
{
    if (studioNameEditor.getText().isEmpty())
    {
        studioNameEditor.setVisible (false);
        studioBox.setVisible (true);
        // Back to no selection, because "Add new studio" is still the selected item and choosing
        // it again would otherwise be no change and call nothing.
        studioBox.setSelectedId (0, juce::dontSendNotification);
    }

    nextButton.setEnabled (rolesChosen);
}

// Next saves unconditionally into the current credit, with the undo manager that
// undoManagerForNext picks; closing goes through the comparison in fieldsOnClose.
void AddStudioRolesComponent::saveStudioRoles (bool fromNext)
{
    if (fromNext)
    {
        StudioRoleSave::save (state, currentInput(), StudioRoleSave::undoManagerForNext (state, creditUndoManager));
        return;
    }

    // Closing the editor: only what changed since the page loaded, and only into the credit
    // it was loaded from.
    fieldsOnClose.writeChangedFields();
}

juce::String AddStudioRolesComponent::unknownRoleText (const juce::String& typed)
{
    return "\"" + typed.trim() + "\" is not a role we know: pick one of the suggestions or clear it";
}

void AddStudioRolesComponent::nextButtonClicked()
{
    // A typed text that is no role is never dropped: the page stays and says so.
    if (! rolesBox.takeTypedRole())
    {
        ScreenParts::showBubble (*this, unknownRoleText (rolesBox.roleEditor.getText()), titleFont.withHeight (24.0f),
                                 rolesBox, unknownRoleMilliseconds, juce::BubbleComponent::below);
        rolesBox.roleEditor.grabKeyboardFocus();
        return;
    }

    pageUndoManager->clearUndoHistory();
    saveStudioRoles (true);

    // The studio id is read after the save, so that the lookup sees whatever the save wrote. The
    // two flags are set without an undo manager and so stay out of the undo history.
    const auto roles = currentCredit().getChildWithName (RolesComponent);
    auto studio = findStudioById (roles[currentStudioId].toString());
    studio.setProperty (studioRolesIsReadyToLoad, true, nullptr);
    studio.setProperty (studioRolesIsBeingModified, false, nullptr);

    // Settles the input before the page is left, so that closing the editor does not write it a
    // second time.
    fieldsOnClose.saved();
    showScreen (ScreenIds::RoleStudioDisplayComponent);
}

// Undoes the page's own edits, then treats the entry by its origin: one being modified gets its
// earlier content back from the credit undo manager, while a newly added one is removed
// altogether.
void AddStudioRolesComponent::backButtonClicked()
{
    pageUndoManager->undoCurrentTransactionOnly();
    auto entry = StudioRoleSave::findCurrentEntry (state);

    if ((bool) entry[studioRolesIsBeingModified])
    {
        // The undo comes before the flag is cleared, because the flag's change makes this page
        // reload and it should read the restored values.
        creditUndoManager->undoCurrentTransactionOnly();
        entry.setProperty (studioRolesIsBeingModified, false, nullptr);
    }
    else
    {
        entry.getParent().removeChild (entry, nullptr);
    }

    // What the page still shows was dropped.
    fieldsOnClose.loadedCurrentCredit();
    showScreen (ScreenIds::RoleStudioDisplayComponent);
}

void AddStudioRolesComponent::skipButtonClicked() {}

void AddStudioRolesComponent::valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property)
{
    AddCreditBaseComponent::valueTreePropertyChanged (tree, property);

    // Both the start and the end of a modification reload the page. A changed name below touches
    // only the title, so input in progress is kept.
    if (property == studioRolesIsBeingModified)
        refreshFromState();

    if (property == nameToAppear)
        creditName.setCreditName (currentCredit().getChildWithName (RolesComponent)[nameToAppear].toString());
}

// Tree listeners also hear of changes deep below, hence the test of the parent. A child added
// directly to the current credit's roles is a new entry and starts with a blank page; a new studio
// only reloads the studio fields.
void AddStudioRolesComponent::valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree&)
{
    if (parent == currentCredit().getChildWithName (RolesComponent))
    {
        resetStudioChoice();
        rolesBox.clearPills();
        countryBox.setSelectedId (0, juce::sendNotificationAsync);
        fieldsOnClose.loadedCurrentCredit();
    }
    else if (parent == studioGroup)
    {
        loadStudioFields();
    }
}

void AddStudioRolesComponent::actionListenerCallback (const juce::String& message)
{
    // Just this exact text enables next; any other message disables it.
    rolesChosen = message == "enable next";
    nextButton.setEnabled (rolesChosen);
}
