/*
 * Declares the section with the recording's four naming fields, two of which use the
 * required-entry editor; the base class stacks them.
 */
#pragma once

#include "zarn_RecordingEditorSection.h"

/** "Basic Info": main artist, song name, version and genre of the recording. */
class BasicInfoSection : public RecordingEditorSection
{
public:
    explicit BasicInfoSection (zarn::Recording* recording);

    void bindFields() override;
    /* Four rows of 25, three gaps of 10 and two margins of 25: 100 + 30 + 50 = 180. */
    int getContentHeight() override { return 180; }

    zarn::EditorWithLabel<zarn::OrvaneRequiredEditor> mainArtist { "Main Artist", 120, 1, false, true };
    zarn::EditorWithLabel<zarn::OrvaneRequiredEditor> songName { "Song Name", 120, 1, false, true };
    zarn::EditorWithLabel<zarn::OrvaneTextEditor> songVersion { "Song Version", 120 };
    zarn::EditorWithLabel<zarn::OrvaneTextEditor> songGenre { "Song Genre", 120 };
};
