/*
 * Compares the facts read from the chosen files, release by release, and returns what to show the
 * user, or an empty text when nothing clashes. Both checks take the release row titles as their
 * list of releases and pass over files whose album title is not among them. The date check matches
 * titles ignoring case, the track check exactly.
 */
#include "zarn_UploadChecks.h"

UploadChecks::FileFacts UploadChecks::FileFacts::read (const juce::File& rinFile)
{
    const auto loaded = zarn::loadRinFile (rinFile);
    const auto& recording = loaded.rin.recording;
    const auto& albumRef = recording.albumRef;

    return { albumRef.album.album_title.get(), recording.release_date.get(), albumRef.track_number.get(),
             albumRef.disc_number.get(), recording.title.get() };
}

juce::String UploadChecks::conflictingReleaseDate (const juce::StringArray& releaseRowTitles,
                                                   const juce::Array<FileFacts>& files)
{
    struct Entry
    {
        juce::String albumTitle, releaseDate;
        bool conflict = false;
    };

    juce::Array<Entry> entries;

    for (const auto& title : releaseRowTitles)
        entries.add ({ title, {}, false });

    for (const auto& file : files)
    {
        for (auto& entry : entries)
        {
            if (entry.albumTitle.toLowerCase() != file.albumTitle.toLowerCase())
                continue;

            // An empty date leaves the entry open: the dates "", A, B store A from the second file
            // and flag a conflict at the third.
            if (entry.releaseDate.isEmpty())
                entry.releaseDate = file.releaseDate;
            else if (entry.releaseDate != file.releaseDate)
                entry.conflict = true;
        }
    }

    juce::String last;

    for (const auto& entry : entries)
        if (entry.conflict)
            last = entry.albumTitle;

    return last;
}

juce::String UploadChecks::conflictingTrackNumbers (const juce::StringArray& releaseRowTitles,
                                                    const juce::Array<FileFacts>& files)
{
    struct Track
    {
        int track, disc;
        juce::String title, albumTitle;
    };

    juce::StringArray groupTitles;

    for (const auto& title : releaseRowTitles)
        groupTitles.addIfNotAlreadyThere (title);

    // Runs parallel to groupTitles: the index of a title there is the index of its tracks here.
    std::vector<juce::Array<Track>> groups ((size_t) groupTitles.size());
    juce::Array<Track> conflicts;

    for (const auto& file : files)
    {
        // Must come before getIntValue, which reads an empty text as 0 and would make all
        // unnumbered files clash.
        if (file.trackNumber.isEmpty())
            continue;

        const Track track { file.trackNumber.getIntValue(), file.discNumber.getIntValue(), file.title, file.albumTitle };
        const auto group = groupTitles.indexOf (file.albumTitle, false);

        if (group < 0)
            continue;

        auto& earlier = groups[(size_t) group];

        // Every earlier file of the release counts, so track 3 of disc 1 is caught even after a
        // track 3 of disc 2.
        for (const auto& other : earlier)
        {
            if (other.track == track.track && other.disc == track.disc)
            {
                conflicts.add (track);
                // One match is enough, so a file is listed once however many earlier files it
                // repeats.
                break;
            }
        }

        // Added after the comparison, so a track never meets itself, and added even when it
        // clashes. Three files with track 3 on disc 1 list the second and the third.
        earlier.add (track);
    }

    juce::String text;
    juce::StringArray written;

    for (const auto& conflict : conflicts)
    {
        if (! written.contains (conflict.albumTitle, false))
        {
            written.add (conflict.albumTitle);
            text << "\nConflicting track numbers on " << conflict.albumTitle << ":\n\n";
        }

        text << conflict.title << " - Track #" << juce::String (conflict.track) << "\n";
    }

    return text;
}
