#pragma once

#include "zarn_PositionableTrackEditor.h"

/** The album wizard's tracks, numbered by position; rows move up and down and are removed by
    their own buttons. */
class TrackEditorList : public juce::Component, private juce::Button::Listener
{
public:
    TrackEditorList();
    ~TrackEditorList() override;

    /** Appends a row holding the name. */
    void addTrack (const juce::String& name);

    juce::StringArray getTrackNames() const;
    void clear();

    int getNumTracks() const noexcept { return trackRows.size(); }
    PositionableTrackEditor& getRow (int index) const { return *trackRows[index]; }

    int getContentHeight() const;
    void resized() override;

    static constexpr int rowHeight = 25;
    static constexpr int rowGap = 5;

private:
    void buttonClicked (juce::Button* button) override;

    juce::OwnedArray<PositionableTrackEditor> trackRows;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TrackEditorList)
};
