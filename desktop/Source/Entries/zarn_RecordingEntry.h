#pragma once

#include "zarn_EntryRow.h"

/** One published recording in the recordings list: a sound-wave icon, artist name, title, date
    added and status, and the recording's action menu. */
class RecordingEntry : public EntryRow
{
public:
    enum Action
    {
        lock = 1,
        unlock = 2,
        setSearchable = 3,
        setNonSearchable = 4,
        setPublic = 5,
        setPrivate = 6,
        copyShareLink = 7,
        downloadRinFile = 8,
        deleteRecording = 9
    };

    explicit RecordingEntry (bool shaded);

    static constexpr int gapAfterIcon = 30;
};
