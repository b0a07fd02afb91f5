#pragma once

#include "zarn_TimeBoxes.h"

/**
    Hours, minutes and seconds side by side, kept in step with a value holding the text
    hours:minutes:seconds (an empty box beside a filled one is 0; all empty is the empty text).
    Loading a value sets the boxes without notification, so it is never written back.
*/
class DurationEditor : public juce::Component, private juce::ComboBox::Listener, private juce::Value::Listener
{
public:
    DurationEditor();
    ~DurationEditor() override;

    void resized() override;

    juce::Value& getValueObject() noexcept { return value; }

    /** The text of the three boxes, their unit characters removed, as a duration text. */
    juce::String getDurationText() const;

    /** Shows a duration text in the boxes; the empty text clears them. */
    void setDurationText (const juce::String& text);

    /** Clears the three boxes. */
    void reset();

    HourBox& getHourBox() noexcept { return *hours; }
    MinuteBox& getMinuteBox() noexcept { return *minutes; }
    SecondBox& getSecondBox() noexcept { return *seconds; }

    static constexpr int gap = 15;

private:
    void comboBoxChanged (juce::ComboBox*) override;
    void valueChanged (juce::Value&) override;

    juce::Value value { juce::var (juce::String()) };
    std::unique_ptr<HourBox> hours;
    std::unique_ptr<MinuteBox> minutes;
    std::unique_ptr<SecondBox> seconds;
};
