#pragma once

#include "UnionReports/Shared/zarn_RememberedNumberControls.h"
#include "zarn_SagFormGeneratorState.h"
#include "zarn_SagSessionEditorComponentBase.h"

namespace zarn
{
/** The "Job Number" editor of the SAG-AFTRA page: edits the form's job_number and offers the
    next number after the last one sent from this machine (jobno.ovd). */
class JobNumberEditor : public SagSessionEditorComponentBase
{
public:
    /** Reads the remembered number from the file (the default jobno.ovd when none is given). */
    explicit JobNumberEditor (SagFormGeneratorState& form, const juce::File& file = {});
    ~JobNumberEditor() override;

    /** Shows the number as the last one sent and "Add +1" when it is not empty. */
    void setLastJobNumber (const juce::String& number);

    /** Remembers the field's number (when not empty) once a report request has completed. */
    void rememberEnteredNumber();

    int getContentHeight() override;
    void resized() override;

    RememberedNumberControls controls;
};
} // namespace zarn
