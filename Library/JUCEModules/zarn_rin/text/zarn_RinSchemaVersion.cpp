/*
 * Finds the RIN schema version by searching the opening lines of a text for the SchemaVersionId
 * attribute. The file variant reads the text first and hands it to the in-memory variant.
 */
namespace zarn
{
namespace
{
constexpr int linesToSearch = 8;

juce::String versionForValue (const juce::String& value)
{
    static const std::map<juce::String, juce::String> table { { "rin/10", "1.0" }, { "rin/11", "1.1" } };

    auto found = table.find (value);
    return found != table.end() ? found->second : juce::String();
}

juce::String versionInLine (const juce::String& line)
{
    auto attribute = line.indexOf ("SchemaVersionId=");

    if (attribute < 0)
        return {};

    auto openQuote = line.indexOfChar (attribute, '"');

    if (openQuote < 0)
        return versionForValue ({});

    auto closeQuote = line.indexOfChar (openQuote + 1, '"');
    // A value whose closing quote is not on this line runs to the line's end, so
    // SchemaVersionId="rin/11 still gives 1.1.
    auto value = closeQuote < 0 ? line.substring (openQuote + 1) : line.substring (openQuote + 1, closeQuote);
    return versionForValue (value);
}

template <typename NextLine>
juce::String searchLines (NextLine&& nextLine)
{
    // A text with fewer lines needs no check, as the stream gives empty lines once it is used up.
    for (int i = 0; i < linesToSearch; ++i)
    {
        auto version = versionInLine (nextLine());

        if (version.isNotEmpty())
            return version;
    }

    return {};
}
} // namespace

juce::String detectRinSchemaVersion (const juce::File& file)
{
    // The same safe read as loading: a regular file only, bounded, decoded and checked first.
    juce::String text;

    if (RinDocumentReader::readText (file, text).failed())
        return {};

    return detectRinSchemaVersionInText (text);
}

juce::String detectRinSchemaVersionInText (const juce::String& text)
{
    // The stream refers to the text's bytes without copying them, so the text has to outlive it.
    juce::MemoryInputStream in (text.toRawUTF8(), text.getNumBytesAsUTF8(), false);
    return searchLines ([&in] { return in.readNextLine(); });
}
} // namespace zarn
