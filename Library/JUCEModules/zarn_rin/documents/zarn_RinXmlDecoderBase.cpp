namespace zarn
{
RinXmlDecoderBase::RinXmlDecoderBase (const juce::File& file)
{
    if (file.existsAsFile())
        root = parseText (file.loadFileAsString());
}

RinXmlDecoderBase::~RinXmlDecoderBase() = default;

std::unique_ptr<juce::XmlElement> RinXmlDecoderBase::parseText (const juce::String& text)
{
    // An XmlDocument made from a text has no input source, so it cannot open an external DTD
    // or entity; the text of the file alone is parsed.
    juce::XmlDocument document (text);
    return document.getDocumentElement();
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
