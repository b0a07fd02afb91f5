#pragma once

#include "zarn_SessionEditorComponentBase.h"
#include "zarn_UnionFormGeneratorState.h"

namespace zarn
{
/** The session producer, chosen among the producers of the loaded files, and the producer's
    address, which choosing a producer fills. The producer is required on B9 forms only. */
class SessionProducerEditor : public SessionEditorComponentBase
{
public:
    explicit SessionProducerEditor (UnionFormGeneratorState& state);
    ~SessionProducerEditor() override;

    /** Offers the producers, ids 1 to n, in order. */
    void setProducers (const juce::Array<Participant>& producers);

    /** No producer chosen; the items stay until the next setProducers. */
    void reset();

    bool highlightMissingFields (bool onlyClear) override;
    int getContentHeight() override { return 115; }
    void resized() override;

    const bool producerRequired;

    Labeled<Highlightable<ComboBox>> producer { "Session Producer" };
    Labeled<OrvaneTextEditor> address { "Producer Address" };

private:
    void producerChosen();

    juce::Array<Participant> producers;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SessionProducerEditor)
};
} // namespace zarn
