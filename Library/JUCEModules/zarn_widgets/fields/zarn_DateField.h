#pragma once

namespace zarn
{
/**
    A captioned date edited with a year, a month and a day box, held in one value as the text
    year-month-day (for example 2021-04-07). A stored text is shown as well as the boxes can
    (2021-4-7 selects 2021, 04 and 07; 2019-05 selects 2019 and 05) and stays as it is, whatever
    its form, until the user changes a box. Optionally offers a "use today's date" link below
    the boxes.
*/
class DateField : public juce::Component, private juce::ComboBox::Listener, private juce::Value::Listener
{
public:
    DateField (const juce::String& captionText, int captionWidth, bool withTodayLink);
    ~DateField() override;

    /** Shows the date text in the boxes without writing anything to the value. */
    void setDateText (const juce::String& text);

    /** year-month-day as the boxes show it, or the empty text when all three are empty. */
    juce::String getDateText() const;

    /** Writes getDateText() into the date value. */
    void updateValue();

    /** Sets the three boxes to nothing selected and empties the value. */
    void clear();

    juce::Value& getDateValue() noexcept { return dateValue; }

    Label& getCaption() noexcept { return caption; }
    YearBox& getYearBox() noexcept { return yearBox; }
    MonthBox& getMonthBox() noexcept { return monthBox; }
    DayBox& getDayBox() noexcept { return dayBox; }
    juce::HyperlinkButton* getTodayLink() const noexcept { return todayLink.get(); }

    void resized() override;
    void lookAndFeelChanged() override;
    void parentHierarchyChanged() override;

private:
    void comboBoxChanged (juce::ComboBox* comboBox) override;
    void valueChanged (juce::Value& value) override;

    Label caption;
    YearBox yearBox;
    MonthBox monthBox;
    DayBox dayBox;
    std::unique_ptr<juce::HyperlinkButton> todayLink;
    juce::Value dateValue { juce::var (juce::String()) };
    int captionWidth = 0;
    std::array<int, 3> boxWidths {}; // each box's width for its widest text, measured once laid out

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DateField)
};
} // namespace zarn
