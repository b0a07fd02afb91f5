#pragma once

#include "UnionReports/Shared/zarn_RememberedNumberEditor.h"
#include "UnionReports/Shared/zarn_UnionFormIds.h"
#include "zarn_SagFormGeneratorState.h"
#include "zarn_SagSessionEditorComponentBase.h"

namespace zarn
{
/** The "Job Number" editor of the SAG-AFTRA page: edits the form's job_number and offers the
    number after the last one sent from this machine (jobno.ovd, or the given file). */
class JobNumberEditor : public RememberedNumberEditor<SagSessionEditorComponentBase>
{
public:
    explicit JobNumberEditor (SagFormGeneratorState& form, const juce::File& file = {})
        : RememberedNumberEditor (RememberedNumber::jobNumber(),
                                  form.tree.getPropertyAsValue (UnionIds::job_number, form.undoManager), file)
    {
    }

    /** Shows the number as the last one sent, and "Add +1" when it is not empty. */
    void setLastJobNumber (const juce::String& number) { controls.setLastNumber (number); }
};
} // namespace zarn
