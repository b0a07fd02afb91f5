#pragma once

#include "zarn_RecordingEditorSection.h"

/** "Description & Notes": the public description of the recording, on several lines. */
class DescriptionSection : public RecordingEditorSection
{
public:
    explicit DescriptionSection (zarn::Recording* recording);

    void bindFields() override;
    int getContentHeight() override { return 150; }
    void resized() override;

    zarn::EditorWithLabel<zarn::OrvaneTextEditor> description { "Orvane Description", 180, 1, true };
};
