/*
 * Lets the user pick the production and payment types and stores the chosen table id in the form
 * as text. Each box works both ways: a choice writes the property, and a change of the property,
 * such as an undo, moves the selection. The B4 and B9 panels only supply the tables and
 * properties, place the boxes and check that they are filled.
 */
#include "zarn_SessionTypeEditors.h"

#include "UnionReports/Shared/zarn_UnionFormIds.h"
#include "zarn_SessionPanelLayout.h"

namespace zarn
{
SessionTypeBox::SessionTypeBox (const juce::String& caption, const juce::Array<FormValueEntry>& table, juce::Value formProperty)
    : Labeled (caption),
      property (std::move (formProperty))
{
    // Rows with id 0 are left out because JUCE reserves 0 for no selection; rows without display
    // text would give blank items.
    for (const auto& entry : table)
        if (entry.display.isNotEmpty() && entry.id != 0)
            control.addItem (entry.display, entry.id);

    // Choosing the item with id 7 stores "7"; clearing the box stores the empty text.
    control.onChange = [this] {
        const auto id = control.getSelectedId();
        property = id == 0 ? juce::String() : juce::String (id);
    };

    property.addListener (this);
    // The listener hears only later changes, so the value already in the form is shown by this
    // direct call.
    valueChanged (property);
}

SessionTypeBox::~SessionTypeBox()
{
    property.removeListener (this);
}

void SessionTypeBox::valueChanged (juce::Value&)
{
    // Empty text converts to 0 and selects nothing. Sending no notification keeps onChange from
    // writing back, which would replace a stored id that matches no item with the empty text.
    control.setSelectedId (property.toString().getIntValue(), juce::dontSendNotification);
}

B4SessionTypeEditor::B4SessionTypeEditor (UnionFormGeneratorState& state)
    : productionType ("Production Type", b4ProductionTypeTable(),
                      state.tree.getPropertyAsValue (UnionIds::production_type, state.undoManager)),
      paymentType ("Payment Type", b4PaymentTypeTable(), state.tree.getPropertyAsValue (UnionIds::payment_type, state.undoManager))
{
    addAndMakeVisible (productionType);
    addAndMakeVisible (paymentType);
}

bool B4SessionTypeEditor::highlightMissingFields (bool onlyClear)
{
    // Both checks run before the results are joined, so both boxes are framed when both are empty.
    const bool paymentMissing = SessionPanelLayout::checkRequired (paymentType.control, onlyClear);
    const bool productionMissing = SessionPanelLayout::checkRequired (productionType.control, onlyClear);
    return paymentMissing || productionMissing;
}

void B4SessionTypeEditor::resized()
{
    const auto w = juce::jmax (0, getWidth() - 50);
    productionType.setBounds (25, 25, w, SessionPanelLayout::row (getHeight(), 25));
    paymentType.setBounds (25, 65, w, SessionPanelLayout::row (getHeight(), 65));
}

B9SessionTypeEditor::B9SessionTypeEditor (UnionFormGeneratorState& state)
    : paymentType ("Payment Type", b9PaymentTypeTable(), state.tree.getPropertyAsValue (UnionIds::payment_type, state.undoManager))
{
    addAndMakeVisible (paymentType);
}

bool B9SessionTypeEditor::highlightMissingFields (bool onlyClear)
{
    return SessionPanelLayout::checkRequired (paymentType.control, onlyClear);
}

void B9SessionTypeEditor::resized()
{
    paymentType.setBounds (25, 25, juce::jmax (0, getWidth() - 50), SessionPanelLayout::row (getHeight(), 25));
}
} // namespace zarn
