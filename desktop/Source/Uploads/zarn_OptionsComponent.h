#pragma once

#include "zarn_ToggleButtonWithLabel.h"

/** The "Privacy & Security Options" section: "Make Private" and "Lock Editing". */
class OptionsComponent : public juce::Component
{
public:
    OptionsComponent();

    /** The height that shows both rows whole at the width. */
    int getHeightForWidth (int width) const;

    void paint (juce::Graphics&) override;
    void resized() override;

    ToggleButtonWithLabel makePrivate {
        "Make Private",
        "The details will be online, however, will not appear on our search engine and external search engines will be discouraged from indexing"
    };
    ToggleButtonWithLabel lockEditing { "Lock Editing", "Only you will be able to edit the details of this entry" };
    juce::String title { "Privacy & Security Options" };

    static constexpr int sideMargin = 50;
    static constexpr int rowsTop = 50;
    static constexpr int rowGap = 10;
    static constexpr int bottomHeight = 40;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OptionsComponent)
};
