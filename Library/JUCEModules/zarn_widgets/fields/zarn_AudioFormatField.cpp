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
    if (value.refersToSameSourceAs (formatValue))
        formatBox.setText (value.toString(), juce::sendNotificationSync);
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
