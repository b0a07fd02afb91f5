#pragma once

namespace zarn
{
/**
    Keeps a combo box's shown text and a juce::Value equal in both directions. Callers refer the
    value to a model property, so the model always holds the text the user sees.
*/
class ComboBoxValueBacker : public juce::Value::Listener, public juce::ComboBox::Listener
{
public:
    /** Told after each copy between the box and the value. */
    class Listener
    {
    public:
        virtual ~Listener() = default;

        /** Called after a change of the value has been shown in the box. */
        virtual void valueChanged (juce::Value& value) = 0;

        /** Called after the box's text has been written into the value. */
        virtual void comboBoxChanged (juce::ComboBox* comboBox) = 0;
    };

    /** The component must be a juce::ComboBox; it is held by a weak reference. */
    explicit ComboBoxValueBacker (juce::Component& comboBox);
    ~ComboBoxValueBacker() override;

    juce::Value& getValueObject() noexcept { return value; }

    /** Adds a listener; null and an already registered listener are ignored. */
    void addListener (Listener* listener);
    void removeListener (Listener* listener);

    void valueChanged (juce::Value& changedValue) override;
    void comboBoxChanged (juce::ComboBox* changedBox) override;

private:
    juce::ComboBox* getComboBox() const;

    juce::Component::SafePointer<juce::Component> comboBox;
    juce::Value value;
    juce::Array<Listener*> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ComboBoxValueBacker)
};
} // namespace zarn
