#pragma once

#include <zarn_widgets/zarn_widgets.h>

/** The verification dialog's look: Montserrat Regular 18 labels and round tick boxes. */
class VerificationTheme : public zarn::LightTheme
{
public:
    juce::Font getLabelFont (juce::Label&) override;
    void drawTickBox (juce::Graphics&, juce::Component&, float x, float y, float w, float h, bool ticked,
                      bool isEnabled, bool highlighted, bool down) override;
};

/**
    The overlay that asks "How was the information verified?" before every upload. OK with a
    method chosen posts the "Confirm Verification" command and hides the dialog; OK without one
    shows a red message. The chosen method's key stays in method after the dialog hides.
*/
class VerificationComponent : public zarn::ViewportChild
{
public:
    explicit VerificationComponent (juce::ApplicationCommandManager& commandManager);
    ~VerificationComponent() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void visibilityChanged() override;

    juce::ApplicationCommandManager& commandManager;
    juce::String method;
    juce::ToggleButton authorizingAgentToggle, publishedDetailsToggle;
    zarn::ColouredButton okButton { "OK", zarn::Palette::accentPurple, juce::Colours::white };
    zarn::ColouredButton cancelButton { "CANCEL", zarn::Palette::darkField, juce::Colours::white };
    VerificationTheme theme;
    juce::Label errorLabel { {}, "You must select your method of verification before uploading" };

    static constexpr int radioGroup = 3295631;
    static constexpr int boxWidth = 450;
    static constexpr int boxHeight = 500;

private:
    juce::Point<int> boxOrigin() const;

    juce::Point<int> lastCentre;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VerificationComponent)
};
