/*
 * Offers the session's producers and fills in the address of the one chosen. Both fields are bound
 * to the form, so the choice and the address it brings are stored there. Items are matched to the
 * kept producer list by position, which is why setProducers replaces both together.
 */
#include "zarn_SessionProducerEditor.h"

#include <zarn_cloud/zarn_cloud.h>

#include "UnionReports/Shared/zarn_FormValueTables.h"
#include "UnionReports/Shared/zarn_UnionFormIds.h"
#include "zarn_SessionPanelLayout.h"

namespace zarn
{
namespace
{
const juce::String noProducersHint ("Select a studio for producers to appear");
} // namespace

// Whether a producer is required is settled here from the report type and stays fixed for the
// panel's life.
SessionProducerEditor::SessionProducerEditor (UnionFormGeneratorState& state)
    : producerRequired (state.reportTypeId == afmB9ReportTypeId)
{
    producer.control.getValueObject().referTo (state.tree.getPropertyAsValue (UnionIds::producer_name, state.undoManager));
    address.control.getTextValue().referTo (state.tree.getPropertyAsValue (UnionIds::producer_address, state.undoManager));
    producer.control.setTextWhenNothingSelected (noProducersHint);
    producer.control.onSelectionChange = [this] { producerChosen(); };

    addAndMakeVisible (producer);
    addAndMakeVisible (address);
}

SessionProducerEditor::~SessionProducerEditor() = default;

void SessionProducerEditor::setProducers (const juce::Array<Participant>& newProducers)
{
    // Kept because the box holds only names; producerChosen needs the whole participant to format
    // an address.
    producers = newProducers;
    auto& box = producer.control;
    box.clear (juce::sendNotificationAsync);

    for (int i = 0; i < producers.size(); ++i)
        box.addItem (producers.getReference (i).name.get(), i + 1);

    box.setTextWhenNothingSelected (producers.isEmpty() ? noProducersHint : juce::String ("Select producer"));
}

void SessionProducerEditor::reset()
{
    producer.control.setSelectedId (0, juce::sendNotificationAsync);
    producer.control.setTextWhenNothingSelected (noProducersHint);
}

void SessionProducerEditor::producerChosen()
{
    const auto id = producer.control.getSelectedId();

    // Id 2 stands for producers[1]. Id 0, as after a clear or with a text that is no item, is out
    // of range and leaves the address as it was.
    if (id >= 1 && id <= producers.size())
        address.control.setText (formatParticipantAddress (producers.getReference (id - 1)), true);
}

bool SessionProducerEditor::highlightMissingFields (bool onlyClear)
{
    // On forms that need no producer, && stops before the check, so the box is never framed from
    // here.
    return producerRequired && SessionPanelLayout::checkRequired (producer.control, onlyClear);
}

void SessionProducerEditor::resized()
{
    const auto w = juce::jmax (0, getWidth() - 50);
    producer.setBounds (25, 25, w, SessionPanelLayout::row (getHeight(), 25));
    address.setBounds (25, 65, w, SessionPanelLayout::row (getHeight(), 65));
}
} // namespace zarn
