#pragma once

namespace zarn
{
/**
    A row of exclusive toggle buttons whose value holds the chosen button's text. A value that
    matches no choice leaves every button off and is kept as it is.
*/
class ToggleButtonGroup : public juce::Component, private juce::Value::Listener
{
public:
    /** Round tick boxes, captions in Montserrat Regular 16. */
    class Theme : public LightTheme
    {
    public:
        void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool shouldDrawButtonAsHighlighted,
                               bool shouldDrawButtonAsDown) override;
        void drawTickBox (juce::Graphics&, juce::Component&, float x, float y, float w, float h, bool ticked,
                          bool isEnabled, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    };

    explicit ToggleButtonGroup (const juce::StringArray& choices);
    ~ToggleButtonGroup() override;

    /** Adds one more choice at the end. */
    void addButton (const juce::String& text);

    /** The chosen text; refer it to a model property. */
    juce::Value& getValueObject() noexcept { return value; }

    /** Sets the value to the empty text. */
    void clear();

    juce::ToggleButton* getButton (int index) const noexcept { return buttons[index]; }
    int getNumButtons() const noexcept { return buttons.size(); }

    void resized() override;

    static constexpr int radioGroupId = 512;

private:
    void valueChanged (juce::Value&) override;

    std::shared_ptr<Theme> theme = getSharedTheme<Theme>();
    juce::Value value;
    juce::OwnedArray<juce::ToggleButton> buttons;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ToggleButtonGroup)
};
} // namespace zarn
