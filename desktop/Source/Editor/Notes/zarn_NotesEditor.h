#pragma once

#include "Editor/zarn_EditorPagePlaceholder.h"

/** The "Notes" page, on the document's recording. Its fields come later. */
class NotesEditor : public EditorPagePlaceholder
{
public:
    explicit NotesEditor (zarn::Recording documentRecording)
        : EditorPagePlaceholder ("Notes"), recording (documentRecording) {}

private:
    zarn::Recording recording;
};
