#pragma once

#include "zarn_EntryRow.h"

/** One published release in the releases list: an album icon, the album title (label
    "album_title") and artist name (label "artist_name"), and the release's action menu. Its
    component ID is the album id and its name the album hashid. */
class ReleaseEntry : public EntryRow
{
public:
    enum Action
    {
        lock = 1,
        unlock = 2,
        setPublic = 3,
        setPrivate = 4,
        downloadAllRins = 5,
        deleteRelease = 6
    };

    explicit ReleaseEntry (bool shaded);

    static constexpr int gapAfterIcon = 40;
};
