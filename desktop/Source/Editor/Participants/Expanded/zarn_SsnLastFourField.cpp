/*
 * Edits the last digits of a stored number: typing writes the editor's text to the shared value,
 * and changes of that value are shown again as digits.
 */
#include "zarn_SsnLastFourField.h"

SsnLastFourField::SsnLastFourField (const juce::String& caption, int captionWidth, const juce::Value& ssnProperty)
    : EditorWithLabel (caption, captionWidth)
{
    ssn.referTo (ssnProperty);
    editor->setInputRestrictions (maxDigits, "0123456789");
    showStoredNumber();

    onTextChange = [this] { ssn = editor->getText(); };
    ssn.addListener (this);
}

SsnLastFourField::~SsnLastFourField()
{
    ssn.removeListener (this);
}

void SsnLastFourField::valueChanged (juce::Value&)
{
    showStoredNumber();
}

void SsnLastFourField::showStoredNumber()
{
    const auto shown = ssn.toString().retainCharacters ("0123456789").getLastCharacters (maxDigits);

    // Equal text is left alone, and the update asks for no change message, so that showing a
    // number does not store it again.
    if (editor->getText() != shown)
        editor->setText (shown, false);
}
