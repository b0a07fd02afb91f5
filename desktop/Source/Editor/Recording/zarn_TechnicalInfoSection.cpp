/*
 * Lays out the rows for the source and mix formats and the two yes/no answers, then ties each
 * control's value to a property of the edited recording.
 */
#include "zarn_TechnicalInfoSection.h"

TechnicalInfoSection::TechnicalInfoSection (zarn::Recording* recording)
    : RecordingEditorSection (recording, "Technical Info", "WRITE TO ALL LOADED RINS")
{
    addField (sourceFormat, false, 500);
    addField (mixFormat, false, 500);
    addField (containsSamples, false, 320);
    addField (explicitContent, false, 320);

    bindFields();
}

void TechnicalInfoSection::bindFields()
{
    auto& r = *editedRecording;
    // A format row carries three separate values, so the two format rows take six of the eight
    // bindings and the yes/no rows one each.
    bindValue (sourceFormat.component.getFormatValue(), r.source_format);
    bindValue (sourceFormat.component.getSampleRateValue(), r.source_samplerate);
    bindValue (sourceFormat.component.getBitDepthValue(), r.source_bitdepth);
    bindValue (mixFormat.component.getFormatValue(), r.mix_format);
    bindValue (mixFormat.component.getSampleRateValue(), r.mix_samplerate);
    bindValue (mixFormat.component.getBitDepthValue(), r.mix_bitdepth);
    bindValue (containsSamples.component.getValueObject(), r.contains_samples);
    bindValue (explicitContent.component.getValueObject(), r.is_explicit);
}
