#pragma once

#include <zarn_widgets/zarn_widgets.h>

namespace zarn
{
/** One recording a session time can name: its reference and the text of its toggle. */
struct SessionTrack
{
    int reference = -1;
    juce::String text;
};

/**
    "Session Tracks:": one toggle per loaded recording, ticked when the recording was made in the
    session. The value holds the ticked references joined by "," in toggle order; the owner binds
    it to the session time's recording_ids.
*/
class SessionTrackSelector : public ViewportChild
{
public:
    /** Ticks the toggles named in the value whenever the value changes. */
    class Synchroniser : public juce::Value::Listener
    {
    public:
        explicit Synchroniser (SessionTrackSelector& owner) : selector (owner) {}
        void valueChanged (juce::Value&) override { selector.updateTogglesFromValue(); }

    private:
        SessionTrackSelector& selector;
    };

    /** The toggles: the light theme's, in Montserrat Regular 16. */
    class Theme : public LightTheme
    {
    public:
        void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool highlighted, bool down) override;
    };

    SessionTrackSelector();
    ~SessionTrackSelector() override;

    /** Rebuilds the toggles, all ticked, and writes every reference into the value. */
    void setTracks (const juce::Array<SessionTrack>& tracks);

    /** The ticked references, in toggle order, joined by ","; written only when it differs. */
    void updateValueFromToggles();

    /** Ticks (silently) each toggle the value names; others stay as they are. */
    void updateTogglesFromValue();

    int getNumToggles() const noexcept { return toggles.size(); }
    juce::ToggleButton* getToggle (int index) const noexcept { return toggles[index]; }

    void paint (juce::Graphics& g) override;
    void resized() override;
    int getContentHeight() override;

    /** The width that shows the caption and every recording's tick and name. */
    int getWidthToShowTracks();

    Label caption { "Session Tracks:", false };
    juce::Value value;

private:
    juce::OwnedArray<juce::ToggleButton> toggles;
    Synchroniser synchroniser { *this };
    Theme theme;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SessionTrackSelector)
};
} // namespace zarn
