namespace zarn
{
std::unique_ptr<juce::Drawable> createDrawableFromSvg (const juce::String& svgText)
{
    auto xml = juce::parseXML (svgText);

    if (xml == nullptr || ! xml->hasTagName ("svg"))
        return nullptr;

    return juce::Drawable::createFromSVG (*xml);
}

int getTextWidth (juce::Label& label)
{
    auto font = label.getLookAndFeel().getLabelFont (label);
    return (int) std::ceil (font.getStringWidthFloat (label.getText()));
}
} // namespace zarn
