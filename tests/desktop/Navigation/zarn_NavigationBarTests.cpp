/*
 * Tests a column of navigation buttons together with the command manager they invoke. A click
 * posts a command, the manager hands it to ScreenSwitcher, and that calls setSelectedCommand on
 * the bar, so the selection follows the command's outcome and not the click itself. Clicks arrive
 * through the message loop, and the tests therefore pump messages until the list of performed
 * commands has grown. The last test checks how the buttons share the height of the bar.
 */
#include "Application/zarn_CommandIds.h"
#include "Navigation/zarn_NavigationBar.h"

#include "zarn_TestSupport.h"

#include <gtest/gtest.h>

namespace
{
/** Stands in for the main component: performs the show commands by turning the command's
    button on, unless it refuses to leave the current screen. */
class ScreenSwitcher final : public juce::ApplicationCommandTarget
{
public:
    explicit ScreenSwitcher (NavigationBar& bar) : navigation (bar) {}

    // Ends the chain of targets here, so no other target is asked for a command.
    juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }

    void getAllCommands (juce::Array<juce::CommandID>& commands) override
    {
        // Taken from the bar's own table, so the commands registered are those its entries name.
        for (auto& entry : NavigationBar::entries)
            commands.add (entry.commandId);
    }

    void getCommandInfo (juce::CommandID id, juce::ApplicationCommandInfo& info) override
    {
        info.setInfo ("Show " + juce::String (id), {}, "View", 0);
    }

    bool perform (const InvocationInfo& info) override
    {
        // Recorded before the refusal is decided, so a test can wait for a refused command as
        // well.
        performed.add (info.commandID);

        // Zero means no screen is shown yet, so the first switch is accepted even while refusing,
        // and so is a repeat of the current command. A refusal still returns true: the command
        // counts as handled, but the bar is not told of a new selection.
        if (refuseToLeave && current != 0 && info.commandID != current)
            return true;

        current = info.commandID;
        navigation.setSelectedCommand (current);
        return true;
    }

    NavigationBar& navigation;
    juce::Array<int> performed;
    int current = 0;
    bool refuseToLeave = false;
};

struct NavigationFixture : public ::testing::Test
{
    NavigationFixture()
    {
        commands.registerAllCommandsForTarget (&switcher);
        // Sends commands straight to the switcher, with no search for a target through the focused
        // component.
        commands.setFirstCommandTarget (&switcher);
        bar.setSize (200, 800);
    }

    // The switcher is declared last and so destroyed first; the manager must not keep a pointer to
    // it.
    ~NavigationFixture() override { commands.setFirstCommandTarget (nullptr); }

    juce::ApplicationCommandManager commands;
    NavigationBar bar { commands };
    ScreenSwitcher switcher { bar };
};
} // namespace

TEST_F (NavigationFixture, EachButtonInvokesItsShowCommandAndEndsUpAloneSelected)
{
    const juce::StringArray captions { "Zedaruv Edivuro", "Indie Upload", "Cloud Projects", "Generate Codes",
                                       "Exports", "Settings", "Help" };
    using namespace CommandIds;
    const int ids[] = { showEditor, showUpload, showCloudProjects, showGenerateCodes, showExports, showSettings, showHelp };

    for (int i = 0; i < NavigationBar::numButtons; ++i)
    {
        SCOPED_TRACE (captions[i]);
        auto& button = bar.getButton (i);
        EXPECT_EQ (button.getCaption().getText(), captions[i]);
        EXPECT_EQ (bar.getCommandForButton (button), ids[i]);

        button.triggerClick();
        zarn::test::pumpMessagesUntil ([&] { return switcher.performed.size() == i + 1; });

        // Stops the test if the wait above timed out, as its result is not looked at there.
        ASSERT_EQ (switcher.performed.size(), i + 1);
        EXPECT_EQ (switcher.performed.getLast(), ids[i]);
        EXPECT_EQ (bar.getSelectedButton(), &button);

        for (int j = 0; j < NavigationBar::numButtons; ++j)
            EXPECT_EQ (bar.getButton (j).getToggleState(), i == j);
    }

    ASSERT_NE (bar.getButton (4).getBadge(), nullptr);
    EXPECT_EQ (bar.getButton (4).getBadge()->getText(), "Beta");
}

TEST_F (NavigationFixture, ClickingTheShownScreensButtonInvokesItsCommandAgain)
{
    bar.getButton (5).triggerClick();
    zarn::test::pumpMessagesUntil ([&] { return switcher.performed.size() == 1; });
    bar.getButton (5).triggerClick();
    zarn::test::pumpMessagesUntil ([&] { return switcher.performed.size() == 2; });

    EXPECT_EQ (switcher.performed, juce::Array<int> ({ CommandIds::showSettings, CommandIds::showSettings }));
    EXPECT_EQ (bar.getSelectedButton(), &bar.getButton (5));
}

TEST_F (NavigationFixture, ARefusedSwitchKeepsThePreviousButtonSelected)
{
    bar.getButton (0).triggerClick();
    zarn::test::pumpMessagesUntil ([&] { return switcher.performed.size() == 1; });

    switcher.refuseToLeave = true;
    bar.getButton (2).triggerClick();
    zarn::test::pumpMessagesUntil ([&] { return switcher.performed.size() == 2; });

    // The refused command never reached setSelectedCommand, so this also shows that a click alone
    // does not move the selection.
    EXPECT_EQ (bar.getSelectedButton(), &bar.getButton (0));
    EXPECT_FALSE (bar.getButton (2).getToggleState());
}

TEST_F (NavigationFixture, EveryButtonKeepsAReadableHeightDownToTheSmallestWindow)
{
    bar.setSize (200, 800);

    // Buttons 50 high with gaps of 10: the last of the seven starts at 165 + 360 = 525 and ends at
    // 575.
    for (int i = 0; i < NavigationBar::numButtons; ++i)
        EXPECT_EQ (bar.getButton (i).getBounds(), juce::Rectangle<int> (0, 165 + 60 * i, 200, 50)) << i;

    // Down to the smallest main window (539 high), the column moves up below the logo and then
    // narrows its gaps and buttons; none is cut off.
    for (int height : { 600, 575, 539, 480 })
    {
        SCOPED_TRACE (height);
        // At 600 the limit is already 550, less than the 575 of the full layout. At 480 the room
        // from 120 to 430 is 310 pixels; seven buttons of 32 take 224, leaving 86 for six gaps.
        bar.setSize (200, height);

        for (int i = 0; i < NavigationBar::numButtons; ++i)
        {
            const auto bounds = bar.getButton (i).getBounds();
            EXPECT_GE (bounds.getHeight(), 32) << i;
            EXPECT_GE (bounds.getY(), 120) << i;
            EXPECT_LE (bounds.getBottom(), height - 50) << i;

            if (i > 0)
            {
                EXPECT_GT (bounds.getY(), bar.getButton (i - 1).getBounds().getBottom()) << i;
            }
        }
    }

    // With only 100 pixels there is no room between the top and bottom margins, and the heights
    // must become 0, not negative.
    bar.setSize (240, 100);

    for (int i = 0; i < NavigationBar::numButtons; ++i)
        EXPECT_EQ (bar.getButton (i).getHeight(), 0) << i;
}
