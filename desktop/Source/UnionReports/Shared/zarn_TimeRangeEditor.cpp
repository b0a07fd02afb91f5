/*
 * Turns picks in combo boxes into the start and end text of one session time. A preset pick runs
 * applyPreset, which splits the preset's text into the two times, or empties them for "Other", and
 * then has showCustomEditor swap the preset box and the two free boxes. Picks in the free boxes
 * write their text straight into sessionTime and check for an empty range. The two views share one
 * area, and visibility alone decides which of them layoutBody places.
 */
#include "zarn_TimeRangeEditor.h"

namespace zarn
{
namespace
{
constexpr int rangeCaptionWidth = 225;
// The two boxes and both gaps add up to 150 + 10 + 150 + 25 = 335, the number in
// getRequiredWidth(), so a change here needs the same change there.
constexpr int boxWidth = 150;
constexpr int boxGap = 10;
constexpr int closeGap = 25;
constexpr int otherPresetId = 3;
} // namespace

TimeRangeEditor::CustomEditor::CustomEditor()
    : closeButton (getEmbeddedSvgText ("XLight.svg"), getEmbeddedSvgText ("XLightOver.svg"),
                   getEmbeddedSvgText ("XLightDown.svg"))
{
    const auto& times = getTimes();

    for (int i = 0; i < times.size(); ++i)
    {
        // Ids are the index plus one because id 0 means no selection: "2:00pm" is index 48 + 2 * 4
        // = 56 and has id 57.
        startBox.addItem (times[i], i + 1);
        endBox.addItem (times[i], i + 1);
    }

    addAndMakeVisible (startBox);
    addAndMakeVisible (endBox);
    addAndMakeVisible (closeButton);
}

TimeRangeEditor::CustomEditor::~CustomEditor() = default;

const juce::StringArray& TimeRangeEditor::CustomEditor::getTimes()
{
    // Built on the first call and then shared. "12" leads the hours so that the list runs in clock
    // order, with "12:00pm" at index 48.
    static const juce::StringArray times = [] {
        const juce::StringArray suffixes { "am", "pm" };
        const juce::StringArray hours { "12", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11" };
        const juce::StringArray minutes { ":00", ":15", ":30", ":45" };
        juce::StringArray all;

        for (const auto& suffix : suffixes)
            for (const auto& hour : hours)
                for (const auto& minute : minutes)
                    all.add (hour + minute + suffix);

        return all;
    }();

    return times;
}

void TimeRangeEditor::CustomEditor::resized()
{
    const auto h = getHeight();
    auto left = getWidth();
    int x = 0;

    // Hands out the width from left to right, a null component being a gap. Later pieces shrink
    // first: at a width of 320 the boxes and their gap use 310, the second gap gets 10 and the X
    // nothing.
    const auto place = [&] (juce::Component* component, int wanted) {
        const auto w = juce::jmin (left, wanted);

        if (component != nullptr)
            component->setBounds (x, 0, w, h);

        x += w;
        left -= w;
    };

    place (&startBox, boxWidth);
    place (nullptr, boxGap);
    place (&endBox, boxWidth);
    place (nullptr, closeGap);
    place (&closeButton, h);
}

TimeRangeEditor::TimeRangeEditor (const SessionTimeInfo& info, bool removable)
    : DynamicField ("Start/End Time", removable, rangeCaptionWidth),
      sessionTime (info)
{
    presetBox.addItem ("10:00am-1:00pm", 1);
    presetBox.addItem ("2:00pm-5:00pm", 2);
    presetBox.addItem ("Other", otherPresetId);
    presetBox.onChange = [this] { applyPreset(); };
    addAndMakeVisible (presetBox);
}

TimeRangeEditor::~TimeRangeEditor() = default;

int TimeRangeEditor::getWidthToShowPresets()
{
    return rangeCaptionWidth + comboBoxWidthToShowItsTexts (presetBox);
}

void TimeRangeEditor::applyPreset()
{
    const auto id = presetBox.getSelectedId();

    if (id == 1 || id == 2)
    {
        juce::StringArray tokens;
        // The item's text is the data: "10:00am-1:00pm" gives "10:00am" and "1:00pm", so a
        // preset's text must keep this form.
        tokens.addTokens (presetBox.getText(), "-", "\"");
        sessionTime.start_time = tokens.size() > 0 ? tokens[0] : juce::String();
        sessionTime.end_time = tokens.size() > 1 ? tokens[1] : juce::String();
    }
    else if (id == otherPresetId)
    {
        sessionTime.start_time = juce::String();
        sessionTime.end_time = juce::String();
    }

    showCustomEditor (id == otherPresetId);
}

void TimeRangeEditor::showCustomEditor (bool show)
{
    if (show)
    {
        // A notified clear would run applyPreset with no selection, which would hide the free
        // boxes again.
        presetBox.setSelectedId (0, juce::dontSendNotification);

        // The box's value still holds "Other" and would choose it again once it is told.
        presetBox.getValueObject() = juce::String();

        if (customEditor == nullptr)
        {
            customEditor = std::make_unique<Highlightable<CustomEditor>>();
            // setHighlighted reaches the editor only once it exists, so a new one takes over the
            // current frame here.
            customEditor->setHighlighted (highlighted);
            addChildComponent (*customEditor);

            auto& custom = *customEditor;
            custom.startBox.onChange = [this] {
                sessionTime.start_time = customEditor->startBox.getText();
                markIfEmptyRange();
            };
            custom.endBox.onChange = [this] {
                sessionTime.end_time = customEditor->endBox.getText();
                markIfEmptyRange();
            };
            // The boxes report their clearing later, when the presets are already back; the
            // callbacks above then write the emptied texts into the session time. The editor is
            // hidden, not deleted, so they still find it.
            custom.closeButton.onClick = [this] {
                customEditor->startBox.setSelectedId (0, juce::sendNotificationAsync);
                customEditor->endBox.setSelectedId (0, juce::sendNotificationAsync);
                showCustomEditor (false);
            };
        }
    }

    // Visibility has to be switched before the resized() below, as layoutBody chooses by it.
    presetBox.setVisible (! show);

    if (customEditor != nullptr)
        customEditor->setVisible (show);

    if (show && onCustomEditorShown != nullptr)
        onCustomEditorShown();
    else if (! show && onCustomEditorHidden != nullptr)
        onCustomEditorHidden();

    resized();
}

void TimeRangeEditor::setHighlighted (bool shouldBeHighlighted)
{
    highlighted = shouldBeHighlighted;
    presetBox.setHighlighted (shouldBeHighlighted);

    if (customEditor != nullptr)
        customEditor->setHighlighted (shouldBeHighlighted);
}

void TimeRangeEditor::markIfEmptyRange()
{
    if (sessionTime.isEmptyRange())
        setHighlighted (true);
}

void TimeRangeEditor::layoutBody (juce::Rectangle<int> area)
{
    if (isCustomEditorShown())
        customEditor->setBounds (area);
    else
        presetBox.setBounds (area);
}
} // namespace zarn
