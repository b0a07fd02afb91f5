#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The message overlay: a title, a message and OK over the page, kept above its siblings and
    covering the editor. A caller fills the two labels and makes it visible; OK hides it. */
class GenericMessageComponent : public juce::Component
{
public:
    GenericMessageComponent();

    /** The pages' background, so the page beneath does not show through the message. */
    void paint (juce::Graphics& g) override;
    void resized() override;
    void parentSizeChanged() override;

    juce::Font titleFont, messageFont;
    juce::ImageButton okButton;
    juce::Label title, message;
};

/** The invitation to scan a member card instead of typing: OR, SCAN YOUR MEMBER CARD NOW and
    a member card below them, centred. */
class SwipeComponent : public juce::Component
{
public:
    SwipeComponent();
    void paint (juce::Graphics& g) override;
    void resized() override;

    juce::Label orLabel, scanLabel;

    /** The height that shows the two lines and the card. */
    static constexpr int contentHeight = 136;

private:
    juce::Image card;
};
