/*
 * Streams a document to disk as RIN 1.1 XML through a sink that counts bytes, and commits the file
 * only if the whole text stayed within the limit. The encode overload with a limit does the work:
 * it builds the participants once, has writeDocumentTo emit the sections in their fixed order,
 * sends what the XML writer still holds, then checks the size. The top-level Comment carries the
 * notification type as a small JSON object, which writeComment makes and readComment takes apart
 * again.
 */
namespace zarn::rin1p1
{
using namespace ValueTreeHelpers;

XmlEncoder::XmlEncoder (const Rin& rinToWrite, juce::String creatorName)
    : RinXmlEncoderBase (rinToWrite), creator (std::move (creatorName))
{
}

juce::Result XmlEncoder::encode (const juce::File& target)
{
    return encode (target, RinDocumentReader::maxFileSize);
}

juce::Result XmlEncoder::encode (const juce::File& target, juce::int64 maxFileSize)
{
    AtomicFileWriter::Pending file (target, newDocumentMode);
    // Built before any text is written, because the party, work, resource and session lists must
    // all draw on the same participants.
    const WrittenParticipants participants (rin);
    juce::int64 written = 0;

    // The text goes to the file as it is written, so a large document is never held whole. A
    // file that could not be opened again is not made: past the limit nothing more is written.
    const auto send = [&file, &written, maxFileSize] (const char* data, size_t numBytes) {
        // Counting goes on past the limit so that the failure message can name the full size. With
        // a limit of 100 and chunks of 60, 60 and 10, only the first is written and the message
        // reports 130.
        written += (juce::int64) numBytes;

        if (written <= maxFileSize)
            file.write (data, numBytes);
    };

    XmlStreamWriter xml (true);
    xml.sendTo (send);
    writeDocumentTo (xml, target, participants);
    // The remaining text passes through the same sink, so it is counted too; the size check below
    // is only right after this step.
    const auto rest = xml.finish();
    send (rest.data(), rest.size());

    if (written > maxFileSize)
        return juce::Result::fail ("The document was not saved: as a file it would take "
                                   + juce::File::descriptionOfSizeInBytes (written) + ", more than the "
                                   + juce::File::descriptionOfSizeInBytes (maxFileSize)
                                   + " a RIN file may have to be opened again. The file as it was is kept.");

    return file.commit();
}

void XmlEncoder::writeDocumentTo (XmlStreamWriter& xml, const juce::File& target, const WrittenParticipants& participants)
{
    // Used twice: as the namespace bound to the rin prefix, and as the first half of
    // xsi:schemaLocation, which pairs a namespace with a location, separated by a blank.
    const juce::String rinNamespace = "http://ddex.net/xml/f-rin/11";
    auto& recording = rin.recording;

    xml.openElement (rootTag);
    xml.attribute ("xmlns:rin", rinNamespace);
    xml.attribute ("xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance");
    xml.attribute ("xsi:schemaLocation", rinNamespace + " " + getSchemaLocation ("11"));
    xml.attribute ("SchemaVersionId", "rin/11");
    xml.attribute ("LanguageAndScriptCode", "en");

    writeFileHeader (xml, target, creator);
    writeComment (xml, recording);
    writePartyList (xml, recording, participants);
    writeMusicalWorkList (xml, recording, participants);
    writeResourceList (xml, recording, participants);
    writeProjectList (xml, recording);
    writeSessionList (xml, participants);
    writeEquipmentList (xml, rin.equipmentList.tree);
    writeFileList (xml, recording);
    xml.closeElement();
}

void writeFileHeader (XmlStreamWriter& xml, const juce::File& target, const juce::String& creatorName)
{
    xml.openElement ("FileHeader");
    // Each write draws a new id, so saving an unchanged document twice still gives two different
    // files.
    xml.textElement ("FileId", juce::Uuid().toDashedString());
    xml.textElement ("FileName", target.getFileName());
    xml.textElement ("FileCreatedDateTime", juce::Time::getCurrentTime().toISO8601 (true));
    xml.textElement ("SystemType", SystemInfo::getOperatingSystemName());
    xml.textElement ("Version", SystemInfo::getOperatingSystemVersionText());
    xml.openElement ("FileCreator");
    xml.openElement ("PartyName");
    xml.textElement ("FullName", creatorName.isNotEmpty() ? creatorName : "OrvaneVellomar");
    xml.closeElement();
    xml.closeElement();
    xml.closeElement();
}

void writeComment (XmlStreamWriter& xml, const Recording& recording)
{
    const auto type = recording.notification_type.get();

    if (type.isEmpty())
        return;

    auto json = EmbeddedJson::createObject();
    EmbeddedJson::set (json, "notification_type", type);
    xml.textElement ("Comment", EmbeddedJson::toText (json));
}

void readComment (const XmlNode& comment, Recording& recording)
{
    const auto text = comment.getAllSubText();
    const auto object = EmbeddedJson::parseObject (text);

    // Another tool's comment of plain text goes to the notes.
    if (! object.isObject())
        appendNote (recording.notes, text);

    // Runs for plain text as well, so the notification type is set anew whichever kind of comment
    // was read.
    recording.notification_type = EmbeddedJson::getText (object, "notification_type");
}
} // namespace zarn::rin1p1
