/*
 * Shows an alert description as a JUCE message box and dims the window behind it while the box is
 * up. The asynchronous routes show the target's overlay and hand a HideOverlayCallback to the
 * modal manager, which later hides the overlay and passes the result on. Notices go through
 * showWithOverlay with one button; questions go through askAsync, which evens out the numbering of
 * different alert windows. showOkCancel blocks instead and hides the overlay itself. The functions
 * at the end build ready-worded descriptions and display nothing.
 */
namespace zarn
{
// A SafePointer is null both for a target that never was a component and for one since deleted;
// targetIsComponent keeps the two apart. A target that is not a component cannot be watched, so it
// must outlive the box.
AlertWindow::HideOverlayCallback::HideOverlayCallback (OverlayTarget* target_, std::function<void (int)> completion_)
    : target (target_),
      targetComponent (dynamic_cast<juce::Component*> (target_)),
      targetIsComponent (targetComponent != nullptr),
      completion (std::move (completion_))
{
}

void AlertWindow::HideOverlayCallback::modalStateFinished (int result)
{
    // The box may outlive the window it dimmed.
    if (target != nullptr && (! targetIsComponent || targetComponent != nullptr))
        target->hideOverlay();

    // The overlay is already down at this point, so a completion that opens another alert on the
    // same target can show it again without this callback hiding it afterwards.
    if (completion != nullptr)
        completion (result);
}

AlertWindow::AlertWindow (const juce::String& title_, const juce::String& message_, const juce::String& button1_,
                          const juce::String& button2_, const juce::String& button3_)
    : title (title_),
      message (message_),
      button1 (button1_.isEmpty() ? juce::String ("OK") : button1_),
      button2 (button2_.isEmpty() ? juce::String ("Cancel") : button2_),
      button3 (button3_)
{
}

AlertWindow::OverlayTarget* AlertWindow::findOverlayTarget (juce::Component* component)
{
    // The walk goes outwards from the component, so a nested target wins over one further out; a
    // null component skips the loop and gives null.
    for (auto* c = component; c != nullptr; c = c->getParentComponent())
        if (auto* target = dynamic_cast<OverlayTarget*> (c))
            return target;

    return nullptr;
}

juce::Component* AlertWindow::findTopLevel (juce::Component* component)
{
    return component != nullptr ? component->getTopLevelComponent() : nullptr;
}

juce::Component* AlertWindow::showAsync (const AlertWindow& alert, juce::Component* overlayComponent,
                                         juce::Component* windowComponent, std::function<void (int)> completion)
{
    return showWithOverlay (alert, findOverlayTarget (overlayComponent), findTopLevel (windowComponent), std::move (completion));
}

juce::Component* AlertWindow::showAsync (const AlertWindow& alert, juce::Component* overlayComponent,
                                         juce::Component* windowComponent, std::function<void()> completion)
{
    // The wrapper is a non-empty function even around an empty completion, so the test has to
    // happen inside it.
    return showAsync (alert, overlayComponent, windowComponent, [completion = std::move (completion)] (int) {
        if (completion != nullptr)
            completion();
    });
}

void AlertWindow::showAsync (const AlertWindow& alert, juce::Component* owner, std::function<void (int)> completion)
{
    showAsync (alert, owner, owner, std::move (completion));
}

void AlertWindow::showAsync (juce::Component* owner, std::function<void (int)> completion) const
{
    showAsync (*this, owner, owner, std::move (completion));
}

juce::Component* AlertWindow::showWithOverlay (const AlertWindow& alert, OverlayTarget* target,
                                               juce::Component* associatedComponent, std::function<void (int)> completion)
{
    if (target != nullptr)
        target->showOverlay();

    // Just button1 is passed on; button2 and button3 play no part in a notice.
    juce::AlertWindow::showMessageBoxAsync (juce::MessageBoxIconType::InfoIcon, alert.title, alert.message, alert.button1,
                                            associatedComponent, new HideOverlayCallback (target, std::move (completion)));

    // The framework opens the box before it returns, on top of the modal stack.
    return juce::Component::getCurrentlyModalComponent();
}

juce::Component* AlertWindow::showWithOverlay (const AlertWindow& alert, OverlayTarget* target,
                                               juce::Component* associatedComponent, std::function<void()> completion)
{
    return showWithOverlay (alert, target, associatedComponent, [completion = std::move (completion)] (int) {
        if (completion != nullptr)
            completion();
    });
}

juce::Component* AlertWindow::askAsync (const AlertWindow& alert, juce::Component* overlayComponent, juce::Component* windowComponent,
                                        std::function<void (int)> completion)
{
    auto* target = findOverlayTarget (overlayComponent);

    if (target != nullptr)
        target->showOverlay();

    const auto buttons = alert.button3.isEmpty() ? 2 : 3;
    auto* window = findTopLevel (windowComponent);
    auto& lookAndFeel = window != nullptr ? window->getLookAndFeel() : juce::LookAndFeel::getDefaultLookAndFeel();
    auto* box = lookAndFeel.createAlertWindow (alert.title, alert.message, alert.button1, alert.button2, alert.button3,
                                               juce::MessageBoxIconType::InfoIcon, buttons, window);

    // The framework's numbering gives 0 to the last button and to Escape alike; the toolkit's
    // windows are renumbered so that a question tells them apart.
    const bool renumbered = [box] {
        if (auto* action = dynamic_cast<ActionAlertWindow*> (box))
        {
            action->numberButtonsForQuestion();
            return true;
        }

        return false;
    }();

    auto answer = [buttons, renumbered, completion = std::move (completion)] (int result) {
        // A renumbered box passes its result through, with 0 meaning Escape. In another box 0
        // stands for the last button, so it becomes 2 for a two-button question and 3 for a
        // three-button one; Escape there reads as that last button too.
        if (completion != nullptr)
            completion (renumbered || result != 0 ? result : buttons);
    };

    // The final true makes the modal manager delete the box on dismissal, so the returned pointer
    // is good only until then.
    box->enterModalState (true, new HideOverlayCallback (target, std::move (answer)), true);
    return box;
}

#if JUCE_MODAL_LOOPS_PERMITTED
bool AlertWindow::showOkCancel (const AlertWindow& alert, juce::Component* overlayComponent, juce::Component* windowComponent)
{
    auto* target = findOverlayTarget (overlayComponent);

    if (target != nullptr)
        target->showOverlay();

    // The null callback makes this call run a modal loop and return once the box has closed, so no
    // HideOverlayCallback is needed. The target is used again afterwards and must survive the
    // loop.
    const auto result = juce::AlertWindow::showOkCancelBox (juce::MessageBoxIconType::InfoIcon, alert.title, alert.message,
                                                            alert.button1, alert.button2, findTopLevel (windowComponent),
                                                            nullptr);
    if (target != nullptr)
        target->hideOverlay();

    return result;
}

bool AlertWindow::showOkCancel (const AlertWindow& alert, juce::Component* owner)
{
    return showOkCancel (alert, owner, owner);
}

bool AlertWindow::showOkCancel (juce::Component* owner) const
{
    return showOkCancel (*this, owner, owner);
}
#endif

AlertWindow showOriginUnknownAlert()
{
    // No button label is given, so the constructor supplies "OK".
    return { "Warning: Origin unknown",
             "The origin of this RIN file is unknown, and its structure and validity are not guaranteed.\n\n"
             "Please verify that all of your data is present." };
}

AlertWindow showRolesNotSupportedAlert()
{
    return { "Participant roles have been updated.",
             "The RIN file contains participants whose roles are no longer supported."
             "Review all participants and re-select roles where necessary." };
}

AlertWindow showRolesUpdatedAlert()
{
    return { "Participant roles have been updated",
             "The RIN file contains participants whose roles have been updated.\n"
             "Review all participants and their roles before proceeding." };
}

AlertWindow showSaveFailedAlert()
{
    return { "Could not save file", "Make sure the file is not open in another program, and try again.", "OK" };
}

AlertWindow showSaveFailedAlert (const juce::String& reason)
{
    // Extends a fresh copy of the plain alert: a reason of "Disk full" lands below the advice
    // after one blank line, and an empty reason leaves the text as it was.
    auto alert = showSaveFailedAlert();

    if (reason.isNotEmpty())
        alert.message << "\n\n"
                      << reason;

    return alert;
}

AlertWindow showFileSavedAlert()
{
    return { "File Saved", "The file was successfully saved", "OK" };
}
} // namespace zarn
