/*
 * Binds the place and date of the recording to the form and offers the studios to choose from.
 * Studios accumulate over calls to addStudios until reset removes them, and the hint in the empty
 * box tells whether there is anything to pick. Resetting empties the fields through their
 * controls, not through the form's tree.
 */
#include "zarn_SessionStudioEditor.h"

#include "UnionReports/Shared/zarn_StudioPanelParts.h"
#include "UnionReports/Shared/zarn_UnionFormIds.h"
#include "zarn_SessionPanelLayout.h"

namespace zarn
{
namespace
{
const juce::String noStudiosHint ("Select files for studios to appear");
} // namespace

SessionStudioEditor::SessionStudioEditor (UnionFormGeneratorState& state)
{
    auto* undo = state.undoManager;
    // After referTo each control shares its value with the form property, and changes made through
    // it are recorded by the undo manager.
    localNumber.control.getValueObject().referTo (state.tree.getPropertyAsValue (UnionIds::afm_local_no, undo));
    studio.control.getValueObject().referTo (state.tree.getPropertyAsValue (UnionIds::recording_studio, undo));
    city.control.getTextValue().referTo (state.tree.getPropertyAsValue (IDs::city, undo));
    stateField.control.getTextValue().referTo (state.tree.getPropertyAsValue (IDs::state, undo));
    date.getDateValue().referTo (state.tree.getPropertyAsValue (UnionIds::date, undo));

    studio.control.setTextWhenNothingSelected (noStudiosHint);

    for (auto* child : std::initializer_list<juce::Component*> { &localNumber, &studio, &city, &stateField, &date })
        addAndMakeVisible (child);

    texts.addTo (*this);
}

SessionStudioEditor::~SessionStudioEditor() = default;

void SessionStudioEditor::addStudios (const juce::Array<Participant>& studios)
{
    auto& box = studio.control;

    for (const auto& participant : studios)
        if (const auto name = participant.name.get(); name.isNotEmpty())
            box.addItem (name, box.getNumItems() + 1);

    box.setTextWhenNothingSelected (studios.isEmpty() ? noStudiosHint : juce::String ("Select studio"));
}

void SessionStudioEditor::reset()
{
    localNumber.control.clear();
    // Removes the items as well as the choice, so the next addStudios starts again at id 1.
    studio.control.clear (juce::sendNotificationAsync);
    studio.control.setTextWhenNothingSelected (noStudiosHint);
    city.control.setText ({}, true);
    stateField.control.setText ({}, true);
    date.clear();
}

bool SessionStudioEditor::highlightMissingFields (bool onlyClear)
{
    return SessionPanelLayout::checkRequired (studio.control, onlyClear);
}

void SessionStudioEditor::resized()
{
    texts.layOut (getWidth(), getHeight());
    const auto w = juce::jmax (0, getWidth() - 50);
    const auto h = getHeight();
    using SessionPanelLayout::row;

    // Rows are 40 apart, 25 for the control and 15 between; the last ends at 245, 25 above the
    // full panel height of 270.
    localNumber.setBounds (25, 100, w, row (h, 100));
    studio.setBounds (25, 140, w, row (h, 140));

    layOutCityAndState (city, stateField, { 25, 180, w, row (h, 180) });
    date.setBounds (25, 220, juce::jmin (w, 475), row (h, 220));
}
} // namespace zarn
