#pragma once

namespace zarn::rin1p1
{
/** Writes the ProjectList: one Project with the album's title, artist, genre and identifiers. */
void writeProjectList (XmlStreamWriter& xml, const Recording& recording);

/** The Project's Comment: UPC, GRid, release version, release date and (when it has some) the
    notes of the album, as JSON. */
juce::String writeProjectComment (const Album& album);

/** Reads the first Project of the list into the album. */
void readProject (const XmlNode& projectList, Album& album);

/** Applies the Project's Comment to the album. */
void readProjectComment (const juce::String& json, Album& album);

/** Writes the EquipmentList: one Equipment (I0, I1, ...) per item of the list tree; nothing
    when the list is empty. */
void writeEquipmentList (XmlStreamWriter& xml, const juce::ValueTree& equipmentList);

/** One new item per Equipment of the list, in document order. */
juce::Array<Equipment> readEquipmentList (const XmlNode& equipmentList);

/** Writes the FileList: F1 for the original source format and F2 for the final mix format,
    each only when its format is set (its bit depth and sample rate need it); nothing when
    neither is. */
void writeFileList (XmlStreamWriter& xml, const Recording& recording);

/** Applies the first File of the original source and the first of the final mix to the format
    fields of the recording; every other File is named through noteNotKept. */
void readFileList (const XmlNode& fileList, Recording& recording, const std::function<void (const juce::String&)>& noteNotKept);

/** Adds the bit depths and sample rates of a file without format to the recording's comment
    (a File's BitDepth and SamplingRate need a FileType). */
void writeFileDetailsWithoutType (juce::var& comment, const Recording& recording);

/** Reads back what writeFileDetailsWithoutType wrote. */
void readFileDetailsWithoutType (const juce::var& comment, Recording& recording);
} // namespace zarn::rin1p1
