#pragma once

#include "zarn_FileDropTextBox.h"

/** The notes box, bound to the recording's `private_notes` (not its public `notes`). */
class NotesTextEditor : public FileDropTextBox
{
public:
    explicit NotesTextEditor (const zarn::Recording& recording) : FileDropTextBox (recording, zarn::IDs::private_notes) {}
};
