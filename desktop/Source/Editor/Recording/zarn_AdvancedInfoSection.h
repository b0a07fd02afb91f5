/*
 * Declares a section whose rows are laid out by its base class and whose fields are plain members,
 * so they are destroyed before the base that refers to them.
 */
#pragma once

#include "zarn_RecordingEditorSection.h"

/** "Advanced Info": musical details, duration and mastering date. */
class AdvancedInfoSection : public RecordingEditorSection
{
public:
    explicit AdvancedInfoSection (zarn::Recording* recording);

    void bindFields() override;
    /* Seven rows of 25, six gaps of 10 and two margins of 25: 175 + 60 + 50 = 285. Adding a row
       means adding 35. */
    int getContentHeight() override { return 285; }

    zarn::EditorWithLabel<zarn::OrvaneTextEditor> keySignature { "Key Signature", 180 };
    zarn::EditorWithLabel<zarn::OrvaneTextEditor> timeSignature { "Time Signature", 180 };
    zarn::EditorWithLabel<zarn::OrvaneTextEditor> tempo { "Tempo", 180 };
    zarn::EditorWithLabel<zarn::OrvaneTextEditor> moods { "Moods", 180 };
    zarn::EditorWithLabel<zarn::OrvaneTextEditor> originalArtist { "Original Artist", 180 };
    zarn::ComponentWithLabel<zarn::DurationField> duration { "Duration", 180 };
    zarn::DateField dateMastered { "Date Mastered", 180, false };
};
