/*
 * Edits three properties of the current credit's roles part: the two names and the featured
 * answer. refreshFromState() fills the controls and then tells fieldsOnClose what was loaded, and
 * tree callbacks repeat this for one field or for a new credit. Next writes the controls into the
 * credit, while back undoes the page's transaction and reloads. Whenever the controls are set from
 * the tree or saved to it, fieldsOnClose must be told afterwards, or the destructor would take the
 * values for unconfirmed input.
 */
#include "zarn_AddCreditRolesComponent.h"

#include "Credits/Model/zarn_CreditIds.h"
#include "Processor/zarn_ScreenIds.h"

AddCreditRolesComponent::AddCreditRolesComponent (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo,
                                                  juce::UndoManager* pageUndo)
    : AddCreditBaseComponent (stateRoot, creditUndo, pageUndo)
{
    titleFont.setHeight (32.0f);
    secondFont.setHeight (32.0f);

    ScreenParts::addLabels (*this, { { &titleLabel, "ADD RECORDING CREDIT" } }, secondFont, juce::Justification::centred);
    ScreenParts::addLabels (*this,
                            { { &nameQuestionLabel, "NAME TO APPEAR IN CREDITS?" },
                              { &legalNameQuestionLabel, "LEGAL NAME FOR PAYMENT?" },
                              { &featuredQuestionLabel, "IS THIS A FEATURED ARTIST (Feat.)?" } },
                            titleFont, juce::Justification::left);

    for (auto* editor : { &nameEditor, &legalNameEditor })
    {
        ScreenColours::styleTextBox (*editor, textBoxLAF, titleFont, "Enter");
        editor->onTextChange = [this] { updateNextButton(); };
        addAndMakeVisible (*editor);
    }

    // The item texts are what gets stored, so renaming one changes the saved value. IDs start at 1
    // because a ComboBox uses 0 for no selection.
    featuredBox.addItem ("No", 1);
    featuredBox.addItem ("Yes", 2);
    featuredBox.setTextWhenNothingSelected ("Select");
    featuredBox.setEditableText (false);
    featuredBox.setLookAndFeel (&comboBoxLAF);
    featuredBox.onChange = [this] { updateNextButton(); };
    addAndMakeVisible (featuredBox);

    nextButton.setVisible (true);
    cancelButton.setVisible (true);

    // Named before refreshFromState(), whose loaded() call records the starting value of the
    // fields known by then.
    fieldsOnClose.addField (CreditIds::RolesComponent, CreditIds::nameToAppear, [this] { return juce::var (nameEditor.getText()); });
    fieldsOnClose.addField (CreditIds::RolesComponent, CreditIds::nameLegal, [this] { return juce::var (legalNameEditor.getText()); });
    fieldsOnClose.addField (CreditIds::RolesComponent, CreditIds::isFeatureArtist, [this] { return juce::var (featuredText()); });

    refreshFromState();
}

AddCreditRolesComponent::~AddCreditRolesComponent()
{
    // Done here because the readers use the editors and the box, which are destroyed before
    // fieldsOnClose, a member of the base class.
    fieldsOnClose.writeChangedFields();

    // JUCE requires that no component still uses a LookAndFeel when that object is destroyed.
    for (auto* editor : { &nameEditor, &legalNameEditor })
        editor->setLookAndFeel (nullptr);

    featuredBox.setLookAndFeel (nullptr);
}

void AddCreditRolesComponent::resized()
{
    AddCreditBaseComponent::resized();
    titleLabel.setBounds (0, 82, getWidth(), 32);
    nameQuestionLabel.setBounds (68, 128, 313, 32);
    nameEditor.setBounds (68, 162, 313, 58);
    legalNameQuestionLabel.setBounds (68, 230, 313, 32);
    legalNameEditor.setBounds (68, 264, 313, 58);
    featuredQuestionLabel.setBounds (68, 330, 313, 32);
    featuredBox.setBounds (68, 364, 161, 58);
}

juce::ValueTree AddCreditRolesComponent::rolesPart() const
{
    return currentCredit().getChildWithName (CreditIds::RolesComponent);
}

juce::String AddCreditRolesComponent::featuredText() const
{
    // Empty while nothing is selected: "Select" is only painted as a hint and is not part of the
    // text.
    return featuredBox.getText();
}

void AddCreditRolesComponent::updateNextButton()
{
    nextButton.setEnabled (nameEditor.getText().isNotEmpty());
}

void AddCreditRolesComponent::refreshFromState()
{
    // Without a current credit the part is invalid, its properties read as empty and the controls
    // are cleared.
    const auto roles = rolesPart();
    nameEditor.setText (roles[CreditIds::nameToAppear].toString(), true);
    legalNameEditor.setText (roles[CreditIds::nameLegal].toString(), true);

    const auto featured = roles[CreditIds::isFeatureArtist].toString();

    // The box takes its new text at once and only the notification is late, so loaded() below
    // already reads the right value.
    if (featured.isEmpty())
        featuredBox.setSelectedId (0, juce::sendNotificationAsync);
    else
        featuredBox.setText (featured, juce::sendNotificationAsync);

    updateNextButton();
    fieldsOnClose.loaded (currentCredit());
}

void AddCreditRolesComponent::nextButtonClicked()
{
    // Clears the page's history, so a later back cannot undo past this confirmed step.
    pageUndoManager->clearUndoHistory();
    // Null for a new credit, whose fields are then written without undo.
    auto* undo = creditEditUndoManager();

    if (auto roles = rolesPart(); roles.isValid())
    {
        roles.setProperty (CreditIds::nameToAppear, nameEditor.getText(), undo);
        roles.setProperty (CreditIds::nameLegal, legalNameEditor.getText(), undo);
        roles.setProperty (CreditIds::isFeatureArtist, featuredText(), undo);
    }

    fieldsOnClose.saved();
    showScreen (ScreenIds::RoleStudioDisplayComponent);
}

void AddCreditRolesComponent::backButtonClicked()
{
    // Undo comes before the reload, so the controls show the restored values and closing the
    // editor does not write the dropped input again.
    pageUndoManager->undoCurrentTransactionOnly();
    refreshFromState();
    showScreen (ScreenIds::AddCreditScreenSearchComponent);
}

void AddCreditRolesComponent::valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property)
{
    AddCreditBaseComponent::valueTreePropertyChanged (tree, property);

    // The credit list has started modifying this credit, so all three controls are loaded from it.
    if (modificationBegan (tree, property))
        refreshFromState();

    // Only the field that changed is set again, which keeps input in the others, also while next
    // writes one property after another. The value comes from the current credit, so another
    // credit's name does not appear here.
    if (property == CreditIds::nameLegal)
    {
        legalNameEditor.setText (rolesPart()[CreditIds::nameLegal].toString(), true);
        fieldsOnClose.fieldLoaded (CreditIds::nameLegal);
    }
    else if (property == CreditIds::nameToAppear)
    {
        nameEditor.setText (rolesPart()[CreditIds::nameToAppear].toString(), true);
        fieldsOnClose.fieldLoaded (CreditIds::nameToAppear);
        updateNextButton();
    }
}

void AddCreditRolesComponent::valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child)
{
    if (! isCreditGroup (parent))
        return;

    // TextEditor::clear() sends no change message, hence the explicit button update below.
    nameEditor.clear();
    legalNameEditor.clear();
    featuredBox.setSelectedId (0, juce::sendNotificationAsync);
    updateNextButton();
    // The child itself is passed, so this does not depend on the new credit being the current one
    // already.
    fieldsOnClose.loaded (child);
}
