/*
 * Decodes a RIN 1.0 document and provides the XML and comment helpers its readers share. Both
 * constructors parse the top-level comment once, so getCommentMember can answer from the stored
 * object while decode runs. decode checks the party count, then reads the recording, the
 * participants and the equipment into a new document.
 */
namespace zarn::rin1p0
{
namespace
{
// Comments of this format are flat objects; anything nested far deeper is refused before
// the recursive JSON parser sees it.
constexpr int maxCommentNesting = 32;
} // namespace

// A null parent gives an empty list, so callers can pass on the result of a path lookup unchecked.
// The pointers belong to the XML tree and last only as long as it does.
juce::Array<const XmlNode*> getChildElements (const XmlNode* parent)
{
    juce::Array<const XmlNode*> children;

    if (parent != nullptr)
        for (auto* child : parent->getChildIterator())
            if (! child->isTextElement())
                children.add (child);

    return children;
}

const XmlNode* getNextSiblingElement (const XmlNode& element)
{
    auto* next = element.getNextElement();

    while (next != nullptr && next->isTextElement())
        next = next->getNextElement();

    return next;
}

juce::var parseCommentObject (const juce::String& text)
{
    juce::var parsed;

    // Valid JSON that is not an object, such as an array or a number, is refused as well.
    if (JsonText::parse (text, parsed, maxCommentNesting).wasOk() && parsed.getDynamicObject() != nullptr)
        return parsed;

    return {};
}

juce::String getCommentText (const juce::var& comment, const juce::String& name)
{
    if (auto* object = comment.getDynamicObject())
    {
        const auto& value = object->getProperty (name);

        // Numbers are returned as text, so 7 gives "7"; booleans, arrays and nested objects give
        // empty text.
        if (value.isString() || value.isInt() || value.isInt64() || value.isDouble())
            return value.toString();
    }

    return {};
}

XmlDecoder::XmlDecoder (const juce::File& file) : RinXmlDecoderBase (file)
{
    readTopLevelComment();
}

XmlDecoder::XmlDecoder (XmlTree parsedDocument) : RinXmlDecoderBase (std::move (parsedDocument))
{
    readTopLevelComment();
}

void XmlDecoder::readTopLevelComment()
{
    if (root != nullptr)
        topLevelComment = parseCommentObject (getTextByPath (root, "Comment"));
}

juce::String XmlDecoder::getCommentMember (const juce::String& name) const
{
    return getCommentText (topLevelComment, name);
}

juce::String XmlDecoder::getText (const juce::String& path) const
{
    return getTextByPath (root, path);
}

Rin XmlDecoder::decode()
{
    Rin rin;

    // Counting comes before any participant is built, so a document over the limit costs little
    // and yields an empty Rin, as one without a root does.
    if (root == nullptr || exceedsMaxParticipants (countPartyParticipants (*this)))
        return rin;

    const auto recording = readSoundRecording (*this);
    rin.recording.copyPropertiesFrom (recording);

    rin.setParticipants (readParties (*this));
    rin.setEquipment (readEquipment (*this));
    return rin;
}
} // namespace zarn::rin1p0
