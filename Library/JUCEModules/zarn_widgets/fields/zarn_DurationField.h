#pragma once

namespace zarn
{
/**
    A duration as the text hours:minutes:seconds (for example 0:3:45), edited with an hour, a
    minute and a second box. Refer getDurationValue() to a model property.
*/
class DurationField : public juce::Component, private juce::ComboBox::Listener, private juce::Value::Listener
{
public:
    DurationField();
    ~DurationField() override;

    /** Shows the text in the three boxes without writing it back. */
    void setDurationText (const juce::String& text);

    /** The boxes' numbers joined by ":", or the empty text when all three are empty. An empty
        box beside a filled one counts as 0. */
    juce::String getDurationText() const;

    /** The duration text of an hour, a minute and a second number, each possibly empty: the
        empty text when all three are, an empty one counting as 0 otherwise. */
    static juce::String joinParts (const juce::String& hours, const juce::String& minutes, const juce::String& seconds);

    /** Writes getDurationText() into the duration value. */
    void updateValue();

    juce::Value& getDurationValue() noexcept { return durationValue; }

    HourBox& getHourBox() noexcept { return hourBox; }
    MinuteBox& getMinuteBox() noexcept { return minuteBox; }
    SecondBox& getSecondBox() noexcept { return secondBox; }

    void resized() override;

private:
    void comboBoxChanged (juce::ComboBox* comboBox) override;
    void valueChanged (juce::Value& value) override;

    HourBox hourBox;
    MinuteBox minuteBox;
    SecondBox secondBox;
    juce::Value durationValue { juce::var (juce::String()) };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DurationField)
};
} // namespace zarn
