#pragma once

namespace zarn
{
/**
    A combo box whose shown text follows its value and whose value follows the user's choice.

    Note that valueChanged also overrides juce::ComboBox's handler of its selected-id value, so
    onValueChange runs after every change of the selected id as well, and writing the
    selected-id value from outside selects nothing: bind through getValueObject() instead.
*/
class ValueBackedComboBox : public juce::ComboBox, public ComboBoxValueBacker::Listener
{
public:
    ValueBackedComboBox();
    ~ValueBackedComboBox() override;

    /** The value holding the shown text; refer it to a model property. */
    juce::Value& getValueObject() noexcept { return backer.getValueObject(); }

    /** Runs after a value change has been shown in the box. */
    std::function<void()> onValueChange;

    /** Runs after the box's text has been written into the value. */
    std::function<void()> onSelectionChange;

    void valueChanged (juce::Value& value) override;
    void comboBoxChanged (juce::ComboBox* comboBox) override;

protected:
    ComboBoxValueBacker backer;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ValueBackedComboBox)
};
} // namespace zarn
