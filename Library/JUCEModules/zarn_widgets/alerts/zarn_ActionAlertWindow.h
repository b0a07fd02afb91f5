#pragma once

namespace zarn
{
/** The framework's alert window with two additions: buttons of the toolkit's own classes, and a
    switch that stops the window being dragged.

    JUCE keeps its button list private, so a button added here is paired with a hidden button of
    JUCE's own that has the same label and return value: the hidden one gives the window its
    button row in the layout (and answers Return in a one-button alert), while the visible one
    is drawn, takes the clicks and holds the shortcut keys. */
class ActionAlertWindow : public juce::AlertWindow
{
public:
    ActionAlertWindow (const juce::String& title, const juce::String& message,
                       juce::MessageBoxIconType iconType, juce::Component* associatedComponent = nullptr);
    ~ActionAlertWindow() override;

    using juce::AlertWindow::addButton;

    /** Adds a ready-made button, taking ownership of it: pressing it (or one of its valid
        shortcut keys) ends the alert with the return value. Every added button is sized to the
        look-and-feel's alert button height and text-button widths. */
    void addButton (juce::TextButton* button, int returnValue,
                    const juce::KeyPress& shortcutKey1 = {}, const juce::KeyPress& shortcutKey2 = {});

    /** While on (the default) the window moves when dragged with the mouse. */
    void setDraggable (bool shouldBeDraggable) noexcept { draggable = shouldBeDraggable; }
    bool isDraggable() const noexcept { return draggable; }

    /** Renumbers the added buttons for a question: the first ends the alert with 1, the second
        with 2, the third with 3, and Escape, which no button answers any more, with 0. */
    void numberButtonsForQuestion();

    /** The buttons added through the button overload, in the order they were added. */
    juce::Array<juce::TextButton*> getActionButtons() const;

protected:
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;

private:
    juce::OwnedArray<juce::TextButton> actionButtons;
    bool draggable = true;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ActionAlertWindow)
};
} // namespace zarn
