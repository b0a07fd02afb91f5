#pragma once

#include <zarn_widgets/zarn_widgets.h>

/** The overlay that asks for the credit of images just attached: an attribution and its link.
    OK's listener (the page) reads the fields before the overlay hides and clears them; CANCEL
    clears and hides without reaching the page. */
class AttributionComponent : public zarn::ViewportChild, public juce::TextEditor::Listener
{
public:
    explicit AttributionComponent (juce::Button::Listener* okListener);
    ~AttributionComponent() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void visibilityChanged() override;

    zarn::Label titleLabel;
    zarn::EditorWithLabel<zarn::OrvaneTextEditor> attributionField { "Attribution", 100, 1, false };
    zarn::EditorWithLabel<zarn::OrvaneTextEditor> attributionLinkField { "Attribution Link", 120, 1, false };
    zarn::ColouredButton okButton { "OK", zarn::Palette::accentPurple, juce::Colours::white };
    zarn::ColouredButton cancelButton { "CANCEL", zarn::Palette::darkField, juce::Colours::white };
    juce::Point<int> lastCentre;

    static constexpr int boxWidth = 450;
    static constexpr int boxHeight = 300;

private:
    void clearFields();

    juce::Button::Listener* listener;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AttributionComponent)
};
