#pragma once

#include "zarn_SagFormGeneratorState.h"
#include "zarn_SagSessionEditorComponentBase.h"

namespace zarn
{
/** "Recording Type": one of the SAG-AFTRA recording types; its id is the form's recording_type
    (0 while none is chosen). */
class SagSessionTypeEditor : public SagSessionEditorComponentBase, private juce::Value::Listener
{
public:
    explicit SagSessionTypeEditor (SagFormGeneratorState& form);
    ~SagSessionTypeEditor() override;

    /** Nothing chosen (the form follows asynchronously). */
    void reset();

    bool highlightIfMissing (bool checkOnly) override { return markChoiceIfMissing (type.control, checkOnly); }
    int getContentHeight() override { return 75; }
    void resized() override;

    ChoiceField type { "Recording Type" };

private:
    void valueChanged (juce::Value&) override;

    juce::Value typeId;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SagSessionTypeEditor)
};
} // namespace zarn
