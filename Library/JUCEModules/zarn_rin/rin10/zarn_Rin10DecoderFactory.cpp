/*
 * Creates the RIN 1.0 decoder for a file behind the common base type.
 */
namespace zarn::rin1p0
{
std::unique_ptr<RinXmlDecoderBase> createXmlDecoder (const juce::File& file)
{
    return std::make_unique<XmlDecoder> (file);
}
} // namespace zarn::rin1p0
