/*
 * Turns documents into release rows, keeping the first document of each artist and title pair and
 * laying the rows out at the end.
 */
#include "zarn_SendProjectsAlbumTable.h"

#include "zarn_SendAlbumTableRow.h"

SendProjectsAlbumTable::SendProjectsAlbumTable() : SendProjectsTable ("Selected Releases", 1.5f, false)
{
}

void SendProjectsAlbumTable::rebuild (const juce::Array<zarn::Rin>& rins)
{
    clearRows();
    juce::StringArray keys;

    for (const auto& rin : rins)
    {
        const auto& album = rin.recording.albumRef.album;
        const auto title = album.album_title.get();

        if (title.isEmpty())
            continue;

        const auto key = album.artist_name.get() + "-" + title;

        if (keys.contains (key))
            continue;

        keys.add (key);
        // The count is read before the row is added, so skipped documents don't disturb the
        // alternating shades.
        addRow (std::make_unique<SendAlbumTableRow> (rin, getNumRows() % 2 == 0));
    }

    resized();
}
