/*
 * Keeps a choice box and the form's recording type id in step in both directions. A user's choice
 * is written by onChange, while changes of the form arrive through valueChanged().
 */
#include "zarn_SagSessionTypeEditor.h"

#include "UnionReports/Shared/zarn_FormValueTables.h"
#include "UnionReports/Shared/zarn_UnionFormIds.h"

namespace zarn
{
SagSessionTypeEditor::SagSessionTypeEditor (SagFormGeneratorState& form)
{
    for (const auto& row : sagRecordingTypeTable())
        if (row.display.isNotEmpty() && row.id != 0)
            type.control.addItem (row.display, row.id);

    typeId.referTo (form.tree.getPropertyAsValue (UnionIds::recording_type, form.undoManager));
    typeId.addListener (this);
    type.control.setSelectedId (static_cast<int> (typeId.getValue()), juce::dontSendNotification);
    type.control.onChange = [this] {
        // Writing only on a difference avoids needless changes; an unset property reads as 0 and
        // stays unset while nothing is chosen.
        if (static_cast<int> (typeId.getValue()) != type.control.getSelectedId())
            typeId = type.control.getSelectedId();
    };

    addAndMakeVisible (type);
}

SagSessionTypeEditor::~SagSessionTypeEditor()
{
    typeId.removeListener (this);
}

void SagSessionTypeEditor::reset()
{
    // The notification triggers onChange later, which then writes 0 to the form.
    type.control.setSelectedId (0, juce::sendNotificationAsync);
}

void SagSessionTypeEditor::valueChanged (juce::Value&)
{
    // Sent without notification so that a change coming from the form is not echoed back to it.
    type.control.setSelectedId (static_cast<int> (typeId.getValue()), juce::dontSendNotification);
}

void SagSessionTypeEditor::resized()
{
    type.setBounds (25, 25, juce::jmax (0, getWidth() - 50), juce::jmin (25, juce::jmax (0, getHeight() - 25)));
}
} // namespace zarn
