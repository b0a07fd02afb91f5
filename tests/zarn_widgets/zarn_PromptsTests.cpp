/*
 * Checks the prompts that ask questions, show notices and choose files, in a native form and in a
 * scripted one for tests. Native prompts answer through callbacks once messages have run, so the
 * tests preset a value no answer can have and pump until it changes; scripted ones answer inside
 * the call. DimmingWindow logs the overlay around each box, and StandInFileDialog takes the place
 * of the desktop's dialog through PATH. The last tests cover where a chooser starts and whether
 * JUCE's own chooser is readable.
 */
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
    // The prompts are given the inner screen, yet the overlay calls are recorded here, on the
    // window that contains it.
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
    // Gives null both when nothing is modal and when the modal component is of another type, so it
    // can be polled until the alert is up.
    return dynamic_cast<ActionAlertWindow*> (juce::Component::getCurrentlyModalComponent());
}
} // namespace

TEST_F (LightThemeTest, NativeQuestionsAnswerWithTheButtonChosenAndZeroForEscape)
{
    struct Case
    {
        juce::String button3;
        int pressed; // index in the box (left to right is last to first), -1 for Escape
        // One more than the index, as the first action button answers 1: index 2 gives 3. Escape
        // gives 0 with or without a third button.
        int answer;
    };

    // The box lays its buttons out from the right: the first action button is button1.
    const Case cases[] = {
        { {}, 0, 1 },
        { {}, 1, 2 },
        { {}, -1, 0 },
        { "Cancel", 0, 1 },
        { "Cancel", 1, 2 },
        { "Cancel", 2, 3 },
        { "Cancel", -1, 0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.button3 + " " + juce::String (c.pressed));
        DimmingWindow window;
        NativePrompts prompts (window.screen);
        // No button or key gives -1, so the wait below can tell "not answered yet" from Escape's
        // 0.
        int answer = -1;

        prompts.ask (AlertWindow ("Leave?", "Message", "Save", "Discard", c.button3), [&answer] (int a) { answer = a; });
        // The overlay is already shown when ask() returns; only the alert itself is waited for.
        EXPECT_EQ (window.events, juce::StringArray ({ "show" }));
        ASSERT_TRUE (pumpMessagesUntil ([] { return openAlert() != nullptr; }));

        auto* alert = openAlert();
        const auto buttons = alert->getActionButtons();
        // An empty third label makes no button at all, so the box has two.
        ASSERT_EQ (buttons.size(), c.button3.isEmpty() ? 2 : 3);

        // No button answers Escape any more: the window does, with 0.
        for (auto* b : buttons)
            EXPECT_FALSE (b->isRegisteredForShortcut (juce::KeyPress (juce::KeyPress::escapeKey)));

        // keyPressed() is virtual, so the call through juce::Component still reaches the alert's
        // own handling.
        if (c.pressed < 0)
            static_cast<juce::Component*> (alert)->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
        else
            buttons[c.pressed]->triggerClick();

        ASSERT_TRUE (pumpMessagesUntil ([&answer] { return answer != -1; }));
        EXPECT_EQ (answer, c.answer);
        // Exactly one hide for one show, whichever way the box was closed.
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
    // The title becomes the component's name, which lets a test recognise the box that is open.
    EXPECT_EQ (openAlert()->getName(), "Completed");

    openAlert()->getActionButtons()[0]->triggerClick();
    ASSERT_TRUE (pumpMessagesUntil ([&closed] { return closed; }));
    EXPECT_EQ (window.events, juce::StringArray ({ "show", "hide" }));
}

TEST (ScriptedPrompts, AnswersFromItsQueueRecordsWhatWasAskedAndFailsOnAnythingUnscripted)
{
    const auto file = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("chosen.ovd");
    // A path that is neither the queued file nor the empty File, so a chooser that never calls
    // back would show.
    juce::File chosen { "/not/answered" };
    int answer = -1;

    {
        ScriptedPrompts prompts;
        // Files and answers are queued apart, and each request takes its reply from the queue of
        // its own kind.
        prompts.queueFile (file);
        prompts.queueAnswer (2);

        prompts.chooseFileToSave ({ "Save As", {}, "*.ovd" }, [&chosen] (const juce::File& f) { chosen = f; });
        prompts.ask (AlertWindow ("Replace?", "M", "Yes", "No"), [&answer] (int a) { answer = a; });
        // A notice needs no queued reply; it is only recorded.
        prompts.tell (AlertWindow ("Saved", "M"));

        // No messages are pumped here: the callbacks have already run inside the calls above.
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
    // The macro catches the failure raised inside it and passes only if there is exactly one,
    // holding this text. Its statement may use local variables, which the fatal variant does not
    // allow.
    EXPECT_NONFATAL_FAILURE (unscripted.chooseFolder ({ "Pick a folder", {}, {} }, [&chosen] (const juce::File& f) { chosen = f; }),
                             "unscripted folder chooser \"Pick a folder\"");
    EXPECT_EQ (chosen, juce::File()) << "an unscripted chooser answers as cancelled";
    EXPECT_NONFATAL_FAILURE (unscripted.ask (AlertWindow ("Really?", "M"), [&answer] (int a) { answer = a; }),
                             "unscripted question \"Really?\"");
    // The earlier 2 is overwritten by 0, the same answer Escape gives in a native box.
    EXPECT_EQ (answer, 0);
}
} // namespace zarn::test

namespace zarn::test
{
namespace
{
/** The desktop's file dialog, stood in for by a script first on PATH: it writes the arguments
    it was given into a file, one a line, and answers with the given path. */
struct StandInFileDialog
{
    explicit StandInFileDialog (const juce::File& answer)
    {
        // The name matters: on Linux, JUCE looks for a program called zenity to show the file
        // dialog.
        const auto dialog = folder.getChildFile ("zenity");
        // Paths stand in single quotes so that names with spaces stay whole. The text is written
        // without a byte order mark and with plain "\n" line ends, as a shell expects.
        dialog.replaceWithText ("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + received.getFullPathName()
                                    + "'\nprintf '%s\\n' '" + answer.getFullPathName() + "'\n",
                                false, false, "\n");
        // Without this permission the search through PATH would pass over the script.
        dialog.setExecutePermission (true);
        // Kept for the destructor, and appended after the script's folder so that other programs
        // can still be found.
        oldPath = juce::SystemStats::getEnvironmentVariable ("PATH", {});
        ::setenv ("PATH", (folder.getFolder().getFullPathName() + ":" + oldPath).toRawUTF8(), 1);
    }

    // Runs before the members are destroyed, so PATH stops naming the folder while it still
    // exists. The variable belongs to the whole process, and later tests depend on its being put
    // back.
    ~StandInFileDialog() { ::setenv ("PATH", oldPath.toRawUTF8(), 1); }

    // Complete once the chooser has called back, because the script writes its arguments before it
    // prints the answer.
    juce::StringArray arguments() const { return juce::StringArray::fromLines (received.loadFileAsString()); }

    // Has to be declared before received, whose initialiser asks it for a path.
    TemporaryFolder folder;
    juce::File received = folder.getChildFile ("arguments");
    juce::String oldPath;
};
} // namespace

// The desktop's dialog starts at the request's own file (a save proposes its name, an open
// proposes none), offers the request's patterns as its filter, and a file saved under "*.rin"
// always ends in ".rin".
TEST_F (LightThemeTest, TheDesktopDialogProposesTheRequestsFileFiltersAndASaveGetsItsExtension)
{
    TemporaryFolder songs;
    const auto home = juce::File::getSpecialLocation (juce::File::userHomeDirectory);
    const auto proposed = songs.getChildFile ("new song.rin");

    struct Case
    {
        const char* name;
        bool save;
        juce::File start;
        juce::File answer;
        // What the callback should deliver; it differs from the dialog's answer when an extension
        // is added.
        juce::File chosen;
        // Each entry must occur among the arguments, in any order; an empty list adds no check of
        // its own.
        juce::StringArray expectedArguments;
    };

    // With the pattern "*.rin", "mix" becomes "mix.rin", while "Mix.RIN" stays as typed because
    // its extension matches without regard to case. A start that is a folder is passed with a
    // slash at its end, so that its last part is not taken for a proposed file name. With no start
    // at all, the home folder is used.
    const Case cases[] = {
        { "Enter on the proposed name", true, proposed, proposed, proposed, { "--save", "--confirm-overwrite", "--filename=" + proposed.getFullPathName(), "--file-filter=*.rin" } },
        { "a name typed without extension", true, proposed, songs.getChildFile ("mix"), songs.getChildFile ("mix.rin"), {} },
        { "a name typed with the extension in capitals", true, proposed, songs.getChildFile ("Mix.RIN"), songs.getChildFile ("Mix.RIN"), {} },
        { "a save with no file proposes none", true, {}, home.getChildFile ("a"), home.getChildFile ("a.rin"), { "--filename=" + home.getFullPathName() + "/" } },
        { "an open starts in the folder and shows RIN files", false, songs.getFolder(), proposed, proposed, { "--filename=" + songs.getFolder().getFullPathName() + "/", "--file-filter=*.rin", "--multiple" } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Built anew for each row, so the arguments read below come from this request alone, and
        // PATH is restored before the next one.
        StandInFileDialog dialog (c.answer);
        juce::Component owner;
        NativePrompts prompts (owner);
        juce::File chosen { "/not/answered" };
        const Prompts::FileRequest request { "Save RIN", c.start, "*.rin" };

        // Opening delivers an array. Its first file, or an empty File if there is none, goes into
        // the same variable, so both routes share the checks below.
        if (c.save)
            prompts.chooseFileToSave (request, [&chosen] (const juce::File& f) { chosen = f; });
        else
            prompts.chooseFilesToOpen (request, [&chosen] (const juce::Array<juce::File>& f) { chosen = f.isEmpty() ? juce::File() : f[0]; });

        // A separate process has to start, write and exit first, hence a longer limit than for
        // posted messages.
        ASSERT_TRUE (pumpMessagesUntil ([&chosen] { return chosen != juce::File ("/not/answered"); }, 5000));
        EXPECT_EQ (chosen, c.chosen);
        const auto arguments = dialog.arguments();
        EXPECT_TRUE (arguments.contains ("--file-selection"));
        EXPECT_TRUE (arguments.contains ("--title=Save RIN"));
        // Checked in both directions: an open request must not carry the flag.
        EXPECT_EQ (arguments.contains ("--save"), c.save);

        for (const auto& expected : c.expectedArguments)
            EXPECT_TRUE (arguments.contains (expected)) << expected << " in " << arguments.joinIntoString (" | ");
    }
}

// The dialog asked before replacing the name as typed; the name with ".rin" added is asked
// about before anything is replaced.
TEST_F (LightThemeTest, ASaveWhoseAddedExtensionNamesAnExistingFileAsksBeforeReplacingIt)
{
    TemporaryFolder songs;
    // The dialog will answer "taken", which does not exist, so only the name with the extension
    // added meets this file.
    const auto taken = songs.getChildFile ("taken.rin");
    ASSERT_TRUE (taken.replaceWithText ("kept"));

    // One file serves both rounds, since choosing a name writes nothing: "taken.rin" is still
    // there for the second.
    for (const auto replace : { true, false })
    {
        SCOPED_TRACE (replace ? "Replace" : "Cancel");
        StandInFileDialog dialog (songs.getChildFile ("taken"));
        DimmingWindow window;
        NativePrompts prompts (window.screen);
        juce::File chosen { "/not/answered" };

        prompts.chooseFileToSave ({ "Save RIN", songs.getChildFile ("new song.rin"), "*.rin" }, [&chosen] (const juce::File& f) { chosen = f; });
        ASSERT_TRUE (pumpMessagesUntil ([] { return openAlert() != nullptr; }, 5000));
        EXPECT_EQ (openAlert()->getName(), "Replace file?");
        // The preset path still stands, so the callback has not run while the question is open.
        EXPECT_EQ (chosen, juce::File ("/not/answered")) << "nothing chosen before the answer";

        const auto buttons = openAlert()->getActionButtons();
        ASSERT_EQ (buttons.size(), 2);
        buttons[replace ? 0 : 1]->triggerClick();
        ASSERT_TRUE (pumpMessagesUntil ([&chosen] { return chosen != juce::File ("/not/answered"); }));
        // Declining gives an empty File, the same result as a cancelled chooser.
        EXPECT_EQ (chosen, replace ? taken : juce::File());
    }
}

// A question and a notice still open when the window that asked goes: both closed with it,
// neither completion runs, the overlay they dimmed is lifted.
TEST_F (LightThemeTest, BoxesStillOpenWhenThePromptsGoAreClosedWithoutAnswering)
{
    DimmingWindow window;
    bool answered = false, told = false;
    // A SafePointer turns null when its component is deleted, so the boxes can be checked after
    // they are gone.
    juce::Component::SafePointer<juce::Component> question, notice;

    {
        NativePrompts prompts (window.screen);
        prompts.ask (AlertWindow ("Leave?", "Message", "Save", "Discard"), [&answered] (int) { answered = true; });
        // Read without pumping, as the box is already modal when ask() returns.
        question = juce::Component::getCurrentlyModalComponent();
        prompts.tell (AlertWindow ("File Saved", "Message"), [&told] { told = true; });
        // The newest modal component is the current one, so this finds the notice on top of the
        // question.
        notice = juce::Component::getCurrentlyModalComponent();
        ASSERT_NE (question, nullptr);
        ASSERT_NE (notice, nullptr);
        // If both pointers held one box, the checks below would say nothing about the other.
        ASSERT_NE (question.getComponent(), notice.getComponent());
    }

    // No messages have run since the scope ended, so the destructor itself must have deleted the
    // boxes.
    EXPECT_EQ (question, nullptr);
    EXPECT_EQ (notice, nullptr);
    // The overlay calls may come later through the queue: two shows and two hides make 4.
    EXPECT_TRUE (pumpMessagesUntil ([&window] { return window.events.size() == 4; }));
    EXPECT_EQ (juce::Component::getNumCurrentlyModalComponents(), 0);
    EXPECT_FALSE (answered);
    EXPECT_FALSE (told);
    EXPECT_EQ (window.events, juce::StringArray ({ "show", "show", "hide", "hide" }));
}

TEST (NativePromptsStart, AChooserNeverStartsInAFolderThatDoesNotExist)
{
    TemporaryFolder folder;
    const auto home = juce::File::getSpecialLocation (juce::File::userHomeDirectory);
    const auto existing = folder.getChildFile ("songs");
    ASSERT_TRUE (existing.createDirectory());
    const auto file = existing.getChildFile ("a.rin");
    ASSERT_TRUE (file.replaceWithText ("x"));

    struct Case
    {
        const char* name;
        juce::File location;
        // Set for a save, where the last part of the path is a name to propose and need not exist.
        bool keepFileName;
        juce::File expected;
    };

    // The search climbs until it meets something that exists: "Downloads/more" gives "songs", and
    // a path with no existing part ends at the root. When the name is kept it moves along, so
    // "gone/new.rin" becomes "new.rin" in "songs". An empty location means the home folder.
    const Case cases[] = {
        { "existing folder", existing, false, existing },
        { "existing file", file, false, file },
        { "missing folder below an existing one", existing.getChildFile ("Downloads"), false, existing },
        { "missing folders two deep", existing.getChildFile ("Downloads/more"), false, existing },
        { "save into a missing folder keeps the name", existing.getChildFile ("gone/new.rin"), true, existing.getChildFile ("new.rin") },
        { "no location at all", juce::File(), false, home },
        { "nothing of it exists", juce::File ("/no such folder/Downloads"), false, juce::File ("/") },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto start = NativePrompts::existingStart (c.location, c.keepFileName);
        EXPECT_EQ (start, c.expected);
        // For a save only the folder has to exist; otherwise the start itself must.
        EXPECT_TRUE (c.keepFileName ? start.getParentDirectory().isDirectory() : start.exists());
    }
}

TEST (NativePromptsChooser, TheFrameworksOwnChooserShowsDarkNamesOnLightRowsAndReadableButtons)
{
    TemporaryFolder folder;

    for (auto* name : { "first song.rin", "second song.rin", "third.rin" })
        ASSERT_TRUE (folder.getChildFile (name).replaceWithText ("x"));

    // Declared before the box that uses it, so it is destroyed after the box.
    NativePrompts::ChooserTheme theme;
    // The first pattern is for files and the second for folders, so folders stay visible whatever
    // their name.
    juce::WildcardFileFilter filter ("*.rin", "*", "files");
    juce::FileBrowserComponent browser (juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles
                                            | juce::FileBrowserComponent::canSelectMultipleItems,
                                        folder.getFolder(), &filter, nullptr);
    juce::FileChooserDialogBox box ("Select RIN Files to Load", {}, browser, false, Palette::white, nullptr);
    // Set on the box alone: the browser inside has no look of its own and takes this one from its
    // parents.
    box.setLookAndFeel (&theme);
    box.setSize (700, 500);
    box.setVisible (true);
    // Without the tree view flag the browser shows its files in a ListBox; the cast fails if that
    // changes.
    auto* list = dynamic_cast<juce::ListBox*> (browser.getDisplayComponent());
    ASSERT_NE (list, nullptr);
    // JUCE scans the folder on a background thread, so the rows appear some time after the browser
    // is built.
    ASSERT_TRUE (pumpMessagesUntil ([list] { return list->getModel()->getNumRows() == 3; })) << "the folder's files are listed";

    // Perceived brightness runs from 0 to 1, so a difference above 0.5 means more than half the
    // whole range between text and ground.
    const auto contrast = [] (juce::Colour a, juce::Colour b) { return std::abs (a.getPerceivedBrightness() - b.getPerceivedBrightness()); };

    EXPECT_GT (contrast (browser.findColour (juce::DirectoryContentsDisplayComponent::textColourId),
                         browser.findColour (juce::ListBox::backgroundColourId)),
               0.5f)
        << "file names";
    EXPECT_GT (contrast (browser.findColour (juce::TextButton::textColourOffId), browser.findColour (juce::TextButton::buttonColourId)), 0.5f)
        << "Cancel / Open";
    EXPECT_GT (contrast (browser.findColour (juce::FileBrowserComponent::filenameBoxTextColourId),
                         browser.findColour (juce::FileBrowserComponent::filenameBoxBackgroundColourId)),
               0.5f)
        << "file name field";
    EXPECT_GT (contrast (box.findColour (juce::Label::textColourId), Palette::charcoal), 0.5f) << "labels on the box";
    EXPECT_GT (contrast (box.findColour (juce::FileChooserDialogBox::titleTextColourId), Palette::charcoal), 0.5f) << "title";

    const auto image = box.createComponentSnapshot (box.getLocalBounds());
    const auto shot = juce::File::getSpecialLocation (juce::File::currentExecutableFile).getSiblingFile ("own-file-chooser.png");
    // Removed first, because the stream would otherwise add the new picture after the old one.
    shot.deleteFile();
    juce::FileOutputStream out (shot);
    EXPECT_TRUE (juce::PNGImageFormat().writeImageToStream (image, out));

    // Lets go of the theme before either object is destroyed, since a component holds only a
    // reference to its look.
    box.setLookAndFeel (nullptr);
}
} // namespace zarn::test
