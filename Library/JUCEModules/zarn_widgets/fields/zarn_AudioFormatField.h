#pragma once

namespace zarn
{
/**
    An audio format ("PCM(WAV)", "DSD", "Analog"), a sample rate and a bit depth, each held as
    text in its own value; the rate and depth choices follow the chosen format.
*/
class AudioFormatField : public juce::Component, private juce::ComboBox::Listener, private juce::Value::Listener
{
public:
    AudioFormatField();
    ~AudioFormatField() override;

    /** Refills the sample-rate and bit-depth boxes with the choices of the format. */
    void updateChoicesForFormat (const juce::String& format);

    juce::Value& getFormatValue() noexcept { return formatValue; }
    juce::Value& getSampleRateValue() noexcept { return sampleRateValue; }
    juce::Value& getBitDepthValue() noexcept { return bitDepthValue; }

    ResettableComboBox& getFormatBox() noexcept { return formatBox; }
    ResettableComboBox& getSampleRateBox() noexcept { return sampleRateBox; }
    ResettableComboBox& getBitDepthBox() noexcept { return bitDepthBox; }

    void resized() override;

private:
    void comboBoxChanged (juce::ComboBox* comboBox) override;
    void valueChanged (juce::Value& value) override;

    juce::Value formatValue, sampleRateValue, bitDepthValue;
    ResettableComboBox formatBox { "None" }, sampleRateBox { "None" }, bitDepthBox { "None" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AudioFormatField)
};
} // namespace zarn
