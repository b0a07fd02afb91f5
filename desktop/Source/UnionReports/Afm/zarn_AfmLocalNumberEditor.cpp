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
    value.addListener (this);
}

AfmLocalNumberEditor::~AfmLocalNumberEditor()
{
    value.removeListener (this);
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

void AfmLocalNumberEditor::choiceChanged()
{
    const bool other = comboBox.getSelectedId() == otherItemId;
    comboBox.setEditableText (other);

    if (other)
    {
        // The box makes its text label anew with each look, so its editor is set up here.
        comboBox.showEditor();

        if (auto* label = textLabelOf (comboBox))
            if (auto* editor = label->getCurrentTextEditor())
            {
                editor->setInputRestrictions (maxDigits, "0123456789");
                editor->setText ({}, false);
            }

        return;
    }

    value = comboBox.getText();
}
} // namespace zarn
