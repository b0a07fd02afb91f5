#pragma once

#include <zarn_widgets/zarn_widgets.h>

/**
    The captioned "SSN Last 4" field on a participant's ssn property. It accepts at most four
    digits and writes what the user types; a longer stored number is shown as its last four
    digits only and stays as it is until the user edits the field, so the field never shows or
    writes a full number.
*/
class SsnLastFourField : public zarn::EditorWithLabel<zarn::EditorOnDemand<zarn::OrvaneTextEditor>>, private juce::Value::Listener
{
public:
    /** Follows the property value (which should refer to the participant's ssn). */
    SsnLastFourField (const juce::String& caption, int captionWidth, const juce::Value& ssnProperty);
    ~SsnLastFourField() override;

    static constexpr int maxDigits = 4;

private:
    void valueChanged (juce::Value&) override;
    void showStoredNumber();

    juce::Value ssn;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SsnLastFourField)
};
