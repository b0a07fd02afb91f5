/*
 * Holds one parsed document for a derived decoder, along with its notes on content it could not
 * keep. The root pointer belongs to the document, so it is valid only until releaseDocument.
 */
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

// Members are initialised in declaration order, document before root, so root is taken from the
// tree already moved in.
RinXmlDecoderBase::RinXmlDecoderBase (XmlTree parsedDocument) : document (std::move (parsedDocument)), root (document.getRoot()) {}

RinXmlDecoderBase::~RinXmlDecoderBase() = default;

XmlTree RinXmlDecoderBase::parseText (const juce::String& text)
{
    XmlTree parsed;
    parsed.parse (text);
    return parsed;
}

void RinXmlDecoderBase::noteContentNotKept (const juce::String& what)
{
    // The index maps a text to its position in contentNotKept; the size before the append is the
    // position of a new entry.
    const auto [entry, isNew] = notKeptIndex.try_emplace (what, contentNotKept.size());

    if (isNew)
        contentNotKept.emplace_back (what, 1);
    else
        ++contentNotKept[entry->second].second;
}

juce::StringArray RinXmlDecoderBase::getContentNotKept() const
{
    juce::StringArray lines;

    for (const auto& [what, count] : contentNotKept)
    {
        // With 43 kinds noted, 40 get their own line and the last reads "... and 3 other kinds of
        // content".
        if (lines.size() == maxNotKeptLines)
        {
            lines.add ("... and " + juce::String ((int) contentNotKept.size() - maxNotKeptLines) + " other kinds of content");
            break;
        }

        lines.add (count > 1 ? what + " (" + juce::String (count) + " times)" : what);
    }

    return lines;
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
