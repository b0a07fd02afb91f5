/*
 * Keeps the document for derived writers and builds the schema location by inserting the version
 * text unchecked.
 */
namespace zarn
{
RinXmlEncoderBase::RinXmlEncoderBase (const Rin& rinToWrite)
    : rin (rinToWrite)
{
}

RinXmlEncoderBase::~RinXmlEncoderBase() = default;

juce::String RinXmlEncoderBase::getSchemaLocation (const juce::String& version)
{
    return "http://service.ddex.net/xml/rin/" + version + "/full-recording-information-notification.xsd";
}
} // namespace zarn
