#pragma once

#include "zarn_ScreenBases.h"

/** The base of the credit pages: their exit button shows the exit confirmation over the page. */
class AddCreditBaseComponent : public OVBaseComponent
{
public:
    using OVBaseComponent::OVBaseComponent;

    /** Makes the editor's "ExitCreditScreen" visible on top, leaving the page shown and the
        root's currentComponent as it is. */
    void exitButtonClicked() override;

    /** Whether the current credit has, in any of its studios' role lists, a role that reads
        "songwriter", "composer" or "lyricist" ignoring case. False without a current credit. */
    bool creditHasSongwriterRole() const;
    static bool creditHasSongwriterRole (const juce::ValueTree& root);

    static constexpr const char* exitScreenName = "ExitCreditScreen";
};
