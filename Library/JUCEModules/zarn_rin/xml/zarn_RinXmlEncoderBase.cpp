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

bool RinXmlEncoderBase::writeRootTo (const juce::File& target) const
{
    // Replacing a target goes through deleting it, which would remove an empty folder.
    if (root == nullptr || target.isDirectory())
        return false;

    // XmlElement::writeTo goes through a TemporaryFile and replaces the target only on success.
    return root->writeTo (target, juce::XmlElement::TextFormat());
}
} // namespace zarn
