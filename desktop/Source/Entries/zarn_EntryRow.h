#pragma once

#include "zarn_EntryTheme.h"

/**
    One row of a published-entries list: an icon, text labels and an action menu that never
    shows a choice (it clears its selection after every pick). The row's component ID is the
    entry's id.
*/
class EntryRow : public juce::Component
{
public:
    /** A menu of actions (id and text; an empty text is a separator). */
    using Actions = std::initializer_list<std::pair<int, const char*>>;

    /** gapAfterIcon: the space between the icon's gap and the first label. */
    EntryRow (const juce::String& iconSvg, Actions actions, int gapAfterIcon, bool shaded);
    ~EntryRow() override;

    /** Appends a label showing the text, with the component ID given. */
    juce::Label& addLabel (const juce::String& text, const juce::String& labelId = {});

    juce::ComboBox& getActionsBox() noexcept { return actionsBox; }
    const juce::OwnedArray<juce::Label>& getLabels() const noexcept { return labels; }
    bool isShaded() const noexcept { return shaded; }

    /** The text of the label with that component ID, or the empty text. */
    juce::String getLabelText (const juce::String& labelId) const;

    void paint (juce::Graphics&) override;
    void resized() override;

    static constexpr int actionsWidth = 150;
    static constexpr int inset = 10;
    static constexpr int labelGap = 10;

private:
    juce::ComboBox actionsBox;
    juce::OwnedArray<juce::Label> labels;
    zarn::SvgButton icon;
    EntryTheme theme;
    int gapAfterIcon;
    bool shaded;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EntryRow)
};
