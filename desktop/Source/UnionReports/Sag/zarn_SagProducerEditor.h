#pragma once

#include "zarn_SagFormGeneratorState.h"
#include "zarn_SagSessionEditorComponentBase.h"

namespace zarn
{
/** "Session Producer", chosen among the producers of the loaded files, with the address and
    phone printed for the record company (filled from the chosen producer, editable). */
class SagProducerEditor : public SagSessionEditorComponentBase
{
public:
    explicit SagProducerEditor (SagFormGeneratorState& form);
    ~SagProducerEditor() override;

    /** Offers the producers' names in order (ids 1, 2, ...), replacing the previous ones. */
    void setProducers (const juce::Array<Participant>& producers);

    const juce::Array<Participant>& getProducers() const noexcept { return producers; }

    bool highlightIfMissing (bool checkOnly) override { return markChoiceIfMissing (producer.control, checkOnly); }
    int getContentHeight() override { return 155; }
    void resized() override;

    ChoiceField producer { "Session Producer" };
    Labeled<OrvaneTextEditor> address { "Record Co. Address" };
    Labeled<OrvaneTextEditor> phone { "Record Co. Rep. Phone" };

private:
    void producerChosen();

    juce::Array<Participant> producers;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SagProducerEditor)
};
} // namespace zarn
