/*
 * Moves a recording's album, equipment and source and mix formats into XML lists and back into the
 * model. The writers stream elements in a fixed order, while the readers look children up by name
 * and set the model's fields. What the elements can't carry travels as JSON: further album details
 * in the Project's Comment, and bit depths or sample rates that a File would alter in the
 * recording's comment. To find those, the writer runs a text through the conversions the reader
 * uses and compares the result, so the two directions have to change together.
 */
namespace zarn::rin1p1
{
namespace
{
using namespace ValueTreeHelpers;

// readFileList tells the two Files apart by comparing their Comment with these texts exactly, so
// files already written would lose their formats if either text changed.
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
    // An album without an artist is written with the recording's artist, which readProject then
    // gives to the album.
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

    // The album's notes only when there are some: files without them stay as they were.
    if (album.notes.get().isNotEmpty())
        EmbeddedJson::set (comment, "notes", album.notes.get());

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

    // Artist and title are assigned whatever the album held before; the genre below only fills a
    // gap.
    album.artist_name = getChildText (project, "ProjectArtist");
    album.album_title = getChildText (project, "ProjectName");
    // The sound recording's sub-genre, when it gave one, is the album's genre: ours write the
    // same in both, others a main genre here ("Pop" for "Indie Pop").
    if (album.genre.get().isEmpty())
        album.genre = getTextByPath (project, "Genre/GenreText");
    readProjectComment (getChildText (project, "Comment"), album);
}

void readProjectComment (const juce::String& json, Album& album)
{
    auto comment = EmbeddedJson::parseObject (json);

    // Text that is no JSON object, such as another tool's remark, goes to the notes. The method
    // doesn't return here, so the fields below are still assigned.
    if (! comment.isObject())
        appendNote (album.notes, json);

    album.upc_ean = EmbeddedJson::getText (comment, "upc");
    album.grid = EmbeddedJson::getText (comment, "grid");
    album.version = EmbeddedJson::getText (comment, "release_version");

    // Notes are replaced only when the comment has some; otherwise the text just appended above,
    // or notes set earlier, would be wiped.
    if (const auto notes = EmbeddedJson::getText (comment, "notes"); notes.isNotEmpty())
        album.notes = notes;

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
        // An item without a type is written as "Software", and readEquipmentList skips that value
        // again, so reading the default back adds no property to the item.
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
// The numbers a File's BitDepth and SamplingRate carry for the texts ("24-bit", "44.1k");
// empty when the text holds no number of the schema's form.
juce::String bitDepthNumber (const juce::String& bitDepth)
{
    // Takes the part before the first dash, or the whole text when there is none: "24-bit" and
    // "24" both give "24", while "24 bit" is no integer and gives an empty text.
    const auto number = bitDepth.upToFirstOccurrenceOf ("-", false, false);
    return isSchemaInteger (number) ? number : juce::String();
}

juce::String sampleRateNumber (const juce::String& sampleRate)
{
    // The search for "k" minds the case: "44.1k" gives "44.1" and "48000" stays whole, but "44.1K"
    // is no decimal and gives an empty text.
    const auto number = sampleRate.upToFirstOccurrenceOf ("k", false, false);
    return isSchemaDecimal (number) ? number : juce::String();
}

// The texts the reader makes of a File's numbers.
juce::String bitDepthText (const juce::String& number)
{
    return number.isEmpty() ? juce::String() : number + "-bit";
}

juce::String sampleRateText (const juce::String& number, const juce::String& format)
{
    // Only PCM wave gets the "k" back: "44.1" becomes "44.1k" there and stays "44.1" for other
    // formats.
    return number.isEmpty() ? juce::String() : number + (format == SourceFormats::pcmWav ? "k" : "");
}

// True when the File written for the format would not give the texts back as they are.
bool fileChangesText (const juce::String& format, const juce::String& text, bool isBitDepth)
{
    // Without a format writeFile writes no File at all, so a text that is there would be lost.
    if (format.isEmpty())
        return text.isNotEmpty();

    // The format goes to a file type and back because the reader sees only the file type, and the
    // format it makes of that decides on the "k".
    const auto readFormat = SourceFormats::fromRinFileType (SourceFormats::toRinFileType (format));
    const auto readBack = isBitDepth ? bitDepthText (bitDepthNumber (text)) : sampleRateText (sampleRateNumber (text), readFormat);
    return readBack != text;
}

// BitDepth and SamplingRate need a FileType and a number; texts they can't carry go into the
// recording's comment (writeFileDetailsWithoutType).
void writeFile (XmlStreamWriter& xml, const char* reference, const juce::String& format, const juce::String& bitDepth,
                const juce::String& sampleRate, const juce::String& comment)
{
    if (format.isEmpty())
        return;

    xml.openElement ("File");
    xml.textElement ("FileReference", reference);
    xml.textElement ("FileType", SourceFormats::toRinFileType (format));

    if (const auto number = bitDepthNumber (bitDepth); number.isNotEmpty())
        xml.textElement ("BitDepth", number);

    if (const auto number = sampleRateNumber (sampleRate); number.isNotEmpty())
        xml.textElement ("SamplingRate", number);

    // Has to be one of the two constants at the top, or readFileList passes the File over.
    xml.textElement ("Comment", comment);
    xml.closeElement();
}
} // namespace

void writeFileList (XmlStreamWriter& xml, const Recording& recording)
{
    if (recording.source_format.get().isEmpty() && recording.mix_format.get().isEmpty())
        return;

    xml.openElement ("FileList");
    // The references are tied to the kind of file, not counted: a recording with only a mix format
    // has an F2 and no F1.
    writeFile (xml, "F1", recording.source_format.get(), recording.source_bitdepth.get(), recording.source_samplerate.get(),
               originalSourceFormat);
    writeFile (xml, "F2", recording.mix_format.get(), recording.mix_bitdepth.get(), recording.mix_samplerate.get(), finalMixFormat);
    xml.closeElement();
}

void writeFileDetailsWithoutType (juce::var& comment, const Recording& recording)
{
    for (auto [name, format, value, isBitDepth] :
         { std::tuple<const char*, const juce::CachedValue<juce::String>*, const juce::CachedValue<juce::String>*, bool> {
               "source_bitdepth", &recording.source_format, &recording.source_bitdepth, true },
           { "source_samplerate", &recording.source_format, &recording.source_samplerate, false },
           { "mix_bitdepth", &recording.mix_format, &recording.mix_bitdepth, true },
           { "mix_samplerate", &recording.mix_format, &recording.mix_samplerate, false } })
    {
        // A bit depth of "24-bit" with a format set reads back as itself and adds nothing, while
        // "24" would come back as "24-bit" and is therefore stored. An empty text is never stored,
        // as it reads back empty.
        if (fileChangesText (format->get(), value->get(), isBitDepth))
            EmbeddedJson::set (comment, name, value->get());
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

        // The comment's exact text wins whichever method runs first: set before readFileList, it
        // keeps that method from filling the field; set after, it replaces the text made there.
        if (text.isNotEmpty())
            *value = text;
    }
}

void readFileList (const XmlNode& fileList, Recording& recording, const std::function<void (const juce::String&)>& noteNotKept)
{
    // Each flag is set at the first File of its kind through std::exchange, which returns the
    // earlier state. A second File is therefore skipped even when the first had no bit depth or
    // sample rate, and details of two Files don't mix.
    bool sourceRead = false, mixRead = false;

    for (auto* file : fileList.getChildIterator())
    {
        if (! file->hasTagName ("File"))
            continue;

        const auto comment = getChildText (file, "Comment");
        const bool isSource = comment == originalSourceFormat;

        // Such a File is skipped before it touches the flags, so it can't take the place of the
        // real source or mix.
        if (! isSource && comment != finalMixFormat)
        {
            noteNotKept ("A File that is neither the original source nor the final mix is not read");
            continue;
        }

        // One File gives each format, not parts of several.
        if (std::exchange (isSource ? sourceRead : mixRead, true))
        {
            noteNotKept (isSource ? "Only the first File of the original source is read" : "Only the first File of the final mix is read");
            continue;
        }

        // The format has to be known before the sample rate below, whose text depends on it.
        const auto format = SourceFormats::fromRinFileType (getChildText (file, "FileType"));
        (isSource ? recording.source_format : recording.mix_format) = format;

        // The texts the recording's comment gave exactly stay.
        auto& bitDepth = isSource ? recording.source_bitdepth : recording.mix_bitdepth;
        auto& sampleRate = isSource ? recording.source_samplerate : recording.mix_samplerate;

        if (bitDepth.get().isEmpty())
            bitDepth = bitDepthText (getChildText (file, "BitDepth"));

        if (sampleRate.get().isEmpty())
            sampleRate = sampleRateText (getChildText (file, "SamplingRate"), format);
    }
}
} // namespace zarn::rin1p1
