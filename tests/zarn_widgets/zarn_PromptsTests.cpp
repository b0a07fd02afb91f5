#include "zarn_ScriptedPrompts.h"
#include "zarn_WidgetTestSupport.h"

#include <gtest/gtest-spi.h>

namespace zarn::test
{
namespace
{
/** A window that records how its overlay was shown and hidden. */
struct DimmingWindow : public juce::Component, public AlertWindow::OverlayTarget
{
    DimmingWindow()
    {
        setSize (600, 400);
        addAndMakeVisible (screen);
    }

    void showOverlay() override { events.add ("show"); }
    void hideOverlay() override { events.add ("hide"); }

    juce::Component screen;
    juce::StringArray events;
};

ActionAlertWindow* openAlert()
{
    return dynamic_cast<ActionAlertWindow*> (juce::Component::getCurrentlyModalComponent());
}
} // namespace

TEST_F (LightThemeTest, NativeQuestionsAnswerWithTheButtonChosenAndZeroForEscape)
{
    struct Case
    {
        juce::String button3;
        int pressed; // index in the box (left to right is last to first), -1 for Escape
        int answer;
    };

    // The box lays its buttons out from the right: the first action button is button1.
    const Case cases[] = {
        { {}, 0, 1 }, { {}, 1, 2 }, { {}, -1, 0 },
        { "Cancel", 0, 1 }, { "Cancel", 1, 2 }, { "Cancel", 2, 3 }, { "Cancel", -1, 0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.button3 + " " + juce::String (c.pressed));
        DimmingWindow window;
        NativePrompts prompts (window.screen);
        int answer = -1;

        prompts.ask (AlertWindow ("Leave?", "Message", "Save", "Discard", c.button3), [&answer] (int a) { answer = a; });
        EXPECT_EQ (window.events, juce::StringArray ({ "show" }));
        ASSERT_TRUE (pumpMessagesUntil ([] { return openAlert() != nullptr; }));

        auto* alert = openAlert();
        const auto buttons = alert->getActionButtons();
        ASSERT_EQ (buttons.size(), c.button3.isEmpty() ? 2 : 3);

        // No button answers Escape any more: the window does, with 0.
        for (auto* b : buttons)
            EXPECT_FALSE (b->isRegisteredForShortcut (juce::KeyPress (juce::KeyPress::escapeKey)));

        if (c.pressed < 0)
            static_cast<juce::Component*> (alert)->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
        else
            buttons[c.pressed]->triggerClick();

        ASSERT_TRUE (pumpMessagesUntil ([&answer] { return answer != -1; }));
        EXPECT_EQ (answer, c.answer);
        EXPECT_EQ (window.events, juce::StringArray ({ "show", "hide" }));
    }
}

TEST_F (LightThemeTest, NativeNoticesShowTheFirstButtonAndReportTheirClosing)
{
    DimmingWindow window;
    NativePrompts prompts (window.screen);
    bool closed = false;

    prompts.tell (AlertWindow ("Completed", "Done.", "OK"), [&closed] { closed = true; });
    ASSERT_TRUE (pumpMessagesUntil ([] { return openAlert() != nullptr; }));
    ASSERT_EQ (openAlert()->getActionButtons().size(), 1);
    EXPECT_EQ (openAlert()->getName(), "Completed");

    openAlert()->getActionButtons()[0]->triggerClick();
    ASSERT_TRUE (pumpMessagesUntil ([&closed] { return closed; }));
    EXPECT_EQ (window.events, juce::StringArray ({ "show", "hide" }));
}

TEST (ScriptedPrompts, AnswersFromItsQueueRecordsWhatWasAskedAndFailsOnAnythingUnscripted)
{
    const auto file = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("chosen.ovd");
    juce::File chosen { "/not/answered" };
    int answer = -1;

    {
        ScriptedPrompts prompts;
        prompts.queueFile (file);
        prompts.queueAnswer (2);

        prompts.chooseFileToSave ({ "Save As", {}, "*.ovd" }, [&chosen] (const juce::File& f) { chosen = f; });
        prompts.ask (AlertWindow ("Replace?", "M", "Yes", "No"), [&answer] (int a) { answer = a; });
        prompts.tell (AlertWindow ("Saved", "M"));

        EXPECT_EQ (chosen, file);
        EXPECT_EQ (answer, 2);
        ASSERT_EQ (prompts.filesAsked.size(), 1);
        EXPECT_EQ (prompts.filesAsked[0].kind, "save");
        EXPECT_EQ (prompts.filesAsked[0].request.patterns, "*.ovd");
        EXPECT_EQ (prompts.questions, juce::StringArray ({ "Replace?" }));
        EXPECT_EQ (prompts.notices, juce::StringArray ({ "Saved" }));
        EXPECT_TRUE (prompts.isScriptUsedUp());
    }

    ScriptedPrompts unscripted;
    EXPECT_NONFATAL_FAILURE (unscripted.chooseFolder ({ "Pick a folder", {}, {} }, [&chosen] (const juce::File& f) { chosen = f; }),
                             "unscripted folder chooser \"Pick a folder\"");
    EXPECT_EQ (chosen, juce::File()) << "an unscripted chooser answers as cancelled";
    EXPECT_NONFATAL_FAILURE (unscripted.ask (AlertWindow ("Really?", "M"), [&answer] (int a) { answer = a; }),
                             "unscripted question \"Really?\"");
    EXPECT_EQ (answer, 0);
}
} // namespace zarn::test
