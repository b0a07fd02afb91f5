#pragma once

#include "zarn_SessionTimeInfo.h"

#include <zarn_widgets/zarn_widgets.h>

namespace zarn
{
/**
    The "Start/End Time" field of one session time: a preset range ("10:00am-1:00pm",
    "2:00pm-5:00pm") or "Other", which swaps in two quarter-hour boxes for a free start and end.
    Choices are written into the session time at once; a row always starts with nothing chosen.
    An end earlier than the start ends the next day; an end equal to the start is kept but
    framed in red at once.
*/
class TimeRangeEditor : public DynamicField
{
public:
    /** The free start and end choice, with an X that goes back to the presets. */
    class CustomEditor : public juce::Component
    {
    public:
        CustomEditor();
        ~CustomEditor() override;

        /** The 96 quarter hours from 12:00am to 11:45pm, ids 1 to 96. */
        static const juce::StringArray& getTimes();

        /** The width the editor needs at its height: two boxes, their gaps and a square X. */
        int getRequiredWidth() const { return getHeight() + 335; }

        void resized() override;

        ComboBox startBox { "Start Time" };
        ComboBox endBox { "End Time" };
        SvgButton closeButton;

    private:
        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CustomEditor)
    };

    TimeRangeEditor (const SessionTimeInfo& info, bool removable);
    ~TimeRangeEditor() override;

    /** The width that shows the caption and the preset box with its longest text. */
    int getWidthToShowPresets();

    /** Writes the chosen preset's times (empty for "Other"), then shows the free boxes exactly
        for "Other". Nothing selected leaves the times as they are. */
    void applyPreset();

    /** Shows the free boxes (clearing the preset silently, creating them once) or the presets. */
    void showCustomEditor (bool show);

    /** Frames the preset box and, once it exists, the custom editor. */
    void setHighlighted (bool shouldBeHighlighted);
    bool isHighlighted() const noexcept { return highlighted; }

    /** Frames the field when the chosen end is the start; never clears a frame. */
    void markIfEmptyRange();

    bool isCustomEditorShown() const { return customEditor != nullptr && customEditor->isVisible(); }
    Highlightable<CustomEditor>* getCustomEditor() const noexcept { return customEditor.get(); }

    std::function<void()> onCustomEditorShown, onCustomEditorHidden;

    SessionTimeInfo sessionTime;
    Highlightable<ComboBox> presetBox;

protected:
    void layoutBody (juce::Rectangle<int> area) override;

private:
    std::unique_ptr<Highlightable<CustomEditor>> customEditor;
    bool highlighted = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TimeRangeEditor)
};
} // namespace zarn
