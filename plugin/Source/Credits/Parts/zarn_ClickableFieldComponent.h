#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A text that is clicked to be edited, with a pen after it: grey, white under the mouse. */
class ClickableFieldComponent : public juce::Button
{
public:
    explicit ClickableFieldComponent (const juce::String& buttonName);

    /** The text shown; its owner shows the field afterwards. */
    void setText (const juce::String& newText);
    const juce::String& getText() const noexcept { return text; }

    void paintButton (juce::Graphics& g, bool highlighted, bool down) override;

private:
    juce::Image icon;
    juce::String text;
    juce::Font font;
    int textWidth = 0;

    static constexpr int penWidth = 10, penGap = 8;
};

/** The picture shown instead of the credit list while there are no credits. */
class FirstCreditImageComponent : public juce::Component
{
public:
    FirstCreditImageComponent();
    void paint (juce::Graphics& g) override;

private:
    juce::Image image;
};

/** The band behind the list heading, drawn at half its pixel size. */
class TableHeaderImage : public juce::Component
{
public:
    TableHeaderImage();
    void paint (juce::Graphics& g) override;

private:
    juce::Image image;
};
