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

juce::Result RinXmlEncoderBase::writeRootTo (const juce::File& target) const
{
    if (root == nullptr)
        return juce::Result::fail ("Nothing to write");

    juce::MemoryOutputStream text;
    root->writeTo (text, juce::XmlElement::TextFormat());
    return AtomicFileWriter::replace (target, text.getData(), text.getDataSize(), newDocumentMode);
}
} // namespace zarn
