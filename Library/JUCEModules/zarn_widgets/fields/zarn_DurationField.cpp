/*
 * Edits a duration through three combo boxes joined into one text value. A change in any box makes
 * updateValue() join all three numbers again, and a changed value is split at its colons and shown
 * in the boxes. Non-empty text is shown without notification, so displaying it does not rewrite
 * the value.
 */
namespace zarn
{
DurationField::DurationField()
{
    for (auto* box : { (juce::ComboBox*) &hourBox, (juce::ComboBox*) &minuteBox, (juce::ComboBox*) &secondBox })
    {
        addAndMakeVisible (box);
        box->addListener (this);
    }

    durationValue.addListener (this);
}

DurationField::~DurationField()
{
    durationValue.removeListener (this);
    hourBox.removeListener (this);
    minuteBox.removeListener (this);
    secondBox.removeListener (this);
}

void DurationField::setDurationText (const juce::String& text)
{
    if (text.isEmpty())
    {
        hourBox.setSelectedId (0, juce::sendNotificationAsync);
        minuteBox.setSelectedId (0, juce::sendNotificationAsync);
        secondBox.setSelectedId (0, juce::sendNotificationAsync);
        return;
    }

    juce::StringArray parts;
    parts.addTokens (text, ":", "\"");

    // A missing part reads as empty and gets no unit: "3:45" fills hour 3 and minute 45 and leaves
    // the second box empty.
    auto withUnit = [&parts] (int index, const char* unit) {
        auto part = parts[index];
        return part.isEmpty() ? juce::String() : part + unit;
    };

    hourBox.setText (withUnit (0, HourBox::unitSuffix), juce::dontSendNotification);
    minuteBox.setText (withUnit (1, MinuteBox::unitSuffix), juce::dontSendNotification);
    secondBox.setText (withUnit (2, SecondBox::unitSuffix), juce::dontSendNotification);
}

juce::String DurationField::getDurationText() const
{
    return joinParts (hourBox.getNumberText(), minuteBox.getNumberText(), secondBox.getNumberText());
}

juce::String DurationField::joinParts (const juce::String& hours, const juce::String& minutes, const juce::String& seconds)
{
    if (hours.isEmpty() && minutes.isEmpty() && seconds.isEmpty())
        return {};

    // A box left empty beside a filled one counts as zero, in every position.
    const auto orZero = [] (const juce::String& part) { return part.isEmpty() ? juce::String ("0") : part; };
    // Numbers are joined unpadded: only minute 3 gives "0:3:0".
    return orZero (hours) + ":" + orZero (minutes) + ":" + orZero (seconds);
}

void DurationField::updateValue()
{
    durationValue = getDurationText();
}

void DurationField::comboBoxChanged (juce::ComboBox*)
{
    updateValue();
}

void DurationField::valueChanged (juce::Value& value)
{
    // Also runs after the field's own writes: choosing only minute 3 stores "0:3:0", which then
    // comes back and shows 0 in the hour and second boxes.
    setDurationText (value.toString());
}

void DurationField::resized()
{
    layOutThreeBoxes (getLocalBounds(), hourBox, minuteBox, secondBox);
}
} // namespace zarn
