#pragma once

#include <zarn_widgets/zarn_widgets.h>

/**
    The files of an album made from one document: a copy of the document per track, with the
    album's artist and title, the track's name and number, and no lyrics or duration.
*/
class AlbumBuilder
{
public:
    /** Copies the document as it is in memory now; the document itself is not changed. */
    AlbumBuilder (const zarn::Rin& document, const juce::String& artistName, const juce::String& albumTitle,
                  const juce::StringArray& trackNames);

    /** "01 - Name.rin": the number padded to two digits, the name made a legal file name. */
    static juce::String makeFileName (int trackNumber, const juce::String& trackName);

    /** The track files in the folder, in track order. */
    juce::Array<juce::File> getTrackFiles (const juce::File& folder) const;

    /** Those of the track files that exist already. */
    juce::Array<juce::File> getFilesToReplace (const juce::File& folder) const;

    /** Writes the track files in order; stops at the first one not written and returns false. */
    bool writeTo (const juce::File& folder);

    /** The question asked before existing files are replaced: "Replace" or "Cancel". */
    static zarn::AlertWindow replaceFilesQuestion (const juce::Array<juce::File>& files);

private:
    zarn::Rin album;
    juce::StringArray tracks;
};
