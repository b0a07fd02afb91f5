#pragma once

namespace zarn::rin1p1
{
/**
    Writes a document as RIN 1.1, straight from the document's trees to the file. Writing
    numbers the party references (reference_id) of the caller's non-studio participants;
    nothing else of the document changes.
*/
class XmlEncoder : public RinXmlEncoderBase
{
public:
    /** An empty creator name writes "OrvaneVellomar". */
    XmlEncoder (const Rin& rinToWrite, juce::String creatorName);

    /** Writes the document to the target (atomically), passing the text to the file as it is
        written; fails with a message when the file was not written. */
    juce::Result encode (const juce::File& target) override;

    /** As encode, but refuses (replacing nothing) a document whose file would be larger than
        maxFileSize, so no file is made that loading would refuse. */
    juce::Result encode (const juce::File& target, juce::int64 maxFileSize);

private:
    void writeDocumentTo (XmlStreamWriter& xml, const juce::File& target, const WrittenParticipants& participants);

    juce::String creator;
};

/** Writes the FileHeader: a new file id, the file's name, the time, the system and the creator. */
void writeFileHeader (XmlStreamWriter& xml, const juce::File& target, const juce::String& creatorName);

/** Writes the top-level Comment ({"notification_type": ...}), nothing when the type is empty. */
void writeComment (XmlStreamWriter& xml, const Recording& recording);

/** Sets the recording's notification_type from the top-level Comment. */
void readComment (const XmlNode& comment, Recording& recording);
} // namespace zarn::rin1p1
