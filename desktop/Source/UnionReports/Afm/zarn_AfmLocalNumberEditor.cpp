#include "zarn_AfmLocalNumberEditor.h"

namespace zarn
{
namespace
{
juce::Label* textLabelOf (juce::ComboBox& box)
{
    for (auto* child : box.getChildren())
        if (auto* label = dynamic_cast<juce::Label*> (child))
            return label;

    return nullptr;
}
} // namespace

AfmLocalNumberEditor::AfmLocalNumberEditor()
{
    comboBox.addItem ("47 (Los Angeles)", 1);
    comboBox.addItem ("257 (Nashville)", 2);
    comboBox.addItem ("Other", otherItemId);
    comboBox.setTextWhenNothingSelected ({});
    comboBox.onChange = [this] { choiceChanged(); };
    addAndMakeVisible (comboBox);

    if (auto* label = textLabelOf (comboBox))
        label->addListener (this);

    value.addListener (this);
}

AfmLocalNumberEditor::~AfmLocalNumberEditor()
{
    value.removeListener (this);

    if (auto* label = textLabelOf (comboBox))
        label->removeListener (this);
}

void AfmLocalNumberEditor::clear()
{
    value = juce::String();
}

void AfmLocalNumberEditor::resized()
{
    comboBox.setBounds (getLocalBounds());
}

void AfmLocalNumberEditor::valueChanged (juce::Value&)
{
    // An item's text selects the item; any other text is shown as it is.
    comboBox.setText (value.toString(), juce::dontSendNotification);
}

void AfmLocalNumberEditor::editorShown (juce::Label*, juce::TextEditor& editor)
{
    editor.setInputRestrictions (maxDigits, "0123456789");

    if (comboBox.getSelectedId() == otherItemId)
        editor.setText ({}, false);
}

void AfmLocalNumberEditor::choiceChanged()
{
    const bool other = comboBox.getSelectedId() == otherItemId;
    comboBox.setEditableText (other);

    if (other)
    {
        comboBox.showEditor();
        return;
    }

    value = comboBox.getText();
}
} // namespace zarn
