/*
 * Builds one row around a session time's tree: the range and the recording selector both work on
 * that tree, and the row listens to it so that a property change brings the note below the range
 * up to date. Add and remove clicks are passed on through the row's callbacks. The width decides
 * whether the recordings stand beside the range or below it; getContentHeight and resized both
 * take that decision from stacksTracks and have to agree on it.
 */
#include "zarn_SessionTimeEditor.h"

#include "zarn_UnionFormIds.h"

namespace zarn
{
namespace
{
constexpr int rangeHeight = 25;
constexpr int customEditorExtra = 560; // the caption and the custom editor's boxes and gaps
constexpr int selectorGap = 25;
constexpr int minimumSelectorWidth = 450;
constexpr int noteGap = 5;
constexpr int noteHeight = 20;
const juce::Colour nextDayColour (zarn::Palette::darkText);
const juce::Colour emptyRangeColour (zarn::Palette::darkRed);
} // namespace

SessionTimeEditor::SessionTimeEditor (const SessionTimeInfo& info, bool removable)
    : timeRange (info, removable)
{
    addAndMakeVisible (timeRange);
    addAndMakeVisible (trackSelector);

    timeRange.onAdd = [this] {
        if (onAddSessionTime != nullptr)
            onAddSessionTime();
    };
    timeRange.onRemove = [this] {
        if (onRemoveSessionTime != nullptr)
            onRemoveSessionTime (timeRange.sessionTime);
    };
    timeRange.onCustomEditorShown = [this] { resized(); };
    timeRange.onCustomEditorHidden = [this] { resized(); };

    trackSelector.value.referTo (juce::ValueTree (info.tree).getPropertyAsValue (UnionIds::recording_ids, info.undoManager));

    rangeNote.setFont (Fonts::getMontserratRegular().withHeight (14.0f));
    rangeNote.setJustificationType (juce::Justification::centredLeft);
    rangeNote.setBorderSize ({});
    rangeNote.setInterceptsMouseClicks (false, false);
    addChildComponent (rangeNote);

    // The listener belongs to this ValueTree object, not to the shared data behind it, so the row
    // keeps its own copy for as long as it listens.
    watchedTime = info.tree;
    watchedTime.addListener (this);
    updateRangeNote();
}

SessionTimeEditor::~SessionTimeEditor()
{
    watchedTime.removeListener (this);
}

void SessionTimeEditor::updateRangeNote()
{
    const auto& time = getSessionTime();
    const auto emptyRange = time.isEmptyRange();
    const juce::String text = emptyRange ? emptyRangeNote : (time.endsNextDay() ? nextDayNote : "");

    // isVisible still holds the state of the last update here, so it must be read before
    // setVisible below.
    const auto heightChanges = rangeNote.isVisible() != text.isNotEmpty();
    rangeNote.setText (text, juce::dontSendNotification);
    rangeNote.setColour (juce::Label::textColourId, emptyRange ? emptyRangeColour : nextDayColour);
    rangeNote.setVisible (text.isNotEmpty());

    if (heightChanges && onContentHeightChanged != nullptr)
        onContentHeightChanged();
}

int SessionTimeEditor::getRangeWidth (int width)
{
    // Without the custom editor the range takes half the width less a gap, so 475 of 1000, or more
    // where its presets need it; the custom editor takes 585. Neither exceeds the row.
    return juce::jmin (width, timeRange.isCustomEditorShown() ? rangeHeight + customEditorExtra : juce::jmax ((width - 50) / 2, timeRange.getWidthToShowPresets()));
}

bool SessionTimeEditor::stacksTracks (int width)
{
    return ! timeRange.isCustomEditorShown() && trackSelector.getNumToggles() > 0
        && width - getRangeWidth (width) - selectorGap < trackSelector.getWidthToShowTracks();
}

int SessionTimeEditor::getContentHeight()
{
    // 25 + 5 + 20 = 50: stacked recordings start below the note's place even when no note shows,
    // as in resized.
    const auto range = rangeHeight + noteGap + noteHeight;

    if (stacksTracks (getWidth()))
        return range + trackSelector.getContentHeight();

    // Fewer recordings than the note is low would cut it off.
    return juce::jmax (rangeNote.isVisible() ? range : 0, trackSelector.getContentHeight());
}

void SessionTimeEditor::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();
    const auto rangeH = juce::jmin (h, rangeHeight);
    const bool custom = timeRange.isCustomEditorShown();
    const auto c = getRangeWidth (w);

    timeRange.setBounds (0, 0, juce::jmax (0, c), rangeH);
    rangeNote.setBounds (0, rangeH + noteGap, juce::jmax (0, c), juce::jmax (0, juce::jmin (noteHeight, h - rangeH - noteGap)));

    if (stacksTracks (w))
    {
        const auto top = juce::jmin (h, rangeHeight + noteGap + noteHeight);
        trackSelector.setVisible (true);
        trackSelector.setBounds (0, top, w, h - top);
        return;
    }

    const auto r = w - juce::jmax (0, c);

    // With the custom editor open, a row 1035 wide leaves 1035 - 585 = 450 and hides the
    // recordings; at 1036 they show.
    if (custom && r <= minimumSelectorWidth)
    {
        trackSelector.setVisible (false);
        return;
    }

    const auto g = juce::jmin (r, selectorGap);
    trackSelector.setVisible (true);
    trackSelector.setBounds (juce::jmax (0, c) + g, 0, juce::jmax (0, r - g), h);
}
} // namespace zarn
