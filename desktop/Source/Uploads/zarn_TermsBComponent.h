#pragma once

#include <zarn_widgets/zarn_widgets.h>

/** The terms of use in a scrolling read-only box and the three statements the user ticks
    before an upload can start. The listener (the page) hears every click of a statement. Each
    statement wraps over the lines it takes at the width, in its font as it is. */
class TermsBComponent : public juce::Component
{
public:
    explicit TermsBComponent (juce::Button::Listener* listener);
    ~TermsBComponent() override;

    /** Whether all three statements are ticked. */
    bool allAccepted() const;

    /** Unticks the three statements without notification. */
    void reset();

    /** The terms of use shown in the box: the operator's text this build carries. */
    static juce::String termsOfUse();

    /** The given terms text; without one (empty or blank), a notice that this build carries no
        terms text and that the terms are read on the service's web site. */
    static juce::String termsOfUse (const juce::String& operatorText);

    /** The height that shows the box and every statement whole at the width. */
    int getHeightForWidth (int width) const;

    /** The height a statement's button needs to show its text whole at the width. */
    static int getStatementHeight (const juce::ToggleButton&, int width);

    /** The statements' font, and where a statement's text starts in its button. */
    static juce::Font getStatementFont();
    static constexpr int statementTextLeft = 27;

    void paint (juce::Graphics&) override;
    void resized() override;

    juce::ToggleButton agreeToggle { "I have read and agree to the Orvane Terms" };
    juce::ToggleButton acknowledgeToggle {
        "For the purposes of royalty collection, music industry analysis, disambiguation, information publishing and "
        "display, I acknowledge full understanding that this service will use and provide all submitted information to third parties"
    };
    juce::ToggleButton consentToggle {
        "I have the consent of every individual listed in this upload to provide the information about them that is contained therein"
    };
    zarn::OrvaneTextEditor termsText { true, 16.0f };

    static constexpr int sideMargin = 50;
    static constexpr int boxTop = 25;
    static constexpr int boxHeight = 120;
    static constexpr int boxGap = 10;
    static constexpr int statementGap = 5;
    static constexpr int bottomMargin = 25;
    static constexpr int minimumStatementHeight = 25;

private:
    /** Draws a statement's tick and its text wrapped at the button's width. */
    struct Theme : public zarn::LightTheme
    {
        void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool highlighted, bool down) override;
    };

    std::array<juce::ToggleButton*, 3> statements() { return { &agreeToggle, &acknowledgeToggle, &consentToggle }; }
    std::array<const juce::ToggleButton*, 3> statements() const { return { &agreeToggle, &acknowledgeToggle, &consentToggle }; }

    Theme theme;
    juce::Button::Listener* listener;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TermsBComponent)
};
