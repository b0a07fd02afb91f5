/*
 * Lets the user pick a producer and fills in that person's address and phone. The three controls
 * are bound to properties of the form's tree, so what is written to them reaches the form through
 * its undo manager. setProducers() supplies the choices, and producerChosen() maps the selected id
 * back to an entry of the same array, so box and array must be changed together.
 */
#include "zarn_SagProducerEditor.h"

#include <zarn_cloud/zarn_cloud.h>

#include "UnionReports/Shared/zarn_ParticipantRules.h"
#include "UnionReports/Shared/zarn_UnionFormIds.h"

namespace zarn
{
namespace
{
const juce::String noStudioHint { "Select a studio for producers to appear" };
} // namespace

SagProducerEditor::SagProducerEditor (SagFormGeneratorState& form)
{
    auto& tree = form.tree;
    producer.control.setTextWhenNothingSelected (noStudioHint);
    producer.control.getValueObject().referTo (tree.getPropertyAsValue (UnionIds::producer, form.undoManager));
    address.control.getTextValue().referTo (tree.getPropertyAsValue (UnionIds::producer_address, form.undoManager));
    phone.control.getTextValue().referTo (tree.getPropertyAsValue (UnionIds::producer_phone, form.undoManager));
    producer.control.onChange = [this] { producerChosen(); };

    addAndMakeVisible (producer);
    addAndMakeVisible (address);
    addAndMakeVisible (phone);
}

SagProducerEditor::~SagProducerEditor() = default;

void SagProducerEditor::setProducers (const juce::Array<Participant>& newProducers)
{
    producers = newProducers;
    auto& box = producer.control;
    // With an asynchronous notification, a resulting onChange runs later, when the new items are
    // already in the box.
    box.clear (juce::sendNotificationAsync);

    for (int i = 0; i < producers.size(); ++i)
        box.addItem (producers.getReference (i).name.get(), i + 1);

    const juce::String hint = producers.isEmpty() ? noStudioHint : juce::String ("Select producer");

    if (box.getTextWhenNothingSelected() != hint)
    {
        box.setTextWhenNothingSelected (hint);
        box.repaint();
    }
}

void SagProducerEditor::producerChosen()
{
    const auto id = producer.control.getSelectedId();

    // With nothing selected, or an id beyond the current list, address and phone keep their
    // present values.
    if (id < 1 || id > producers.size())
        return;

    const auto& chosen = producers.getReference (id - 1);
    address.control.getTextValue() = formatParticipantAddress (chosen);
    phone.control.getTextValue() = chosen.phone.get();
}

void SagProducerEditor::resized()
{
    const auto w = juce::jmax (0, getWidth() - 50);
    int y = 25;

    // The casts give the braced list a single element type. The fields land at y 25, 65 and 105,
    // each 25 high.
    for (auto* field : { (juce::Component*) &producer, (juce::Component*) &address, (juce::Component*) &phone })
    {
        field->setBounds (25, y, w, 25);
        y += 40;
    }
}
} // namespace zarn
