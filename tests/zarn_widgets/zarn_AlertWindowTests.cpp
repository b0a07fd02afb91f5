/*
 * Tests alert boxes from their texts and button layout to their life on screen. Some tests have
 * the theme build a box and inspect it directly; others show one through AlertWindow, find it as
 * the current modal component and answer it while messages are pumped. The stub target logs when
 * it is dimmed and restored, which shows the order of events around a box. Results follow the
 * button's command id, so a lone button or a cancelling one gives 0.
 */
#include "zarn_WidgetTestSupport.h"

#include <optional>

namespace zarn::test
{
namespace
{
// Owns the window; actions points at the same object and is valid for as long as window is. It is
// null if the theme built some other kind of alert.
struct BuiltAlert
{
    std::unique_ptr<juce::AlertWindow> window;
    ActionAlertWindow* actions = nullptr;
};

BuiltAlert build (LightTheme& theme, const juce::String& b1, const juce::String& b2, const juce::String& b3, int count)
{
    BuiltAlert built;
    // The theme hands over a raw pointer, which the caller has to own.
    built.window.reset (theme.createAlertWindow ("Title", "A message", b1, b2, b3, juce::MessageBoxIconType::InfoIcon,
                                                 count, nullptr));
    built.actions = dynamic_cast<ActionAlertWindow*> (built.window.get());
    return built;
}

/** A component that records how the overlay was shown and hidden. */
struct StubOverlayTarget : public juce::Component, public AlertWindow::OverlayTarget
{
    void showOverlay() override { events.add ("show"); }
    void hideOverlay() override { events.add ("hide"); }

    juce::StringArray events;
};

ActionAlertWindow* findOpenAlert()
{
    // Null while nothing is modal or the modal component is another kind, so callers poll it.
    return dynamic_cast<ActionAlertWindow*> (juce::Component::getCurrentlyModalComponent());
}

/** Presses a button of the open alert (or Escape, for index -1) once the alert is up. */
struct AnswerWhenOpen : public juce::Timer
{
    // Polls every 20 ms. A blocking alert call does not return until it is answered, so the answer
    // has to come from the message loop that runs inside it; create this object before making that
    // call.
    explicit AnswerWhenOpen (int index_) : index (index_) { startTimer (20); }

    void timerCallback() override
    {
        auto* alert = findOpenAlert();

        if (alert == nullptr)
            return;

        // Stopped before answering, so that the alert gets one answer and not another at the next
        // tick.
        stopTimer();

        // The call goes through juce::Component, where keyPressed is public; being virtual, it
        // still reaches the alert's own handler.
        if (index < 0)
            static_cast<juce::Component*> (alert)->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
        else
            alert->getActionButtons()[index]->triggerClick();
    }

