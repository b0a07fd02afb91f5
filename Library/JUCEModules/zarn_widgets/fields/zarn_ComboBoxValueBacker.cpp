/*
 * Copies text both ways between a combo box and a juce::Value, then tells its own listeners. A
 * changed value shown in the box comes back later through comboBoxChanged(); once the value holds
 * that same text, writing it again changes nothing, which ends the exchange.
 */
namespace zarn
{
ComboBoxValueBacker::ComboBoxValueBacker (juce::Component& box)
    : comboBox (&box)
{
    if (auto* c = getComboBox())
        c->addListener (this);

    value.addListener (this);
}

ComboBoxValueBacker::~ComboBoxValueBacker()
{
    if (auto* c = getComboBox())
        c->removeListener (this);

    value.removeListener (this);
}

juce::ComboBox* ComboBoxValueBacker::getComboBox() const
{
    // Null once the box has been deleted, so callers check it.
    return dynamic_cast<juce::ComboBox*> (comboBox.getComponent());
}

void ComboBoxValueBacker::addListener (Listener* listener)
{
    if (listener != nullptr)
        listeners.addIfNotAlreadyThere (listener);
}

void ComboBoxValueBacker::removeListener (Listener* listener)
{
    listeners.removeAllInstancesOf (listener);
}

void ComboBoxValueBacker::valueChanged (juce::Value& changedValue)
{
    if (auto* c = getComboBox())
        c->setText (changedValue.getValue().toString(), juce::sendNotificationAsync);

    // Counts down because a listener may remove itself during the call.
    for (int i = listeners.size(); --i >= 0;)
        if (auto* l = listeners[i])
            l->valueChanged (changedValue);
}

void ComboBoxValueBacker::comboBoxChanged (juce::ComboBox* changedBox)
{
    if (changedBox == nullptr)
        return;

    value = juce::var (changedBox->getText());

    for (int i = listeners.size(); --i >= 0;)
        if (auto* l = listeners[i])
            l->comboBoxChanged (changedBox);
}
} // namespace zarn
