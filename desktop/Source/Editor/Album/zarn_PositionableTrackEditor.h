#pragma once

#include <zarn_widgets/zarn_widgets.h>

/** One track of the album wizard: its number and name, and buttons that move it up or down or
    remove it, which report to the list given. */
class PositionableTrackEditor : public juce::Component
{
public:
    explicit PositionableTrackEditor (juce::Button::Listener& list);
    ~PositionableTrackEditor() override;

    juce::String getTrackName() const { return nameField.editor->getText(); }
    void setTrackName (const juce::String& name) { nameField.editor->setText (name, false); }
    void setTrackNumber (int number);

    void resized() override;

    zarn::SvgButton upButton;
    zarn::SvgButton downButton;
    zarn::SvgButton removeButton;
    zarn::EditorWithLabel<zarn::OrvaneRequiredEditor> nameField { "1", 50 };

private:
    juce::Button::Listener& listener;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PositionableTrackEditor)
};
