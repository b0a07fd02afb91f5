#pragma once

namespace zarn::rin1p1
{
/**
    Writes a document as RIN 1.1. Writing numbers the party references (reference_id) of the
    caller's non-studio participants; nothing else of the document changes.
*/
class XmlEncoder : public RinXmlEncoderBase
{
public:
    /** Builds the root element and its attributes; an empty creator name writes "OrvaneVellomar". */
    XmlEncoder (const Rin& rinToWrite, juce::String creatorName);

    /** Builds the sections under the root; the target only gives the file name in the header. */
    void writeBody (const juce::File& target);

    /** Appends a built section to the root when it has at least one child; otherwise drops it. */
    void addElement (std::unique_ptr<juce::XmlElement> section);

    /** writeBody, then the root written to the target (atomically); fails with a message when
        the file was not written. */
    juce::Result encode (const juce::File& target) override;

private:
    juce::String creator;
};

/** The FileHeader: a new file id, the file's name, the time, the system and the creator. */
std::unique_ptr<juce::XmlElement> writeFileHeader (const juce::File& target, const juce::String& creatorName);

/** The top-level Comment ({"notification_type": ...}), or nullptr when the type is empty. */
std::unique_ptr<juce::XmlElement> writeComment (const Recording& recording);

/** Sets the recording's notification_type from the top-level Comment. */
void readComment (const XmlNode& comment, Recording& recording);
} // namespace zarn::rin1p1
