namespace zarn
{
namespace
{
std::unique_ptr<juce::Drawable> parseSvg (const juce::String& svgText)
{
    auto xml = juce::parseXML (svgText);

    if (xml == nullptr || ! xml->hasTagName ("svg"))
        return nullptr;

    return juce::Drawable::createFromSVG (*xml);
}

/** The drawings parsed so far, by their text: a page of a thousand rows parses its few icons
    once and draws or copies them. Bounded, so that no stream of distinct texts makes it grow. */
struct ParsedSvgCache
{
    static constexpr size_t maxEntries = 256;

    std::shared_ptr<const juce::Drawable> get (const juce::String& svgText)
    {
        const std::scoped_lock lock (mutex);
        const auto found = parsed.find (svgText);

        if (found != parsed.end())
            return found->second;

        std::shared_ptr<const juce::Drawable> drawable = parseSvg (svgText);

        if (parsed.size() < maxEntries)
            parsed.emplace (svgText, drawable);

        return drawable;
    }

    std::mutex mutex;
    // Hashed: a row's icons share long texts, which an ordered map compares character by
    // character at every step.
    std::unordered_map<juce::String, std::shared_ptr<const juce::Drawable>> parsed;
};
} // namespace

std::shared_ptr<const juce::Drawable> getSharedDrawableFromSvg (const juce::String& svgText)
{
    return ResourceCache::get ("zarn.svg", [] { return std::make_shared<ParsedSvgCache>(); })->get (svgText);
}

std::unique_ptr<juce::Drawable> createDrawableFromSvg (const juce::String& svgText)
{
    const auto shared = getSharedDrawableFromSvg (svgText);
    return shared != nullptr ? shared->createCopy() : nullptr;
}

int getTextWidth (juce::Label& label)
{
    auto font = label.getLookAndFeel().getLabelFont (label);
    return (int) std::ceil (font.getStringWidthFloat (label.getText()));
}
} // namespace zarn
