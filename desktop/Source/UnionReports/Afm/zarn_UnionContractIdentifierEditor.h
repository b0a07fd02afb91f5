#pragma once

#include "UnionReports/Shared/zarn_RememberedNumberEditor.h"
#include "UnionReports/Shared/zarn_UnionFormIds.h"
#include "zarn_SessionEditorComponentBase.h"
#include "zarn_UnionFormGeneratorState.h"

namespace zarn
{
/** The "Contract Number (RPNo)" editor of the AFM page: edits the form's rpno and offers the
    number after the last one sent from this machine (rpno.ovd, or the given file). */
class UnionContractIdentifierEditor : public RememberedNumberEditor<SessionEditorComponentBase>
{
public:
    explicit UnionContractIdentifierEditor (UnionFormGeneratorState& form, const juce::File& file = {})
        : RememberedNumberEditor (RememberedNumber::rpno(),
                                  form.tree.getPropertyAsValue (UnionIds::rpno, form.undoManager), file)
    {
    }

    /** Shows the number as the last one sent, and "Add +1" when it is not empty. */
    void setLastRpno (const juce::String& number) { controls.setLastNumber (number); }
};
} // namespace zarn
