#pragma once

#include "Editor/zarn_EditorPagePlaceholder.h"

/** The "Lyrics" page, on the document's recording. Its field comes later. */
class LyricsEditor : public EditorPagePlaceholder
{
public:
    explicit LyricsEditor (zarn::Recording documentRecording)
        : EditorPagePlaceholder ("Lyrics"), recording (documentRecording) {}

private:
    zarn::Recording recording;
};
