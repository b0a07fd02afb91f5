#pragma once

namespace zarn::rin1p1
{
/**
    Writes a document as RIN 1.1, straight from the document's trees into one text. Writing
    numbers the party references (reference_id) of the caller's non-studio participants;
    nothing else of the document changes.
*/
class XmlEncoder : public RinXmlEncoderBase
{
public:
    /** An empty creator name writes "OrvaneVellomar". */
    XmlEncoder (const Rin& rinToWrite, juce::String creatorName);

    /** The whole document as text (forbidden characters written as spaces); the target only
        gives the file name in the header. A section without content is left out. */
    std::string writeDocument (const juce::File& target);

    /** writeDocument, then the text written to the target (atomically); fails with a message
        when the file was not written. */
    juce::Result encode (const juce::File& target) override;

private:
    juce::String creator;
};

/** Writes the FileHeader: a new file id, the file's name, the time, the system and the creator. */
void writeFileHeader (XmlStreamWriter& xml, const juce::File& target, const juce::String& creatorName);

/** Writes the top-level Comment ({"notification_type": ...}), nothing when the type is empty. */
void writeComment (XmlStreamWriter& xml, const Recording& recording);

/** Sets the recording's notification_type from the top-level Comment. */
void readComment (const XmlNode& comment, Recording& recording);
} // namespace zarn::rin1p1
