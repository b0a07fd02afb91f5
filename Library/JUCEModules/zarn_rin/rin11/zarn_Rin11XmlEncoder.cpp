namespace zarn::rin1p1
{
using namespace ValueTreeHelpers;

XmlEncoder::XmlEncoder (const Rin& rinToWrite, juce::String creatorName)
    : RinXmlEncoderBase (rinToWrite), creator (std::move (creatorName))
{
    const juce::String rinNamespace = "http://ddex.net/xml/f-rin/11";
    root->setAttribute ("xmlns:rin", rinNamespace);
    root->setAttribute ("xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance");
    root->setAttribute ("xsi:schemaLocation", rinNamespace + " " + getSchemaLocation ("11"));
    root->setAttribute ("SchemaVersionId", "rin/11");
    root->setAttribute ("LanguageAndScriptCode", "en");
}

void XmlEncoder::writeBody (const juce::File& target)
{
    auto participants = rin.getParticipants();
    auto equipment = rin.getEquipment();
    auto& recording = rin.recording;

    addElement (writeFileHeader (target, creator));

    if (auto comment = writeComment (recording))
        root->addChildElement (comment.release());

    addElement (writePartyList (recording, participants));
    addElement (writeMusicalWorkList (recording, participants));
    addElement (writeResourceList (recording, participants));
    addElement (writeProjectList (recording));
    addElement (writeSessionList (participants));
    addElement (writeEquipmentList (equipment));
    addElement (writeFileList (recording));
}

void XmlEncoder::addElement (std::unique_ptr<juce::XmlElement> section)
{
    if (section != nullptr && section->getNumChildElements() > 0)
        root->addChildElement (section.release());
}

juce::Result XmlEncoder::encode (const juce::File& target)
{
    writeBody (target);
    return writeRootTo (target);
}

std::unique_ptr<juce::XmlElement> writeFileHeader (const juce::File& target, const juce::String& creatorName)
{
    auto header = std::make_unique<juce::XmlElement> ("FileHeader");
    addChildWithText (*header, "FileId", juce::Uuid().toDashedString());
    addChildWithText (*header, "FileName", target.getFileName());
    addChildWithText (*header, "FileCreatedDateTime", juce::Time::getCurrentTime().toISO8601 (true));
    addChildWithText (*header, "SystemType", SystemInfo::getOperatingSystemName());
    addChildWithText (*header, "Version", SystemInfo::getOperatingSystemVersionText());
    addTextByPath (header.get(), "FileCreator/PartyName/FullName", creatorName.isNotEmpty() ? creatorName : "OrvaneVellomar");
    return header;
}

std::unique_ptr<juce::XmlElement> writeComment (const Recording& recording)
{
    const auto type = recording.notification_type.get();

    if (type.isEmpty())
        return nullptr;

    auto json = EmbeddedJson::createObject();
    EmbeddedJson::set (json, "notification_type", type);

    auto comment = std::make_unique<juce::XmlElement> ("Comment");
    comment->addTextElement (EmbeddedJson::toText (json));
    return comment;
}

void readComment (const XmlNode& comment, Recording& recording)
{
    recording.notification_type = EmbeddedJson::getText (EmbeddedJson::parseObject (comment.getAllSubText()), "notification_type");
}
} // namespace zarn::rin1p1
