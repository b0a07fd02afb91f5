/*
 * Turns one document into a numbered set of track files. The constructor takes a private copy and
 * sets what the tracks have in common; writeTo() then reuses that one copy, changing its title and
 * number before each save. writeTo() replaces files without asking, so a caller that wants consent
 * first passes the result of getFilesToReplace() to replaceFilesQuestion().
 */
#include "zarn_AlbumBuilder.h"

namespace
{
constexpr int maximumListedFiles = 10;
} // namespace

AlbumBuilder::AlbumBuilder (const zarn::Rin& document, const juce::String& artistName, const juce::String& albumTitle,
                            const juce::StringArray& trackNames)
    : album (document.tree.createCopy(), nullptr),
      tracks (trackNames)
{
    // Union sessions are held beside the tree, so the copy takes them over separately.
    album.recording.unionSessions = document.recording.unionSessions;

    album.recording.lyrics = juce::String();
    album.recording.duration = juce::String();
    album.recording.artist_name = artistName;
    album.recording.albumRef.album.album_title = albumTitle;
}

juce::String AlbumBuilder::makeFileName (int trackNumber, const juce::String& trackName)
{
    // Padding only widens: track 3 named "A/B" gives "03 - AB.rin", while track 100 keeps its
    // three digits. The number also keeps two tracks of the same name in separate files.
    return juce::String (trackNumber).paddedLeft ('0', 2) + " - " + juce::File::createLegalFileName (trackName) + ".rin";
}

juce::Array<juce::File> AlbumBuilder::getTrackFiles (const juce::File& folder) const
{
    juce::Array<juce::File> files;

    for (int i = 0; i < tracks.size(); ++i)
        files.add (folder.getChildFile (makeFileName (i + 1, tracks[i])));

    return files;
}

juce::Array<juce::File> AlbumBuilder::getFilesToReplace (const juce::File& folder) const
{
    juce::Array<juce::File> existing;

    for (const auto& file : getTrackFiles (folder))
        if (file.exists())
            existing.add (file);

    return existing;
}

bool AlbumBuilder::writeTo (const juce::File& folder)
{
    const auto files = getTrackFiles (folder);

    for (int i = 0; i < tracks.size(); ++i)
    {
        album.recording.title = tracks[i];
        album.recording.albumRef.track_number = juce::String (i + 1);

        // Files saved before a failure stay in the folder. An empty track list writes nothing and
        // returns true.
        if (! zarn::saveRinFile (album, files[i]))
            return false;
    }

    return true;
}

zarn::AlertWindow AlbumBuilder::replaceFilesQuestion (const juce::Array<juce::File>& files)
{
    juce::StringArray names;

    for (int i = 0; i < juce::jmin (files.size(), maximumListedFiles); ++i)
        names.add (files[i].getFileName());

    // With 13 files the question shows ten names and then "and 3 more"; with exactly ten there is
    // no extra line.
    if (files.size() > maximumListedFiles)
        names.add ("and " + juce::String (files.size() - maximumListedFiles) + " more");

    return zarn::AlertWindow ("Replace existing files?",
                              "Creating the album replaces these files in the chosen folder:\n" + names.joinIntoString ("\n"),
                              "Replace", "Cancel", {});
}
