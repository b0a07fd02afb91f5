namespace zarn
{
RinXmlDecoderBase::RinXmlDecoderBase (const juce::File& file)
{
    juce::MemoryBlock data;

    if (! file.existsAsFile() || ! file.loadFileAsData (data))
        return;

    auto* bytes = static_cast<const char*> (data.getData());
    auto size = (int) data.getSize();

    // A RIN file is UTF-8. Other bytes make no well-formed document, and JUCE's parser can
    // loop on them for a very long time, so such a file is not parsed at all.
    if (size >= 3 && juce::CharPointer_UTF8::isByteOrderMark (bytes))
    {
        bytes += 3;
        size -= 3;
    }

    if (juce::CharPointer_UTF8::isValidString (bytes, size))
        root = parseText (juce::String::fromUTF8 (bytes, size));
}

RinXmlDecoderBase::~RinXmlDecoderBase() = default;

namespace
{
    // Processing instructions (the XML declaration among them) carry nothing a RIN document
    // needs, and JUCE's parser loops for ever on one that is followed by text inside an element.
    juce::String withoutProcessingInstructions (const juce::String& text)
    {
        // The markers are ASCII, so the UTF-8 bytes can be searched directly.
        const std::string_view bytes (text.toRawUTF8(), text.getCharPointer().sizeInBytes() - 1);
        auto start = bytes.find ("<?");

        if (start == std::string_view::npos)
            return text;

        std::string result;
        result.reserve (bytes.size());
        size_t position = 0;

        for (; start != std::string_view::npos; start = bytes.find ("<?", position))
        {
            result.append (bytes.substr (position, start - position));
            const auto end = bytes.find ("?>", start + 2);

            if (end == std::string_view::npos)
                return juce::String::fromUTF8 (result.data(), (int) result.size());

            position = end + 2;
        }

        result.append (bytes.substr (position));
        return juce::String::fromUTF8 (result.data(), (int) result.size());
    }
} // namespace

std::unique_ptr<juce::XmlElement> RinXmlDecoderBase::parseText (const juce::String& text)
{
    return XmlText::parse (withoutProcessingInstructions (text));
}

bool RinXmlDecoderBase::isCreatedByUs() const
{
    auto* partyId = ValueTreeHelpers::getChildByPath (root.get(), "PartyList/Party/PartyId");

    if (partyId == nullptr)
        return false;

    for (auto* child : partyId->getChildIterator())
        if (child->hasAttribute ("Namespace") && child->getStringAttribute ("Namespace") == juce::String (ownDdexPartyId))
            return true;

    return false;
}
} // namespace zarn
