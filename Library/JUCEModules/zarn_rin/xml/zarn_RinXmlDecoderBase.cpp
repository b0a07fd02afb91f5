namespace zarn
{
RinXmlDecoderBase::RinXmlDecoderBase (const juce::File& file)
{
    LargeBuffer text;

    if (RinDocumentReader::readDocument (file, text).wasOk())
    {
        document.parse (std::move (text));
        root = document.getRoot();
    }
}

RinXmlDecoderBase::RinXmlDecoderBase (XmlTree parsedDocument) : document (std::move (parsedDocument)), root (document.getRoot()) {}

RinXmlDecoderBase::~RinXmlDecoderBase() = default;

XmlTree RinXmlDecoderBase::parseText (const juce::String& text)
{
    XmlTree parsed;
    parsed.parse (text);
    return parsed;
}

void RinXmlDecoderBase::releaseDocument()
{
    root = nullptr;
    document.clear();
}

bool RinXmlDecoderBase::isCreatedByUs() const
{
    auto* partyId = getChildByPath (root, "PartyList/Party/PartyId");

    if (partyId == nullptr)
        return false;

    for (auto* child : partyId->getChildIterator())
        if (child->hasAttribute ("Namespace") && child->getStringAttribute ("Namespace") == juce::String (ownDdexPartyId))
            return true;

    return false;
}
} // namespace zarn
