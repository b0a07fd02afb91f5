/*
 * Edits the UnionInfo node of the current credit. textFields() pairs each text editor with its
 * key, and this one list drives styling, loading, saving, clearing and the write on closing; the
 * country is handled beside it. Choosing a country runs countryChanged, which opens or empties the
 * SSN field. Next stores the controls, while back and skip go through goBack, which drops unsaved
 * input.
 */
#include "zarn_UnionInfoComponent.h"

#include "Credits/Model/zarn_CreditIds.h"
#include "Processor/zarn_ScreenIds.h"

UnionInfoComponent::UnionInfoComponent (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo)
    : AddCreditBaseComponent (stateRoot, creditUndo, pageUndo)
{
    titleFont.setHeight (28.0f);
    secondFont.setHeight (32.0f);

    ScreenParts::addLabels (*this, { { &titleLabel, "UNION INFORMATION" } }, secondFont, juce::Justification::centred);
    ScreenParts::addLabels (*this,
                            { { &creditCaption, "CREDIT:" }, { &countryCaption, "COUNTRY" }, { &ssnCaption, "SSN(last 4):" }, { &addressCaption, "ADDRESS:" }, { &cityCaption, "CITY:" }, { &stateCaption, "STATE:" }, { &postalCaption, "POSTAL:" } },
                            titleFont, juce::Justification::left);

    creditNameLabel.setFont (titleFont);
    creditNameLabel.setColour (juce::Label::textColourId, ScreenColours::grey);
    creditNameLabel.setColour (juce::Label::backgroundColourId, juce::Colours::transparentWhite);
    addAndMakeVisible (creditNameLabel);

    countryBox.setLookAndFeel (&comboBoxLAF);
    countryBox.onChange = [this] { countryChanged(); };
    addAndMakeVisible (countryBox);

    for (const auto& [editor, key] : textFields())
    {
        ScreenColours::styleTextBox (*editor, textBoxLAF, titleFont, "Enter");
        addAndMakeVisible (*editor);
        // The init-capture copies the pointer, since lambdas before C++20 can't capture a
        // structured binding; the copy also outlives the temporary list.
        fieldsOnClose.addField (CreditIds::UnionInfo, key, [editor = editor] { return juce::var (editor->getText()); });
    }

    fieldsOnClose.addField (CreditIds::UnionInfo, CreditIds::country, [this] { return juce::var (countryBox.getText()); });

    ssnEditor.setInputRestrictions (4, "0123456789");
    // Masks the display alone; getText() still returns the digits, and those are what is stored.
    ssnEditor.setPasswordCharacter ((juce::juce_wchar) 0x2022);
    ssnEditor.setEnabled (false);

    nextButton.setVisible (true);
    cancelButton.setVisible (true);

    refreshFromState();
}

UnionInfoComponent::~UnionInfoComponent()
{
    fieldsOnClose.writeChangedFields();

    for (const auto& field : textFields())
        field.first->setLookAndFeel (nullptr);

    countryBox.setLookAndFeel (nullptr);
}

// A field added here is loaded, stored and cleared with the others, but also needs a row in
// resized(). The const_cast lets this const method hand out editors that its callers change.
std::vector<std::pair<juce::TextEditor*, juce::Identifier>> UnionInfoComponent::textFields() const
{
    auto* self = const_cast<UnionInfoComponent*> (this);
    return { { &self->ssnEditor, CreditIds::ssn },
             { &self->addressEditor, CreditIds::address },
             { &self->cityEditor, CreditIds::city },
             { &self->stateEditor, CreditIds::state },
             { &self->postalEditor, CreditIds::postal } };
}

