#pragma once

#include "UnionReports/Shared/zarn_ParticipantRowBase.h"
#include "zarn_UnionProfessional.h"

namespace zarn
{
/** One musician of the AFM form: name, address and SSN digits, session leader, cartage, scale
    and number of doubles, each with its caption above it. */
class UnionFormParticipantEditor : public ParticipantRowBase
{
public:
    /** The leader tick, large and centred in its cell. */
    class SessionLeaderToggleButton : public juce::Component
    {
    public:
        SessionLeaderToggleButton();
        void resized() override;

        juce::ToggleButton toggle;
    };

    /** The row's light theme; frames the leader tick in red while the row's flag says so. */
    class Theme : public LightTheme
    {
    public:
        explicit Theme (const UnionFormParticipantEditor& row) : owner (row) {}

        void drawTickBox (juce::Graphics&, juce::Component&, float x, float y, float w, float h, bool ticked,
                          bool isEnabled, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    private:
        const UnionFormParticipantEditor& owner;
    };

    /** A row over the professional's tree; odd rows get the tinted background. */
    UnionFormParticipantEditor (const UnionProfessional& professional, bool oddPosition);
    ~UnionFormParticipantEditor() override;

    /** The leader tick was switched on. */
    std::function<void()> onLeaderChosen;

    /** Sets the red frame of the leader tick and repaints. */
    void setLeaderHighlighted (bool shouldBeHighlighted);
    bool isLeaderHighlighted() const noexcept { return leaderHighlighted; }

    UnionProfessional professional;
    SessionLeaderToggleButton leaderCell;
    ResettableComboBox cartageBox { "None" };
    ComboBox scaleBox;
    NumericEditableLabel doublesLabel { "Doubles", 2 };
    juce::OwnedArray<juce::Label> captions;

    const juce::Colour background;

    /** 125, and more when the address needs more lines at the width. */
    int getContentHeight() override;
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    static int getAddressWidth (int width);

    /** The cartage and scale boxes have no room beside the session leader: they take a row of
        their own under it. */
    bool stacksBoxes (int width);

    /** The session leader, cartage, scale and doubles on one row. */
    void layOutBoxRow (int cellsWidth, int rightColumnX, int rightColumnWidth, int y, int height);
    int getAddressHeight();

    Theme theme { *this };
    bool leaderHighlighted = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (UnionFormParticipantEditor)
};
} // namespace zarn
