namespace zarn::rin1p1
{
namespace
{
    using namespace ValueTreeHelpers;

    const juce::String originalSourceFormat = "OriginalSourceFormat";
    const juce::String finalMixFormat = "FinalMixFormat";

    // The type of an equipment item read from a file; the editors know only the name.
    const juce::Identifier equipmentType ("equipment_type");
} // namespace

void writeProjectList (XmlStreamWriter& xml, const Recording& recording)
{
    xml.openElement ("ProjectList");
    xml.openElement ("Project");
    auto& album = recording.albumRef.album;

    if (album.project_id.get().isNotEmpty())
    {
        xml.openElement ("ProjectId");
        xml.openElement ("ProprietaryId");
        xml.attribute ("Namespace", projectIdNamespace());
        xml.text (album.project_id.get());
        xml.closeElement();
        xml.closeElement();
    }

    xml.textElement ("ProjectReference", "J1");
    const auto albumArtist = album.artist_name.get();
    xml.textElement ("ProjectArtist", albumArtist.isNotEmpty() ? albumArtist : recording.artist_name.get());
    xml.textElement ("ProjectName", album.album_title.get());
    xml.openElement ("Genre");
    xml.textElement ("GenreText", album.genre.get());
    xml.closeElement();
    xml.textElement ("ProjectLabelReference", "P-00002");
    xml.textElement ("Comment", writeProjectComment (album));
    xml.closeElement();
    xml.closeElement();
}

juce::String writeProjectComment (const Album& album)
{
    auto comment = EmbeddedJson::createObject();
    EmbeddedJson::set (comment, "upc", album.upc_ean.get());
    EmbeddedJson::set (comment, "grid", album.grid.get());
    EmbeddedJson::set (comment, "release_version", album.version.get());
    EmbeddedJson::set (comment, "release_date", RinText::normaliseDate (album.release_date.get()));
    return EmbeddedJson::toText (comment);
}

void readProject (const XmlNode& projectList, Album& album)
{
    auto* project = getChildByPath (&projectList, "Project");

    if (project == nullptr)
        return;

    if (auto* id = getChildByPath (project, "ProjectId/ProprietaryId"))
        if (id->getStringAttribute ("Namespace") == projectIdNamespace())
            album.project_id = id->getAllSubText();

    album.artist_name = getChildText (project, "ProjectArtist");
    album.album_title = getChildText (project, "ProjectName");
    album.genre = getTextByPath (project, "Genre/GenreText");
    readProjectComment (getChildText (project, "Comment"), album);
}

void readProjectComment (const juce::String& json, Album& album)
{
    auto comment = EmbeddedJson::parseObject (json);
    album.upc_ean = EmbeddedJson::getText (comment, "upc");
    album.grid = EmbeddedJson::getText (comment, "grid");
    album.version = EmbeddedJson::getText (comment, "release_version");

    const auto releaseDate = EmbeddedJson::getText (comment, "release_date");

    if (releaseDate.isNotEmpty())
        album.release_date = RinText::normaliseDate (releaseDate);
}

void writeEquipmentList (XmlStreamWriter& xml, const juce::ValueTree& equipmentList)
{
    if (equipmentList.getNumChildren() == 0)
        return;

    xml.openElement ("EquipmentList");
    int index = 0;

    for (const auto& item : equipmentList)
    {
        xml.openElement ("Equipment");
        xml.textElement ("EquipmentReference", "I" + juce::String (index++));
        const auto type = item[equipmentType].toString();
        xml.textElement ("EquipmentType", type.isNotEmpty() ? type : juce::String ("Software"));
        xml.textElement ("EquipmentName", item[IDs::name].toString());
        xml.closeElement();
    }

    xml.closeElement();
}

juce::Array<Equipment> readEquipmentList (const XmlNode& equipmentList)
{
    juce::Array<Equipment> equipment;

    for (auto* element : equipmentList.getChildIterator())
    {
        if (! element->hasTagName ("Equipment"))
            continue;

        Equipment item (Equipment::createTree(), nullptr);
        item.name = getChildText (element, "EquipmentName");
        const auto type = getChildText (element, "EquipmentType");

        if (type.isNotEmpty() && type != "Software")
            item.tree.setProperty (equipmentType, type, nullptr);
        equipment.add (item);
    }

    return equipment;
}

namespace
{
    // BitDepth and SamplingRate need a FileType; without a format they go into the recording's
    // comment (writeFileDetailsWithoutType).
    void writeFile (XmlStreamWriter& xml, const char* reference, const juce::String& format, const juce::String& bitDepth,
                    const juce::String& sampleRate, const juce::String& comment)
    {
        if (format.isEmpty())
            return;

        xml.openElement ("File");
        xml.textElement ("FileReference", reference);
        xml.textElement ("FileType", SourceFormats::toRinFileType (format));

        if (bitDepth.isNotEmpty())
            xml.textElement ("BitDepth", bitDepth.upToFirstOccurrenceOf ("-", false, false));

        if (sampleRate.isNotEmpty())
            xml.textElement ("SamplingRate", sampleRate.upToFirstOccurrenceOf ("k", false, false));

        xml.textElement ("Comment", comment);
        xml.closeElement();
    }
} // namespace

void writeFileList (XmlStreamWriter& xml, const Recording& recording)
{
    if (recording.source_format.get().isEmpty() && recording.mix_format.get().isEmpty())
        return;

    xml.openElement ("FileList");
    writeFile (xml, "F1", recording.source_format.get(), recording.source_bitdepth.get(), recording.source_samplerate.get(),
               originalSourceFormat);
    writeFile (xml, "F2", recording.mix_format.get(), recording.mix_bitdepth.get(), recording.mix_samplerate.get(), finalMixFormat);
    xml.closeElement();
}

void writeFileDetailsWithoutType (juce::var& comment, const Recording& recording)
{
    if (recording.source_format.get().isEmpty())
    {
        if (recording.source_bitdepth.get().isNotEmpty())
            EmbeddedJson::set (comment, "source_bitdepth", recording.source_bitdepth.get());

        if (recording.source_samplerate.get().isNotEmpty())
            EmbeddedJson::set (comment, "source_samplerate", recording.source_samplerate.get());
    }

    if (recording.mix_format.get().isEmpty())
    {
        if (recording.mix_bitdepth.get().isNotEmpty())
            EmbeddedJson::set (comment, "mix_bitdepth", recording.mix_bitdepth.get());

        if (recording.mix_samplerate.get().isNotEmpty())
            EmbeddedJson::set (comment, "mix_samplerate", recording.mix_samplerate.get());
    }
}

void readFileDetailsWithoutType (const juce::var& comment, Recording& recording)
{
    for (auto [name, value] : { std::pair<const char*, juce::CachedValue<juce::String>*> { "source_bitdepth", &recording.source_bitdepth },
                                { "source_samplerate", &recording.source_samplerate },
                                { "mix_bitdepth", &recording.mix_bitdepth },
                                { "mix_samplerate", &recording.mix_samplerate } })
    {
        const auto text = EmbeddedJson::getText (comment, name);

        if (text.isNotEmpty())
            *value = text;
    }
}

void readFileList (const XmlNode& fileList, Recording& recording)
{
    for (auto* file : fileList.getChildIterator())
    {
        if (! file->hasTagName ("File"))
            continue;

        const auto comment = getChildText (file, "Comment");
        const bool isSource = comment == originalSourceFormat;

        if (! isSource && comment != finalMixFormat)
            continue;

        const auto format = SourceFormats::fromRinFileType (getChildText (file, "FileType"));
        const auto bitDepth = getChildText (file, "BitDepth");
        const auto sampleRate = getChildText (file, "SamplingRate");
        const auto bitDepthText = bitDepth.isEmpty() ? juce::String() : bitDepth + "-bit";
        const auto sampleRateText = sampleRate.isEmpty() ? juce::String()
                                                         : sampleRate + (format == SourceFormats::pcmWav ? "k" : "");

        (isSource ? recording.source_format : recording.mix_format) = format;
        (isSource ? recording.source_bitdepth : recording.mix_bitdepth) = bitDepthText;
        (isSource ? recording.source_samplerate : recording.mix_samplerate) = sampleRateText;
    }
}
} // namespace zarn::rin1p1
