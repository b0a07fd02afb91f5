#pragma once

#include "zarn_DateBoxes.h"

/**
    A date in three boxes (month, day, year on screen; focus runs year, month, day), kept in
    step with a value holding the text year-month-day. Three empty boxes give the empty text;
    a part left empty stays empty between the dashes ("2021--"). Loading a value sets the boxes
    without notification, so it is never written back; a part the value leaves empty clears
    its box.
*/
class DateEditor : public juce::Component, private juce::ComboBox::Listener, private juce::Value::Listener
{
public:
    DateEditor();
    ~DateEditor() override;

    void resized() override;

    juce::Value& getValueObject() noexcept { return value; }

    juce::String getDateText() const;
    void setDateText (const juce::String& text);

    /** Clears the three boxes. */
    void reset();

    YearBox& getYearBox() noexcept { return *years; }
    MonthBox& getMonthBox() noexcept { return *months; }
    DayBox& getDayBox() noexcept { return *days; }

    static constexpr int gap = 15;

private:
    void comboBoxChanged (juce::ComboBox* box) override;
    void valueChanged (juce::Value&) override;

    juce::Value value { juce::var (juce::String()) };
    std::unique_ptr<YearBox> years;
    std::unique_ptr<MonthBox> months;
    std::unique_ptr<DayBox> days;
};