    int index;
};
} // namespace

TEST (AlertWindow, EmptyButtonLabelsFallBack)
{
    const AlertWindow alert ("T", "M", "", "", "");
    EXPECT_EQ (alert.button1, "OK");
    EXPECT_EQ (alert.button2, "Cancel");
    // The third label has no default, so an empty one stays empty.
    EXPECT_EQ (alert.button3, "");
}

TEST (AlertWindow, RinFileAlertTexts)
{
    // Titles and messages are compared to the letter, line breaks included.
    const std::vector<std::tuple<AlertWindow, juce::String, juce::String>> cases {
        { showOriginUnknownAlert(), "Warning: Origin unknown",
          "The origin of this RIN file is unknown, and its structure and validity are not guaranteed.\n\nPlease verify that all of your data is present." },
        { showRolesNotSupportedAlert(), "Participant roles have been updated.",
          "The RIN file contains participants whose roles are no longer supported.Review all participants and re-select roles where necessary." },
        { showRolesUpdatedAlert(), "Participant roles have been updated",
          "The RIN file contains participants whose roles have been updated.\nReview all participants and their roles before proceeding." },
        { showSaveFailedAlert(), "Could not save file", "Make sure the file is not open in another program, and try again." },
        { showFileSavedAlert(), "File Saved", "The file was successfully saved" },
    };

    for (const auto& [alert, title, message] : cases)
    {
        SCOPED_TRACE (title);
        EXPECT_EQ (alert.title, title);
        EXPECT_EQ (alert.message, message);
        EXPECT_EQ (alert.button1, "OK");
        EXPECT_EQ (alert.button2, "Cancel");
        EXPECT_TRUE (alert.button3.isEmpty());
    }
}

TEST_F (LightThemeTest, ThreeButtonAlertPlacesButtonsFromTheRightWithTheirKeys)
{
    auto built = build (theme, "Save", "Don't Save", "Cancel", 3);
    ASSERT_NE (built.actions, nullptr);

    const auto buttons = built.actions->getActionButtons();
    ASSERT_EQ (buttons.size(), 3);
    EXPECT_NE (dynamic_cast<PrimaryActionButton*> (buttons[0]), nullptr);
    EXPECT_NE (dynamic_cast<SecondaryActionButton*> (buttons[1]), nullptr);
    EXPECT_NE (dynamic_cast<SecondaryActionButton*> (buttons[2]), nullptr);

    // The ids are the results the box returns: 1 and 2 for the first two buttons and 0 for the
    // last, which cancels.
    EXPECT_EQ (buttons[0]->getCommandID(), 1);
    EXPECT_EQ (buttons[1]->getCommandID(), 2);
    EXPECT_EQ (buttons[2]->getCommandID(), 0);

    // The first two buttons answer to the lower-case first letter of their label, the last to
    // Escape.
    EXPECT_TRUE (buttons[0]->isRegisteredForShortcut (juce::KeyPress ('s')));
    EXPECT_TRUE (buttons[1]->isRegisteredForShortcut (juce::KeyPress ('d')));
    EXPECT_TRUE (buttons[2]->isRegisteredForShortcut (juce::KeyPress (juce::KeyPress::escapeKey)));

    const auto w = built.window->getWidth();
    const auto h = built.window->getHeight();
    const auto save = buttons[0]->getBounds();
    const auto dontSave = buttons[1]->getBounds();
    const auto cancel = buttons[2]->getBounds();

    // Placed from the right edge inwards with a 25 pixel margin and 10 pixel gaps. In a box 400
    // wide the first button ends at 375; if it is 80 wide it starts at 295, and the second ends at
    // 285.
    EXPECT_EQ (save.getRight(), w - 25);
    EXPECT_EQ (save.getBottom(), h - 25);
    EXPECT_EQ (dontSave.getRight(), save.getX() - 10);
    EXPECT_EQ (cancel.getRight(), dontSave.getX() - 10);
    EXPECT_EQ (cancel.getBottom(), h - 25);

    // The secondary button swaps the two colours of the primary one.
    EXPECT_EQ (buttons[0]->findColour (juce::TextButton::buttonColourId), juce::Colour (0xff8500d1));
    EXPECT_EQ (buttons[0]->findColour (juce::TextButton::textColourOffId), juce::Colour (0xffffffff));
    EXPECT_EQ (buttons[1]->findColour (juce::TextButton::buttonColourId), juce::Colour (0xffffffff));
    EXPECT_EQ (buttons[1]->findColour (juce::TextButton::textColourOffId), juce::Colour (0xff8500d1));

    EXPECT_FALSE (built.actions->isDraggable());

    // Only the toolkit's buttons are visible; JUCE's placeholders stay hidden.
    int visibleButtons = 0;
    // Counts plain juce::TextButton children as well, so a placeholder left visible would raise
    // the number above three.
    for (auto* child : built.window->getChildren())
        if (dynamic_cast<juce::TextButton*> (child) != nullptr && child->isVisible())
            ++visibleButtons;
    EXPECT_EQ (visibleButtons, 3);
}

TEST_F (LightThemeTest, TwoButtonShortcutsSkipASecondLetterEqualToTheFirst)
{
    // First letters are compared after lower-casing. "Save" and "Skip" share the s, which stays
    // with the first button; "Yes" and "no" differ, so the second gets its n.
    const std::vector<std::tuple<juce::String, juce::String, bool>> cases {
        { "Save", "Skip", false },
        { "Save", "Don't Save", true },
        { "Yes", "no", true },
        { "Yes", "yet", false },
    };

    for (const auto& [b1, b2, secondHasLetter] : cases)
    {
        SCOPED_TRACE (b1 + " / " + b2);
        auto built = build (theme, b1, b2, {}, 2);
        const auto buttons = built.actions->getActionButtons();
        ASSERT_EQ (buttons.size(), 2);

        EXPECT_EQ (buttons[0]->getCommandID(), 1);
        EXPECT_EQ (buttons[1]->getCommandID(), 0);
        // With two buttons, Return confirms the first and Escape cancels through the second,
        // whether or not the second has a letter.
        EXPECT_TRUE (buttons[0]->isRegisteredForShortcut (juce::KeyPress (juce::KeyPress::returnKey)));
        EXPECT_TRUE (buttons[0]->isRegisteredForShortcut (juce::KeyPress ((int) b1.toLowerCase()[0])));
        EXPECT_TRUE (buttons[1]->isRegisteredForShortcut (juce::KeyPress (juce::KeyPress::escapeKey)));
        EXPECT_EQ (buttons[1]->isRegisteredForShortcut (juce::KeyPress ((int) b2.toLowerCase()[0])), secondHasLetter);
        // The second button lies to the left of the first, as in the three-button box.
        EXPECT_LT (buttons[1]->getX(), buttons[0]->getX());
    }
}

TEST_F (LightThemeTest, AlertBoxGrowsBy25OnEverySide)
{
    // A plain JUCE alert with the same texts and a single button serves as the measure.
    juce::AlertWindow plain ("Title", "A message", juce::MessageBoxIconType::InfoIcon);
    plain.addButton ("OK", 0);

    // The count of 1 decides: "Cancel" is passed but gets no button.
    auto built = build (theme, "OK", "Cancel", {}, 1);
    // 25 pixels on two opposite sides make 50 in each direction.
    EXPECT_EQ (built.window->getWidth(), plain.getWidth() + 50);
    EXPECT_EQ (built.window->getHeight(), plain.getHeight() + 50);

    const auto buttons = built.actions->getActionButtons();
    ASSERT_EQ (buttons.size(), 1);
    // A lone button has id 0 and takes both Escape and Return, since either key can only close the
    // box.
    EXPECT_EQ (buttons[0]->getCommandID(), 0);
    EXPECT_TRUE (buttons[0]->isRegisteredForShortcut (juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_TRUE (buttons[0]->isRegisteredForShortcut (juce::KeyPress (juce::KeyPress::returnKey)));
}

TEST_F (LightThemeTest, ShowAsyncDimsTheTargetUntilTheAlertCloses)
{
    juce::Component window;
    StubOverlayTarget target;
    juce::Component screen;
    window.setSize (600, 400);
    target.setSize (600, 400);
    // The target sits between window and screen. The alert is given the screen, so the target has
    // to be found among its parents.
    window.addAndMakeVisible (target);
    target.addAndMakeVisible (screen);

    // No button returns -1, so it stands for a box not yet answered.
    int result = -1;
    AlertWindow::showAsync (AlertWindow ("Title", "Message", "Done", "Cancel"), &screen, &screen,
                            [&result] (int r) { result = r; });

    // The target is dimmed during the call itself, before any message has been pumped.
    EXPECT_EQ (target.events, juce::StringArray ({ "show" }));
    ASSERT_TRUE (pumpMessagesUntil ([] { return findOpenAlert() != nullptr; }));

    auto* alert = findOpenAlert();
    const auto buttons = alert->getActionButtons();
    ASSERT_EQ (buttons.size(), 1); // only button1, although button2 is set
    EXPECT_EQ (buttons[0]->getButtonText(), "Done");

    buttons[0]->triggerClick();
    ASSERT_TRUE (pumpMessagesUntil ([&result] { return result != -1; }));
    EXPECT_EQ (result, 0);
    // By the time the result is in, the overlay has been taken away again, once.
    EXPECT_EQ (target.events, juce::StringArray ({ "show", "hide" }));
}

TEST_F (LightThemeTest, ShowAsyncWithoutTargetStillShowsAndCompletes)
{
    juce::Component screen;
    screen.setSize (300, 200);

    bool completed = false;
    // The screen has no overlay target around it, and this completion takes no result, unlike the
    // one in the test above.
    AlertWindow::showAsync (AlertWindow ("Title", "Message"), &screen, &screen, std::function<void()> ([&completed] { completed = true; }));
    ASSERT_TRUE (pumpMessagesUntil ([] { return findOpenAlert() != nullptr; }));

    findOpenAlert()->getActionButtons()[0]->triggerClick();
    EXPECT_TRUE (pumpMessagesUntil ([&completed] { return completed; }));
}

// A box may outlive the window it dimmed: closed afterwards, it leaves that window alone and
// still calls its completion.
TEST_F (LightThemeTest, ABoxClosedAfterItsOverlayTargetIsGoneLeavesTheTargetAlone)
{
    /** Records into a list that outlives it, so a call after it is gone is seen. */
    struct LoggingTarget : public juce::Component, public AlertWindow::OverlayTarget
    {
        explicit LoggingTarget (juce::StringArray& log_) : log (&log_) {}
        void showOverlay() override { log->add ("show"); }
        void hideOverlay() override { log->add ("hide"); }
        juce::StringArray* log;
    };

    // Runs both the box with one button and the one that asks a question.
    for (const bool question : { false, true })
    {
        SCOPED_TRACE (question ? "question" : "notice");
        juce::StringArray log;
        int result = -1;
        // The target's storage outlives the target itself.
        std::optional<LoggingTarget> target (std::in_place, log);
        target->setSize (400, 300);

        const AlertWindow alert ("Title", "Message", "Yes", "No");
        const auto completion = [&result] (int r) { result = r; };
        // The safe pointer turns null if the box is deleted, so the check below does not touch a
        // dead component.
        juce::Component::SafePointer<juce::Component> box (question ? AlertWindow::askAsync (alert, &*target, &*target, completion)
                                                                    : AlertWindow::showAsync (alert, &*target, &*target, completion));
        ASSERT_NE (box, nullptr);
        EXPECT_EQ (box.getComponent(), juce::Component::getCurrentlyModalComponent());

        // The target goes first and the box second, the reverse of the usual order. A call to the
        // target after this would add "hide" to the log, which lives on.
        target.reset();
        delete box.getComponent();

        // Deleting a modal component cancels its modal state, and JUCE delivers the completion
        // later from the message loop, so messages have to be pumped.
        EXPECT_TRUE (pumpMessagesUntil ([&result] { return result != -1; }));
        EXPECT_EQ (log, juce::StringArray ({ "show" }));
    }
}

TEST_F (LightThemeTest, OkCancelAnswersTrueOnlyForTheFirstButton)
{
    // Index -1 presses Escape, which must count as a refusal just like the second button.
    for (const auto& [buttonIndex, expected] : std::vector<std::pair<int, bool>> { { 0, true }, { 1, false }, { -1, false } })
    {
        SCOPED_TRACE (buttonIndex);
        StubOverlayTarget target;
        target.setSize (400, 300);
        // Started before the blocking call below, which would otherwise wait for an answer that
        // nobody gives.
        AnswerWhenOpen answer (buttonIndex);

        EXPECT_EQ (AlertWindow::showOkCancel (AlertWindow ("Remove?", "Sure?", "Remove", "Cancel"), &target, &target), expected);
        EXPECT_EQ (target.events, juce::StringArray ({ "show", "hide" }));
    }
}
} // namespace zarn::test
