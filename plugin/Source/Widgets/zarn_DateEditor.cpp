/*
 * Keeps three boxes and a juce::Value in step in both directions. A changed box first corrects the
 * day list if needed and then stores the joined text; a changed value sets the boxes without
 * notification, which keeps the two directions from triggering each other endlessly.
 */
#include "zarn_DateEditor.h"

DateEditor::DateEditor()
    : years (std::make_unique<YearBox>()), months (std::make_unique<MonthBox>()), days (std::make_unique<DayBox>())
{
    int order = 1;

    // The casts give the braced list a single element type, without which the loop could not
    // deduce it.
    for (juce::ComboBox* box : { (juce::ComboBox*) years.get(), (juce::ComboBox*) months.get(), (juce::ComboBox*) days.get() })
    {
        addAndMakeVisible (box);
        box->setExplicitFocusOrder (order++);
        box->addListener (this);
    }

    value.addListener (this);
}

DateEditor::~DateEditor()
{
    years->removeListener (this);
    months->removeListener (this);
    days->removeListener (this);
    value.removeListener (this);
}

void DateEditor::resized()
{
    auto area = getLocalBounds();
    // Three boxes have two gaps between them: a width of 330 gives (330 - 30) / 3 = 100 each.
    const auto width = (area.getWidth() - 2 * gap) / 3;

    for (juce::Component* box : { (juce::Component*) months.get(), (juce::Component*) days.get(), (juce::Component*) years.get() })
    {
        box->setBounds (area.removeFromLeft (width));
        area.removeFromLeft (gap);
    }
}

juce::String DateEditor::getDateText() const
{
    const auto year = years->getText();
    const auto month = months->getText();
    const auto day = days->getText();

    if (year.isEmpty() && month.isEmpty() && day.isEmpty())
        return {};

    return year + "-" + month + "-" + day;
}

void DateEditor::setDateText (const juce::String& text)
{
    if (text.isEmpty())
    {
        reset();
        return;
    }

    juce::StringArray tokens;
    // Reading a StringArray past its end gives an empty string, so a text with fewer than three
    // parts clears the remaining boxes.
    tokens.addTokens (text, "-", "\"");

    // The lists hold two-digit texts, so "5" must become "05" to match an item; an empty part is
    // left alone because padding would make it "00".
    const auto padded = [] (const juce::String& token) { return token.isEmpty() ? token : token.paddedLeft ('0', 2); };
    years->setText (tokens[0], juce::dontSendNotification);
    months->setText (padded (tokens[1]), juce::dontSendNotification);
    days->setText (padded (tokens[2]), juce::dontSendNotification);
}

void DateEditor::reset()
{
    for (juce::ComboBox* box : { (juce::ComboBox*) years.get(), (juce::ComboBox*) months.get(), (juce::ComboBox*) days.get() })
        box->setSelectedId (0, juce::sendNotificationAsync);
}

void DateEditor::comboBoxChanged (juce::ComboBox* box)
{
    if (box == months.get() || box == years.get())
    {
        // A month's id is its number, but a year's id is only a list position, so the year is read
        // from the text; an empty text gives 0, no year.
        const auto month = months->getSelectedId() == ResettableComboBox::resetItemId ? 0 : months->getSelectedId();
        days->updateDays (month, years->getText().getIntValue());
    }

    // Read after the day list was corrected: changing the month of 2021-03-31 to 04 drops the day
    // and stores "2021-04-".
    value = getDateText();
}

void DateEditor::valueChanged (juce::Value&)
{
    setDateText (value.toString());
}
