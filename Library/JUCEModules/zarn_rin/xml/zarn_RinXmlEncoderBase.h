#pragma once

namespace zarn
{
/**
    Base of the RIN writers: the root element "rin:RecordingInformationNotification" and the
    document to write (a copy that shares the caller's trees).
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

    /** Replaces every character that XML 1.0 does not allow (even as a character reference),
        such as the vertical tab a word processor pastes, by a space, in the texts and attribute
        values of the element and all below it. */
    static void replaceForbiddenCharacters (juce::XmlElement& element);

    /** The root element built so far. */
    const juce::XmlElement* getRoot() const noexcept { return root.get(); }

protected:
    /** The mode of a newly created document, less the umask; an existing one keeps its own. */
    static constexpr int newDocumentMode = 0666;

    /** Writes the root element to the target through a temporary file beside it
        (AtomicFileWriter), so a failed write leaves the old file whole. */
    juce::Result writeRootTo (const juce::File& target);

    std::unique_ptr<juce::XmlElement> root;
    Rin rin;

private:
    JUCE_DECLARE_NON_COPYABLE (RinXmlEncoderBase)
};
} // namespace zarn
