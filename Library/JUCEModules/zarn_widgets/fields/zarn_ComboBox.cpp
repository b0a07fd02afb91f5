namespace zarn
{
ComboBox::ComboBox (const juce::String& textWhenNothingSelected)
{
    setTextWhenNothingSelected (textWhenNothingSelected);
    setTextWhenNoChoicesAvailable ("(no choices)");
}
} // namespace zarn
