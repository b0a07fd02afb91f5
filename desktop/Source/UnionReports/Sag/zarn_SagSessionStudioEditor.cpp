/*
 * Ties the studio, city, state and date fields directly to properties of the form's tree, so edits
 * reach the form through its undo manager without a separate save step. setStudios() fills the
 * choice and reset() empties it along with the other fields; both also switch the hint shown while
 * nothing is selected.
 */
#include "zarn_SagSessionStudioEditor.h"

#include "UnionReports/Shared/zarn_StudioPanelParts.h"
#include "UnionReports/Shared/zarn_UnionFormIds.h"

namespace zarn
{
namespace
{
const juce::String noFilesHint { "Select files for studios to appear" };
constexpr int margin = 25;
constexpr int fieldHeight = 25;
constexpr int gap = 15;
} // namespace

SagSessionStudioEditor::SagSessionStudioEditor (SagFormGeneratorState& form)
{
    auto& tree = form.tree;
    studio.control.setTextWhenNothingSelected (noFilesHint);
    studio.control.getValueObject().referTo (tree.getPropertyAsValue (UnionIds::recording_studio, form.undoManager));
    city.control.getTextValue().referTo (tree.getPropertyAsValue (UnionIds::record_co_city, form.undoManager));
    state.control.getTextValue().referTo (tree.getPropertyAsValue (UnionIds::record_co_state, form.undoManager));
    date.getDateValue().referTo (tree.getPropertyAsValue (IDs::recording_date, form.undoManager));

    addAndMakeVisible (studio);
    addAndMakeVisible (city);
    addAndMakeVisible (state);
    addAndMakeVisible (date);
    texts.addTo (*this);
}

SagSessionStudioEditor::~SagSessionStudioEditor() = default;

void SagSessionStudioEditor::setHint (const juce::String& hint)
{
    if (studio.control.getTextWhenNothingSelected() != hint)
    {
        studio.control.setTextWhenNothingSelected (hint);
        studio.control.repaint();
    }
}

void SagSessionStudioEditor::setStudios (const juce::Array<Participant>& studios)
{
    for (const auto& participant : studios)
        if (participant.name.get().isNotEmpty())
            studio.control.addItem (participant.name.get(), studio.control.getNumItems() + 1);

    setHint (studios.isEmpty() ? noFilesHint : juce::String ("Select studio"));
}

void SagSessionStudioEditor::reset()
{
    studio.control.clear (juce::sendNotificationAsync);
    city.control.setText ({}, true);
    state.control.setText ({}, true);
    // Id 0 means no selection in a combo box. The notification is asynchronous, so listeners hear
    // of the cleared date only after this call returns.
    date.getDayBox().setSelectedId (0, juce::sendNotificationAsync);
    date.getMonthBox().setSelectedId (0, juce::sendNotificationAsync);
    date.getYearBox().setSelectedId (0, juce::sendNotificationAsync);
    setHint (noFilesHint);
}

void SagSessionStudioEditor::resized()
{
    texts.layOut (getWidth(), getHeight());
    const auto w = juce::jmax (0, getWidth() - 2 * margin);
    // 100 pixels lie above the first row and 25 below the last. At the full height of 230 this
    // leaves 105, exactly three rows of 25 and two gaps of 15, placed at y 100, 140 and 180.
    int left = juce::jmax (0, getHeight() - 125);

    // Each call uses up part of the remaining height, so the calls must follow the order of the
    // rows from top to bottom.
    const auto take = [&left] (int wanted) {
        const auto h = juce::jmin (left, wanted);
        left -= h;
        return h;
    };

    const auto studioHeight = take (fieldHeight);
    studio.setBounds (margin, 100, w, studioHeight);
    const auto secondY = 100 + studioHeight + take (gap);
    const auto lineHeight = take (fieldHeight);
    layOutCityAndState (city, state, { margin, secondY, w, lineHeight });
    const auto thirdY = secondY + lineHeight + take (gap);
    date.setBounds (margin, thirdY, juce::jmin (w, 475), take (fieldHeight));
}
} // namespace zarn
