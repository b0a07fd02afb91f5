/*
 * Returns a null decoder whatever the file, so callers must check.
 */
namespace zarn::rin1p0
{
std::unique_ptr<RinXmlDecoderBase> createXmlDecoder (const juce::File&)
{
    return nullptr;
}
} // namespace zarn::rin1p0
