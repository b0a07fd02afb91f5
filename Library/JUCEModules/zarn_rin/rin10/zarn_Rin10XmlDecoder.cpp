namespace zarn::rin1p0
{
namespace
{
    // Comments of this format are flat objects; anything nested far deeper is refused before
    // the recursive JSON parser sees it.
    constexpr int maxCommentNesting = 32;

    bool nestsTooDeep (const juce::String& text)
    {
        int depth = 0;
        bool inString = false;

        for (auto p = text.getCharPointer(); ! p.isEmpty(); ++p)
        {
            const auto c = *p;

            if (inString)
            {
                if (c == '\\')
                {
                    if ((++p).isEmpty())
                        break;
                }
                else if (c == '"')
                {
                    inString = false;
                }
            }
            else if (c == '"')
            {
                inString = true;
            }
            else if (c == '{' || c == '[')
            {
                if (++depth > maxCommentNesting)
                    return true;
            }
            else if (c == '}' || c == ']')
            {
                --depth;
            }
        }

        return false;
    }
} // namespace

juce::Array<const juce::XmlElement*> getChildElements (const juce::XmlElement* parent)
{
    juce::Array<const juce::XmlElement*> children;

    if (parent != nullptr)
        for (auto* child : parent->getChildIterator())
            if (! child->isTextElement())
                children.add (child);

    return children;
}

const juce::XmlElement* getNextSiblingElement (const juce::XmlElement& element)
{
    auto* next = element.getNextElement();

    while (next != nullptr && next->isTextElement())
        next = next->getNextElement();

    return next;
}

juce::var parseCommentObject (const juce::String& text)
{
    if (nestsTooDeep (text))
        return {};

    juce::var parsed;

    if (juce::JSON::parse (text, parsed).wasOk() && parsed.getDynamicObject() != nullptr)
        return parsed;

    return {};
}

juce::String getCommentText (const juce::var& comment, const juce::String& name)
{
    if (auto* object = comment.getDynamicObject())
    {
        const auto& value = object->getProperty (name);

        if (value.isString() || value.isInt() || value.isInt64() || value.isDouble())
            return value.toString();
    }

    return {};
}

XmlDecoder::XmlDecoder (const juce::File& file) : RinXmlDecoderBase (file)
{
    if (root != nullptr)
        topLevelComment = parseCommentObject (ValueTreeHelpers::getTextByPath (root.get(), "Comment"));
}

juce::String XmlDecoder::getCommentMember (const juce::String& name) const
{
    return getCommentText (topLevelComment, name);
}

juce::String XmlDecoder::getText (const juce::String& path) const
{
    return ValueTreeHelpers::getTextByPath (root.get(), path);
}

Rin XmlDecoder::decode()
{
    Rin rin;

    if (root == nullptr)
        return rin;

    const auto recording = readSoundRecording (*this);
    rin.recording.copyPropertiesFrom (recording);

    rin.setParticipants (readParties (*this));
    rin.setEquipment (readEquipment (*this));
    return rin;
}
} // namespace zarn::rin1p0
