// The "Zedaruv Edivuro" screen: its layout, the list of open files (order, marks, clicks and
// close controls) and the page menu.

#include "zarn_EditorTestSupport.h"

namespace zarn::test
{
namespace
{
// Reads the entries as the user sees them, in order, with the "*" that marks unsaved changes. That
// lets a test check the buttons apart from the list of paths in the state.
juce::StringArray captions (zarn::LoadedRinButtonList& list)
{
    juce::StringArray texts;

    for (int i = 0; i < list.getNumButtons(); ++i)
        texts.add (list.getButton (i)->getCaption().getText());

    return texts;
}

// Drops the folders from the paths, so that an expected order can be written as short file names
// and compared as a whole.
juce::StringArray fileNames (const juce::StringArray& paths)
{
    juce::StringArray names;

    for (auto& path : paths)
        names.add (juce::File (path).getFileName());

    return names;
}
} // namespace

using EditorScreen = EditorFixture;

TEST_F (EditorScreen, LayoutOfTheColumnAndTheContent)
{
    EXPECT_EQ (editor->getName(), "Zedaruv Edivuro");
    // The parts fill a screen of 1200 by 900: the content runs from 240 to 240 + 960, and the file
    // list from 515 to 515 + 385.
    EXPECT_EQ (editor->getNavigationMenu().getBounds(), juce::Rectangle<int> (0, 25, 240, 250));
    EXPECT_EQ (editor->getOperationsMenu().getBounds(), juce::Rectangle<int> (0, 325, 240, 150));
    EXPECT_EQ (editor->getLoadedRins().getBounds(), juce::Rectangle<int> (0, 515, 240, 385));
    EXPECT_EQ (editor->getContent().getBounds(), juce::Rectangle<int> (240, 0, 960, 900));

    // Smaller than the column in both directions. The column narrows to the 200 there are and
    // leaves the content no width; the operations menu, which would start at 325, is held at the
    // lower edge of 300 with no height instead of a negative one.
    editor->setSize (200, 300);
    EXPECT_EQ (editor->getNavigationMenu().getBounds(), juce::Rectangle<int> (0, 25, 200, 250));
    EXPECT_EQ (editor->getOperationsMenu().getBounds(), juce::Rectangle<int> (0, 300, 200, 0));
    EXPECT_EQ (editor->getContent().getWidth(), 0);
}

TEST_F (EditorScreen, FilesAreListedByAlbumTitleThenTrackNumberAndFollowEdits)
{
    struct Song
    {
        const char* file;
        const char* album;
        const char* track;
    };
    // The songs are opened out of order and cover the sorting rules. No album title comes first;
    // "x", which is no number, comes before 9; 9 comes before 10, so numbers are not compared as
    // text; capitals come before small letters, so "album" is last; and equal songs keep the order
    // in which they were opened.
    const Song songs[] = { { "b2.rin", "B", "2" }, { "a10.rin", "A", "10" }, { "a9.rin", "A", "9" }, { "lower.rin", "album", "1" }, { "upper.rin", "Album", "1" }, { "none.rin", "", "5" }, { "x.rin", "A", "x" }, { "same1.rin", "C", "1" }, { "same2.rin", "C", "1" } };

    for (auto& song : songs)
        open (writeSong (folder.getChildFile (song.file), "Artist", song.file, song.album, song.track), false);

    auto& list = editor->getLoadedRins().getButtonList();
    const juce::StringArray expected { "none.rin", "x.rin", "a9.rin", "a10.rin", "upper.rin", "b2.rin", "same1.rin",
                                       "same2.rin", "lower.rin" };
    EXPECT_TRUE (pumpMessagesUntil ([&] { return fileNames (listedPaths()) == expected; }))
        << fileNames (listedPaths()).joinIntoString (" ");
    EXPECT_EQ (captions (list), expected) << "the entries follow the list";

    // A new track number of the shown file moves its entry.
    open (folder.getChildFile ("a9.rin"));
    // 11 is more than the 10 of its neighbour, so the entry moves from place 2 to place 3. The
    // mark for unsaved changes and the selection have to move with it.
    shown().recording.albumRef.track_number = "11";
    EXPECT_TRUE (pumpMessagesUntil ([&] { return fileNames (listedPaths())[3] == "a9.rin"; }))
        << fileNames (listedPaths()).joinIntoString (" ");
    EXPECT_EQ (captions (list)[3], "a9.rin*");
    EXPECT_EQ (list.getSelectedButton(), list.getButton (3));
}

TEST_F (EditorScreen, ClickingAnotherFileAsksAndCancelKeepsTheShownFileMarked)
{
    const auto a = writeSong (folder.getChildFile ("a.rin"), "Artist", "A", "Album", "1");
    const auto b = writeSong (folder.getChildFile ("b.rin"), "Artist", "B", "Album", "2");
    open (a);
    open (b, false);
    runPostedMessages();

    auto& list = editor->getLoadedRins().getButtonList();
    ASSERT_EQ (list.getNumButtons(), 2);
    // Both pointers are used again after the file has been switched, so the test relies on the
    // list keeping its entries and not building new ones.
    auto* entryA = list.getButton (0);
    auto* entryB = list.getButton (1);
    EXPECT_TRUE (entryA->getToggleState());

    shown().recording.title = "A, edited";
    EXPECT_EQ (entryA->getCaption().getText(), "a.rin*");

    prompts.answers = { answerCancel };
    // The click is handled in a later message. An empty answer queue tells that the question has
    // come and been answered, and only then are the marks worth checking.
    entryB->triggerClick();
    EXPECT_TRUE (pumpMessagesUntil ([&] { return prompts.answers.empty(); }));
    EXPECT_EQ (prompts.asked, (juce::StringArray { "Save changes" }));
    // "Cancel" must leave the mark on the shown file, though the other entry was the one clicked.
    EXPECT_TRUE (entryA->getToggleState());
    EXPECT_FALSE (entryB->getToggleState());
    EXPECT_EQ (entryA->getCaption().getText(), "a.rin*");
    EXPECT_EQ (shown().recording.title.get(), "A, edited");

    prompts.answers = { answerDontSave };
    entryB->triggerClick();
    EXPECT_TRUE (pumpMessagesUntil ([&] { return state().selectedRinFile.get() == b.getFullPathName(); }));
    EXPECT_TRUE (entryB->getToggleState());
    EXPECT_FALSE (entryA->getToggleState());
    EXPECT_EQ (entryA->getCaption().getText(), "a.rin");
    EXPECT_EQ (entryB->getCaption().getText(), "b.rin");

    // The page buttons change the page without a question; the file and its changes stay.
    shown().recording.title = "B, edited";
    prompts.asked.clear();
    auto& content = editor->getContent();
    editor->getNavigationMenu().getButton (2).triggerClick();
    EXPECT_TRUE (pumpMessagesUntil ([&] { return state().selectedTab.get() == 2; }));
    EXPECT_EQ (content.getCurrentPage(), &content.getPage (2));
    EXPECT_TRUE (content.getParticipantsHeader().isVisible());
    EXPECT_FALSE (content.getEquipmentHeader().isVisible());
    EXPECT_TRUE (prompts.asked.isEmpty());
    EXPECT_EQ (shown().recording.title.get(), "B, edited");

    // The page is changed here through the state and not by a click, and the menu buttons have to
    // follow it at once, with no messages run in between.
    state().selectedTab = 3;
    EXPECT_TRUE (editor->getNavigationMenu().getButton (3).getToggleState());
    EXPECT_FALSE (editor->getNavigationMenu().getButton (2).getToggleState());
    EXPECT_TRUE (content.getEquipmentHeader().isVisible());
    EXPECT_EQ (content.getEquipmentHeader().getHeight(), 75);
}

TEST_F (EditorScreen, TheCloseControlOfAnotherEntryClosesItAndKeepsTheSelection)
{
    const auto a = writeSong (folder.getChildFile ("a.rin"), "Artist", "A", "Album", "1");
    const auto b = writeSong (folder.getChildFile ("b.rin"), "Artist", "B", "Album", "2");
    open (a);
    open (b, false);
    shown().recording.title = "A, edited";
    runPostedMessages();

    auto& list = editor->getLoadedRins().getButtonList();
    ASSERT_NE (list.getButton (1)->getCloseButton(), nullptr);
    // The shown file has unsaved changes, but this closes the other one, so no question may come
    // and the changes must still be there afterwards.
    list.getButton (1)->getCloseButton()->triggerClick();

    EXPECT_TRUE (pumpMessagesUntil ([&] { return list.getNumButtons() == 1; }));
    EXPECT_TRUE (prompts.asked.isEmpty());
    EXPECT_EQ (listedPaths(), (juce::StringArray { a.getFullPathName() }));
    EXPECT_EQ (state().selectedRinFile.get(), a.getFullPathName());
    EXPECT_EQ (shown().recording.title.get(), "A, edited");
    EXPECT_EQ (list.getButton (0)->getCaption().getText(), "a.rin*");

    // "Close all" asks about the changes first.
    prompts.answers = { answerCancel };
    editor->getLoadedRins().getCloseAllButton().triggerClick();
    // The entry is there before the click as well, so its count alone would not show that "Close
    // all" had run. The used answer does.
    EXPECT_TRUE (pumpMessagesUntil ([&] { return prompts.answers.empty(); }));
    EXPECT_EQ (list.getNumButtons(), 1);

    prompts.answers = { answerDontSave };
    editor->getLoadedRins().getCloseAllButton().triggerClick();
    EXPECT_TRUE (pumpMessagesUntil ([&] { return list.getNumButtons() == 0; }));
    EXPECT_EQ (state().selectedRinFile.get(), "");
}
} // namespace zarn::test
