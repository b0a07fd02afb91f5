#pragma once

namespace zarn
{
/** The description of an alert: a title, a message and up to three button labels. It is shown
    asynchronously with its first button, or modally as an OK/Cancel question; while it is up,
    the nearest OverlayTarget dims the window behind it. */
class AlertWindow
{
public:
    /** Mixed into a component that dims itself while an alert is open. */
    class OverlayTarget
    {
    public:
        virtual ~OverlayTarget() = default;
        virtual void showOverlay() = 0;
        virtual void hideOverlay() = 0;
    };

    /** Hides the overlay and calls the completion once the alert has closed. The modal
        component manager owns and deletes it. A target that is a component and is gone by
        then is left alone. */
    class HideOverlayCallback : public juce::ModalComponentManager::Callback
    {
    public:
        HideOverlayCallback (OverlayTarget* target, std::function<void (int)> completion);
        void modalStateFinished (int result) override;

    private:
        OverlayTarget* target;
        juce::Component::SafePointer<juce::Component> targetComponent;
        bool targetIsComponent;
        std::function<void (int)> completion;
    };

    /** An empty button1 becomes "OK", an empty button2 "Cancel"; button3 stays as given. */
    AlertWindow (const juce::String& title, const juce::String& message, const juce::String& button1 = {},
                 const juce::String& button2 = {}, const juce::String& button3 = {});

    juce::String title, message, button1, button2, button3;

    /** The component itself if it is an overlay target, else its nearest ancestor that is one. */
    static OverlayTarget* findOverlayTarget (juce::Component* component);

    /** The top-level ancestor of the component (the component itself when it has no parent). */
    static juce::Component* findTopLevel (juce::Component* component);

    /** Shows the alert with its first button, dimming the overlay target found from the
        overlay component, over the top-level window of the window component; returns at once.
        The completion (may be empty) receives the result when the alert closes. Returns the
        box, which the modal component manager deletes when it closes. */
    static juce::Component* showAsync (const AlertWindow& alert, juce::Component* overlayComponent,
                                       juce::Component* windowComponent, std::function<void (int)> completion = {});

    /** The same with a completion that takes no result. */
    static juce::Component* showAsync (const AlertWindow& alert, juce::Component* overlayComponent,
                                       juce::Component* windowComponent, std::function<void()> completion);

    /** The same with one component for both roles. */
    static void showAsync (const AlertWindow& alert, juce::Component* owner, std::function<void (int)> completion);

    /** Shows this alert over the owner (both roles), as the static form. */
    void showAsync (juce::Component* owner, std::function<void (int)> completion = {}) const;

    /** Shows the target's overlay (when there is a target), then the alert asynchronously with
        its first button; the overlay is hidden and the completion called when it closes.
        Returns the box. */
    static juce::Component* showWithOverlay (const AlertWindow& alert, OverlayTarget* target,
                                             juce::Component* associatedComponent, std::function<void (int)> completion = {});

    /** The same with a completion that takes no result. */
    static juce::Component* showWithOverlay (const AlertWindow& alert, OverlayTarget* target,
                                             juce::Component* associatedComponent, std::function<void()> completion);

    /** Asks the alert as a question with button1 and button2 (and button3 when it is not
        empty), dimming the overlay target meanwhile; returns at once. The completion (may be
        empty) receives 1, 2 or 3 for the button chosen, 0 for Escape. Returns the box. */
    static juce::Component* askAsync (const AlertWindow& alert, juce::Component* overlayComponent, juce::Component* windowComponent,
                                      std::function<void (int)> completion);

#if JUCE_MODAL_LOOPS_PERMITTED
    /** Runs the alert modally with button1 and button2, dimming the window meanwhile; true
        when button1 ends it, false for button2 or Escape. */
    static bool showOkCancel (const AlertWindow& alert, juce::Component* overlayComponent, juce::Component* windowComponent);

    /** The same with one component for both roles. */
    static bool showOkCancel (const AlertWindow& alert, juce::Component* owner);

    /** Runs this alert modally over the owner (both roles). */
    bool showOkCancel (juce::Component* owner) const;
#endif
};

/** "Warning: Origin unknown", shown after loading a RIN file of unknown origin. */
AlertWindow showOriginUnknownAlert();

/** "Participant roles have been updated.", for roles that are no longer supported. */
AlertWindow showRolesNotSupportedAlert();

/** "Participant roles have been updated", for renamed roles. */
AlertWindow showRolesUpdatedAlert();

/** "Could not save file". */
AlertWindow showSaveFailedAlert();

/** "Could not save file", with the reason the system gave below the advice. */
AlertWindow showSaveFailedAlert (const juce::String& reason);

/** "File Saved". */
AlertWindow showFileSavedAlert();
} // namespace zarn
