namespace zarn
{
RinXmlEncoderBase::RinXmlEncoderBase (const Rin& rinToWrite)
    : root (std::make_unique<juce::XmlElement> ("rin:RecordingInformationNotification")),
      rin (rinToWrite)
{
}

RinXmlEncoderBase::~RinXmlEncoderBase() = default;

juce::String RinXmlEncoderBase::getSchemaLocation (const juce::String& version)
{
    return "http://service.ddex.net/xml/rin/" + version + "/full-recording-information-notification.xsd";
}

namespace
{
    juce::String withAllowedCharacters (const juce::String& text)
    {
        auto p = text.getCharPointer();

        while (! p.isEmpty() && XmlTextWriter::isAllowedInXml (*p))
            ++p;

        if (p.isEmpty())
            return text;

        juce::String result;
        result.preallocateBytes (text.getNumBytesAsUTF8());

        for (auto c = text.getCharPointer(); ! c.isEmpty(); ++c)
            result << (XmlTextWriter::isAllowedInXml (*c) ? *c : (juce::juce_wchar) ' ');

        return result;
    }
} // namespace

void RinXmlEncoderBase::replaceForbiddenCharacters (juce::XmlElement& element)
{
    if (element.isTextElement())
    {
        const auto text = element.getText();
        const auto allowed = withAllowedCharacters (text);

        if (allowed != text)
            element.setText (allowed);

        return;
    }

    for (int i = 0; i < element.getNumAttributes(); ++i)
    {
        const auto value = element.getAttributeValue (i);
        const auto allowed = withAllowedCharacters (value);

        if (allowed != value)
            element.setAttribute (element.getAttributeName (i), allowed);
    }

    for (auto* child : element.getChildIterator())
        replaceForbiddenCharacters (*child);
}

juce::Result RinXmlEncoderBase::writeRootTo (const juce::File& target)
{
    if (root == nullptr)
        return juce::Result::fail ("Nothing to write");

    // Forbidden characters become spaces as the text is written.
    const auto text = XmlTextWriter (true).write (*root);
    return AtomicFileWriter::replace (target, text.data(), text.size(), newDocumentMode);
}
} // namespace zarn