void UnionInfoComponent::resized()
{
    AddCreditBaseComponent::resized();
    titleLabel.setBounds (0, 82, getWidth(), 32);
    creditCaption.setBounds (60, 136, 90, 28);
    creditNameLabel.setBounds (140, 135, 250, 28);
    countryCaption.setBounds (60, 203, 90, 28);
    countryBox.setBounds (142, 188, 248, 58);

    // Continues the country row at a step of 73: 188 + 73 = 261, and the fifth field starts at
    // 553. A field 58 high leaves a gap of 15, and an offset of 15 also centres the caption, 28
    // high, on its field.
    int y = 261;

    for (auto [caption, editor] : { std::pair { &ssnCaption, &ssnEditor }, std::pair { &addressCaption, &addressEditor },
                                    std::pair { &cityCaption, &cityEditor }, std::pair { &stateCaption, &stateEditor },
                                    std::pair { &postalCaption, &postalEditor } })
    {
        caption->setBounds (60, y + 15, 90, 28);
        editor->setBounds (142, y, 248, 58);
        y += 73;
    }
}

void UnionInfoComponent::countryChanged()
{
    const auto open = countryBox.getText() == ssnCountry;
    ssnEditor.setEnabled (open);

    // The digits aren't kept: choosing another country and then returning leaves the field empty.
    if (! open)
        ssnEditor.clear();
}

void UnionInfoComponent::refreshFromState()
{
    const auto credit = currentCredit();
    const auto union_ = credit.getChildWithName (CreditIds::UnionInfo);
    const auto roles = credit.getChildWithName (CreditIds::RolesComponent);

    auto name = roles[CreditIds::nameLegal].toString();

    if (name.isEmpty())
        name = roles[CreditIds::nameToAppear].toString();

    creditNameLabel.setText (name, juce::dontSendNotification);

    for (const auto& [editor, key] : textFields())
        editor->setText (union_[key].toString(), true);

    // The box reports its change after this method ends, so countryChanged acts on the SSN text
    // loaded above: it stays for ssnCountry and is emptied for other countries.
    const auto country = union_[CreditIds::country].toString();

    if (country.isEmpty())
        countryBox.setSelectedId (0, juce::sendNotificationAsync);
    else
        countryBox.setText (country, juce::sendNotificationAsync);

    fieldsOnClose.loaded (credit);
}

void UnionInfoComponent::nextButtonClicked()
{
    pageUndoManager->clearUndoHistory();
    auto* undo = creditEditUndoManager();

    if (auto union_ = currentCredit().getChildWithName (CreditIds::UnionInfo); union_.isValid())
    {
        for (const auto& [editor, key] : textFields())
            union_.setProperty (key, editor->getText(), undo);

        union_.setProperty (CreditIds::country, countryBox.getText(), undo);
    }

    fieldsOnClose.saved();
    showScreen (ScreenIds::CreditSessionComponent);
}

// Shared by back and skip. The page's transaction is undone before the reload, so the controls
// show the restored tree and fieldsOnClose starts again from there.
void UnionInfoComponent::goBack (const juce::String& screenName)
{
    pageUndoManager->undoCurrentTransactionOnly();
    refreshFromState();
    showScreen (screenName);
}

void UnionInfoComponent::backButtonClicked()
{
    goBack (ScreenIds::UnionComponent);
}

void UnionInfoComponent::skipButtonClicked()
{
    goBack (ScreenIds::CreditSessionComponent);
}

void UnionInfoComponent::valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property)
{
    AddCreditBaseComponent::valueTreePropertyChanged (tree, property);

    // This page shows the names in creditNameLabel but doesn't write them. A change to one reloads
    // all the fields, not just the label.
    if (modificationBegan (tree, property) || property == CreditIds::nameLegal || property == CreditIds::nameToAppear)
        refreshFromState();
}

// Blanks the page for a new credit and ignores other additions. The new child itself goes to
// fieldsOnClose, after the clearing, so that the blank controls are its starting point.
void UnionInfoComponent::valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child)
{
    if (! isCreditGroup (parent))
        return;

    creditNameLabel.setText ({}, juce::dontSendNotification);

    for (const auto& field : textFields())
        field.first->clear();

    countryBox.setSelectedId (0, juce::sendNotificationAsync);
    fieldsOnClose.loaded (child);
}
