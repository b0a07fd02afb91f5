namespace zarn
{
RinXmlDecoderBase::RinXmlDecoderBase (const juce::File& file)
{
    juce::String text;

    if (RinDocumentReader::readText (file, text).wasOk())
        root = parseText (text);
}

RinXmlDecoderBase::RinXmlDecoderBase (std::unique_ptr<juce::XmlElement> parsedRoot) : root (std::move (parsedRoot)) {}

RinXmlDecoderBase::~RinXmlDecoderBase() = default;

std::unique_ptr<juce::XmlElement> RinXmlDecoderBase::parseText (const juce::String& text)
{
    std::unique_ptr<juce::XmlElement> parsed;
    XmlText::parseDocument (text, parsed);
    return parsed;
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
