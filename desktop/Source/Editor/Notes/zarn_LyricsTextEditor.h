#pragma once

#include "zarn_FileDropTextBox.h"

/** The lyrics box, bound to the recording's `lyrics`. */
class LyricsTextEditor : public FileDropTextBox
{
public:
    explicit LyricsTextEditor (const zarn::Recording& recording) : FileDropTextBox (recording, zarn::IDs::lyrics) {}
};
