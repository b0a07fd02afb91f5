#pragma once

#include "zarn_RecordingEditorSection.h"

/** "Release Details": the album, label, release date, track and disc numbers and the album's
    codes. Its button writes the release details to every loaded file. */
class ReleaseDetailSection : public RecordingEditorSection
{
public:
    explicit ReleaseDetailSection (zarn::Recording* recording);

    void bindFields() override;
    int getContentHeight() override { return 425; }

    zarn::EditorWithLabel<zarn::OrvaneTextEditor> albumTitle { "Album/EP Name", 180 };
    zarn::EditorWithLabel<zarn::OrvaneTextEditor> albumArtist { "Album/EP Artist Name", 180 };
    zarn::EditorWithLabel<zarn::OrvaneTextEditor> albumVersion { "Album/EP Version", 180 };
    zarn::EditorWithLabel<zarn::OrvaneTextEditor> albumGenre { "Album/EP Genre", 180 };
    zarn::EditorWithLabel<zarn::OrvaneTextEditor> recordLabel { "Record Label", 180 };
    zarn::DateField releaseDate { "Release Date", 180, false };
    zarn::EditorWithLabel<zarn::IntegerEditor> trackNumber { "Track Number", 180 };
    zarn::EditorWithLabel<zarn::IntegerEditor> discNumber { "Disc Number", 180 };
    zarn::EditorWithLabel<zarn::OrvaneTextEditor> upcEan { "UPC/EAN", 180 };
    zarn::GridField grid { "GRid", 180 };
    zarn::EditorWithLabel<zarn::OrvaneTextEditor> catalogId { "Catalog ID", 180 };
};
