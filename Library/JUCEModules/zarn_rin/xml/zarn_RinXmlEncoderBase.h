#pragma once

namespace zarn
{
/**
    Base of the RIN writers: the document to write (a copy that shares the caller's trees).
    Writers write through AtomicFileWriter, so a failed write leaves the old file whole.
*/
class RinXmlEncoderBase
{
public:
    explicit RinXmlEncoderBase (const Rin& rinToWrite);
    virtual ~RinXmlEncoderBase();

    /** Writes the document to the file; fails with a message when the file was not written. */
    virtual juce::Result encode (const juce::File& target) = 0;

    /** DDEX's location of the full RIN schema of the version ("11"). */
    static juce::String getSchemaLocation (const juce::String& version);

    /** The tag of the root element. */
    static constexpr const char* rootTag = "rin:RecordingInformationNotification";

protected:
    /** The mode of a newly created document, less the umask; an existing one keeps its own. */
    static constexpr int newDocumentMode = 0666;

    Rin rin;

private:
    JUCE_DECLARE_NON_COPYABLE (RinXmlEncoderBase)
};
} // namespace zarn
