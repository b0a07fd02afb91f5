/*
 * Passes both directions of the backer's synchronisation on to optional callbacks; the constructor
 * registers the box itself as the backer's listener.
 */
namespace zarn
{
ValueBackedComboBox::ValueBackedComboBox()
    : juce::ComboBox (juce::String()),
      backer (*this)
{
    backer.addListener (this);
}

ValueBackedComboBox::~ValueBackedComboBox() = default;

void ValueBackedComboBox::valueChanged (juce::Value&)
{
    if (onValueChange != nullptr)
        onValueChange();
}

void ValueBackedComboBox::comboBoxChanged (juce::ComboBox*)
{
    if (onSelectionChange != nullptr)
        onSelectionChange();
}
} // namespace zarn
