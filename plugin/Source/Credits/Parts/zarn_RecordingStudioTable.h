#pragma once

#include "Frame/zarn_ScrollBarLAF.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <zarn_widgets/zarn_widgets.h>

/** Session types held at a studio, one row each (the studio's name over the type) with a
    button that removes the row. Sends "enable next" after each row added and "disable next"
    when cleared. */
class RecordingStudioTable : public juce::Component, public juce::ActionBroadcaster
{
public:
    RecordingStudioTable();

    void addRow (const juce::String& studioText, const juce::String& typeText);
    void clearRows();
    void layoutRows();

    /** The rows' session types, in row order. */
    juce::StringArray getTypes() const;

    void resized() override;

    class StudioRow : public juce::Component
    {
    public:
        StudioRow (RecordingStudioTable& table, const juce::String& studioText, const juce::String& typeText, int index);

        void resized() override;

        juce::Label studioLabel, typeLabel;
        juce::ImageButton removeButton;
        const juce::String studioText, typeText;
        int index;

    private:
        void remove();

        RecordingStudioTable& owner;
    };

    ScrollBarLAF scrollLook;
    juce::Viewport viewport;
    juce::Component rowContainer;
    juce::OwnedArray<StudioRow> rows;
    int rowCount = 0;

private:
    zarn::RetiredComponents retired;
};
