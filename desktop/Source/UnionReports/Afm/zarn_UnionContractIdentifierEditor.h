#pragma once

#include "UnionReports/Shared/zarn_RememberedNumberControls.h"
#include "zarn_UnionFormGeneratorState.h"
#include "zarn_SessionEditorComponentBase.h"

namespace zarn
{
/** The "Contract Number (RPNo)" editor of the AFM page: edits the form's rpno and offers the
    next number after the last one sent from this machine (rpno.ovd). */
class UnionContractIdentifierEditor : public SessionEditorComponentBase
{
public:
    /** Reads the remembered number from the file (the default rpno.ovd when none is given). */
    explicit UnionContractIdentifierEditor (UnionFormGeneratorState& form, const juce::File& file = {});
    ~UnionContractIdentifierEditor() override;

    /** Shows the number as the last one sent and "Add +1" when it is not empty. */
    void setLastRpno (const juce::String& number);

    /** Remembers the field's number (when not empty) once a report request has completed. */
    void rememberEnteredNumber();

    int getContentHeight() override;
    void resized() override;

    RememberedNumberControls controls;
};
} // namespace zarn
