/*
 * Lets callers put buttons of their own into juce::AlertWindow. Adding a button first has the base
 * class make one for its layout, hides that one, and then shows the caller's button, which
 * actionButtons owns. A pressed button ends the modal state with the result that its onClick
 * captured. numberButtonsForQuestion takes its numbers from the order of actionButtons and works
 * on the buttons present at that moment, so it belongs after the last addButton.
 */
namespace zarn
{
ActionAlertWindow::ActionAlertWindow (const juce::String& title, const juce::String& message,
                                      juce::MessageBoxIconType iconType, juce::Component* associatedComponent)
    : juce::AlertWindow (title, message, iconType, associatedComponent)
{
}

ActionAlertWindow::~ActionAlertWindow()
{
    for (auto* b : actionButtons)
        removeChildComponent (b);
}

void ActionAlertWindow::addButton (juce::TextButton* button, int returnValue,
                                   const juce::KeyPress& shortcutKey1, const juce::KeyPress& shortcutKey2)
{
    jassert (button != nullptr);

    // JUCE's own button, without shortcuts, keeps the layout's button row; it stays hidden.
    juce::AlertWindow::addButton (button->getButtonText(), returnValue);

    // The base class has just added its button as a visible child. Buttons already in
    // actionButtons are skipped and the new one is not a child yet, so the placeholder is what
    // gets hidden.
    for (auto* child : getChildren())
        if (auto* placeholder = dynamic_cast<juce::TextButton*> (child))
            if (! actionButtons.contains (placeholder) && placeholder->isVisible())
                placeholder->setVisible (false);

    actionButtons.add (button);

    button->setWantsKeyboardFocus (true);
    button->setMouseClickGrabsKeyboardFocus (false);
    button->setCommandToTrigger (nullptr, returnValue, false);
    button->setEnabled (true);

    if (shortcutKey1.isValid())
        button->addShortcut (shortcutKey1);

    if (shortcutKey2.isValid())
        button->addShortcut (shortcutKey2);

    button->onClick = [this, returnValue] { exitModalState (returnValue); };

    auto& lf = getLookAndFeel();
    const auto buttonHeight = lf.getAlertWindowButtonHeight();
    const auto widths = lf.getWidthsForTextButtons (*this, getActionButtons());

    for (int i = 0; i < actionButtons.size(); ++i)
        actionButtons.getUnchecked (i)->setSize (widths[i], buttonHeight);

    addAndMakeVisible (button, 0);
}

void ActionAlertWindow::numberButtonsForQuestion()
{
    const juce::KeyPress escape (juce::KeyPress::escapeKey);

    for (int i = 0; i < actionButtons.size(); ++i)
    {
        auto* button = actionButtons.getUnchecked (i);
        const auto result = i + 1;

        if (button->isRegisteredForShortcut (escape))
        {
            // Keep the button's other keys; Escape goes to the window, which answers 0.
            const auto letter = button->getButtonText().isNotEmpty()
                ? juce::KeyPress ((int) juce::CharacterFunctions::toLowerCase (button->getButtonText()[0]), 0, 0)
                : juce::KeyPress();
            // The letter has to be looked up before clearShortcuts, which forgets it along with
            // Escape; a Cancel button registered for Escape and c keeps c.
            const bool hadLetter = letter.isValid() && button->isRegisteredForShortcut (letter);
            button->clearShortcuts();

            if (hadLetter)
                button->addShortcut (letter);
        }

        button->setCommandToTrigger (nullptr, result, false);
        // Replaces the handler set in addButton, which captured the old return value.
        button->onClick = [this, result] { exitModalState (result); };
    }

    setEscapeKeyCancels (true);
}

juce::Array<juce::TextButton*> ActionAlertWindow::getActionButtons() const
{
    return { actionButtons.begin(), actionButtons.size() };
}

void ActionAlertWindow::mouseDown (const juce::MouseEvent& e)
{
    // The base class notes the grab point here and moves from it in mouseDrag, so both handlers
    // obey the same switch.
    if (draggable)
        juce::AlertWindow::mouseDown (e);
}

void ActionAlertWindow::mouseDrag (const juce::MouseEvent& e)
{
    if (draggable)
        juce::AlertWindow::mouseDrag (e);
}
} // namespace zarn
