namespace zarn
{
namespace
{
void refill (ResettableComboBox& box, const juce::StringArray& items)
{
    box.clear (juce::sendNotificationAsync);
    box.addResetItem();

    for (int i = 0; i < items.size(); ++i)
        box.addItem (items[i], i + 1);
}

// Shows the stored text again after a refill, selecting its item when there is one: a text the
// choices lack stays shown as it is, and the box's pending change notice reads it back unchanged.
void showStored (ResettableComboBox& box, const juce::Value& stored)
{
    box.setText (stored.toString(), juce::dontSendNotification);
}
} // namespace

AudioFormatField::AudioFormatField()
{
    const auto formats = SourceFormats::getFormats();

    for (int i = 0; i < formats.size(); ++i)
        formatBox.addItem (formats[i], i + 1);

    for (auto* box : { &formatBox, &sampleRateBox, &bitDepthBox })
    {
        addAndMakeVisible (box);
        box->addListener (this);
    }

    for (auto* value : { &formatValue, &sampleRateValue, &bitDepthValue })
        value->addListener (this);
}

AudioFormatField::~AudioFormatField()
{
    for (auto* value : { &formatValue, &sampleRateValue, &bitDepthValue })
        value->removeListener (this);

    for (auto* box : { &formatBox, &sampleRateBox, &bitDepthBox })
        box->removeListener (this);
}

void AudioFormatField::updateChoicesForFormat (const juce::String& format)
{
    refill (sampleRateBox, SourceFormats::getSampleRates (format));
    refill (bitDepthBox, SourceFormats::getBitDepths (format));
}

void AudioFormatField::comboBoxChanged (juce::ComboBox* comboBox)
{
    if (comboBox == &formatBox)
    {
        updateChoicesForFormat (formatBox.getText());
        formatValue = formatBox.getText();
    }
    else if (comboBox == &sampleRateBox)
    {
        sampleRateValue = sampleRateBox.getText();
    }
    else if (comboBox == &bitDepthBox)
    {
        bitDepthValue = bitDepthBox.getText();
    }
}

// JUCE passes listeners a copy of the value, so compare sources, not addresses.
void AudioFormatField::valueChanged (juce::Value& value)
{
    // A stored format brings its choices without clearing the stored rate and depth, even where
    // they are not among them; only a format the user picks clears them.
    if (value.refersToSameSourceAs (formatValue))
    {
        formatBox.setText (value.toString(), juce::dontSendNotification);
        updateChoicesForFormat (value.toString());
        showStored (sampleRateBox, sampleRateValue);
        showStored (bitDepthBox, bitDepthValue);
    }
    else if (value.refersToSameSourceAs (sampleRateValue))
        sampleRateBox.setText (value.toString(), juce::sendNotificationSync);
    else if (value.refersToSameSourceAs (bitDepthValue))
        bitDepthBox.setText (value.toString(), juce::sendNotificationSync);
}

void AudioFormatField::resized()
{
    layOutThreeBoxes (getLocalBounds(), formatBox, sampleRateBox, bitDepthBox);
}
} // namespace zarn
