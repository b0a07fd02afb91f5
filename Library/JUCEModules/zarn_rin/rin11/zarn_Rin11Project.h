#pragma once

namespace zarn::rin1p1
{
/** The ProjectList: one Project with the album's title, artist, genre and identifiers. */
std::unique_ptr<juce::XmlElement> writeProjectList (const Recording& recording);

/** The Project's Comment: UPC, GRid, release version and release date of the album, as JSON. */
juce::String writeProjectComment (const Album& album);

/** Reads the first Project of the list into the album. */
void readProject (const XmlNode& projectList, Album& album);

/** Applies the Project's Comment to the album. */
void readProjectComment (const juce::String& json, Album& album);

/** The EquipmentList: one Equipment (I0, I1, ...) per item. */
std::unique_ptr<juce::XmlElement> writeEquipmentList (const juce::Array<Equipment>& equipment);

/** One new item per Equipment of the list, in document order. */
juce::Array<Equipment> readEquipmentList (const XmlNode& equipmentList);

/** The FileList: F1 for the original source format and F2 for the final mix format, each only
    when any of its three values is set. */
std::unique_ptr<juce::XmlElement> writeFileList (const Recording& recording);

/** One File element, or nullptr when format, bit depth and sample rate are all empty. */
std::unique_ptr<juce::XmlElement> writeFile (const juce::String& reference, const juce::String& format,
                                             const juce::String& bitDepth, const juce::String& sampleRate,
                                             const juce::String& comment);

/** Applies each File of the list to the source or mix format fields of the recording. */
void readFileList (const XmlNode& fileList, Recording& recording);
/** Adds the bit depths and sample rates of a file without format to the recording's comment
    (a File's BitDepth and SamplingRate need a FileType). */
void writeFileDetailsWithoutType (juce::var& comment, const Recording& recording);

/** Reads back what writeFileDetailsWithoutType wrote. */
void readFileDetailsWithoutType (const juce::var& comment, Recording& recording);
} // namespace zarn::rin1p1
