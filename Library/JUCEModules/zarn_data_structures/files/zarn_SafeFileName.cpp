namespace zarn
{
namespace
{
// Unicode's default-ignorable code points: drawn as nothing where they are not understood.
bool isDefaultIgnorable (juce::juce_wchar c)
{
    return c == 0xad || c == 0x34f || c == 0x61c // soft hyphen, combining grapheme joiner, Arabic letter mark
        || c == 0x115f || c == 0x1160 || c == 0x3164 || c == 0xffa0 // Hangul fillers
        || c == 0x17b4 || c == 0x17b5 || (c >= 0x180b && c <= 0x180f) // Khmer vowels, Mongolian selectors
        || (c >= 0x200b && c <= 0x200f) // zero-width characters, direction marks
        || (c >= 0x202a && c <= 0x202e) // embeddings, overrides
        || (c >= 0x2060 && c <= 0x206f) // word joiner, invisible operators, isolates
        || (c >= 0xfe00 && c <= 0xfe0f) || c == 0xfeff || (c >= 0xfff0 && c <= 0xfff8)
        || (c >= 0x1bca0 && c <= 0x1bca3) || (c >= 0x1d173 && c <= 0x1d17a) // shorthand and musical format
        || (c >= 0xe0000 && c <= 0xe0fff); // tags, variation selectors
}

bool isInvisibleOrControl (juce::juce_wchar c)
{
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) // control characters
        || isDefaultIgnorable (c) || c == 0x2028 || c == 0x2029 // line and paragraph separators
        || (c >= 0xfff9 && c <= 0xfffb) // interlinear annotation
        || (c >= 0xe000 && c <= 0xf8ff) || c >= 0xf0000 // private use
        || (c >= 0xd800 && c <= 0xdfff);
}

// Unicode's white space, whatever the locale says.
bool isSpace (juce::juce_wchar c)
{
    return c == ' ' || (c >= 0x09 && c <= 0x0d) || c == 0x85 || c == 0xa0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200a)
        || c == 0x2028 || c == 0x2029 || c == 0x202f || c == 0x205f || c == 0x3000;
}

bool isTrimmed (juce::juce_wchar c, bool leading)
{
    return c == '.' || (leading && c == '~') || isSpace (c);
}

// Everything make() does but shortening, in one pass.
juce::String visibleLegalName (const juce::String& name)
{
    std::vector<juce::juce_wchar> kept;

    for (auto p = name.getCharPointer(); ! p.isEmpty(); ++p)
        if (! isInvisibleOrControl (*p) && juce::CharPointer_ASCII ("\"#@,;:<>*^|?\\/").indexOf (*p) < 0
            && ! (kept.empty() && isTrimmed (*p, true)))
            kept.push_back (*p);

    while (! kept.empty() && isTrimmed (kept.back(), false))
        kept.pop_back();

    kept.push_back (0);
    return juce::String (juce::CharPointer_UTF32 (kept.data()));
}

// The longest start of the text that takes at most maxBytes in UTF-8.
juce::String cutToBytes (const juce::String& text, int maxBytes)
{
    int bytes = 0, length = 0;

    for (auto p = text.getCharPointer(); ! p.isEmpty(); ++p, ++length)
    {
        bytes += (int) juce::CharPointer_UTF8::getBytesRequiredFor (*p);

        if (bytes > maxBytes)
            break;
    }

    return text.substring (0, length);
}
} // namespace

juce::String SafeFileName::make (const juce::String& name)
{
    const auto text = visibleLegalName (name);

    if ((int) text.getNumBytesAsUTF8() <= maxBytes)
        return text;

    // A short extension stays whole; the rest of the name is cut.
    const auto dot = text.lastIndexOfChar ('.');
    const auto extension = dot > 0 && text.length() - dot <= 10 ? text.substring (dot) : juce::String();
    const auto stem = cutToBytes (text.dropLastCharacters (extension.length()), maxBytes - (int) extension.getNumBytesAsUTF8());
    return visibleLegalName (stem) + extension;
}

juce::File SafeFileName::childOf (const juce::File& folder, const juce::String& name)
{
    if (folder == juce::File() || name.isEmpty() || name.getNumBytesAsUTF8() > 255 || visibleLegalName (name) != name)
        return {};

    // Such a name holds no separator and starts with no dot or tilde, so getChildFile takes it
    // as one name.
    const auto file = folder.getChildFile (name);
    return file.getParentDirectory() == folder && file.getFileName() == name ? file : juce::File();
}
} // namespace zarn
