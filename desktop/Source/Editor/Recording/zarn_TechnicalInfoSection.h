#pragma once

#include "zarn_RecordingEditorSection.h"

/** "Technical Info": source and mix formats, samples and explicit content. Its button writes
    these to every loaded file. */
class TechnicalInfoSection : public RecordingEditorSection
{
public:
    explicit TechnicalInfoSection (zarn::Recording* recording);

    void bindFields() override;
    int getContentHeight() override { return 180; }

    zarn::ComponentWithLabel<zarn::AudioFormatField> sourceFormat { "Source Format", 180 };
    zarn::ComponentWithLabel<zarn::AudioFormatField> mixFormat { "Mix Format", 180 };
    zarn::ComponentWithLabel<zarn::YesNoField> containsSamples { "Contains Samples", 180 };
    zarn::ComponentWithLabel<zarn::YesNoField> explicitContent { "Explicit Content", 180 };
};
