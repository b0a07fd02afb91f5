// The participants page in the editor: adding, sorting, filtering, searching, moving and removing
// participants, the header's buttons, the add-participant wizard's rules, the studios and
// publishers made from an expanded editor, and a screenshot.

#include "zarn_EditorTestSupport.h"
#include "zarn_ParticipantTestSupport.h"
#include "zarn_StandInProfiles.h"

namespace zarn::test
{
namespace
{
// Opens the editor on the participants page and gives the tests short ways to reach the page, its
// header and the document's list. Tests change the document or operate a control, call settle()
// where layout or posted messages matter, and then compare two orders that may differ:
// shownNames() for the display and listNames() for the document.
struct ParticipantsPage : public EditorFixture
{
    ParticipantsPage()
    {
        // The add button refuses to open its wizard while the main artist is empty, so the fixture
        // fills it in before any test runs.
        shown().recording.artist_name = "Main Artist";
        // Tab 2 is the participants page; the tests switch to tab 1 when they need the page to be
        // left.
        state().selectedTab = 2;
    }

    ParticipantEditorContainer& page() { return editor->getContent().getParticipantEditor(); }
    ParticipantEditorContainer::HeaderComponent& header() { return editor->getContent().getParticipantsHeader(); }
    juce::ValueTree list() { return shown().participantList.tree; }

    /** Participants A to D, in that list order but not in name order. */
    void addFour()
    {
        // Each of the four has a role of a different category, so a role filter can pick some and
        // leave out others. The order indexes are passed in by hand because addParticipant()
        // stores what it is given and does not number.
        addParticipant (shown(), "1", "Cid", { { "Engineer", "Recording Engineer" } });
        addParticipant (shown(), "2", "Ann", { { "Studio", firstSessionType().toRawUTF8() } });
        addParticipant (shown(), "3", "Dee", { { "Organization", "Publishing Company" } });
        addParticipant (shown(), "4", "Bob", { { "Voice", "Vocals" } });
        settle();
    }

    void settle()
    {
        // Lays the editor out without waiting for a real size change, then delivers what was
        // posted, including messages that the layout itself caused.
        editor->resized();
        runPostedMessages();
    }

    /** The names of the shown editors, in display order. */
    juce::StringArray shownNames()
    {
        juce::StringArray names;

        // A filtered participant keeps its editor and is merely invisible, so getNumEditors() also
        // counts the hidden ones and visibility has to be asked for each.
        for (int i = 0; i < page().getNumEditors(); ++i)
            if (page().getEditor (i).isVisible())
                names.add (page().getEditor (i).getParticipant().name.get());

        return names;
    }

    /** The names in the list's order, with their order indexes. */
    juce::StringArray listNames()
    {
        juce::StringArray names;

        // Name and index are joined, as in "Cid1", so one comparison covers both the order and the
        // numbering.
        for (const auto& p : list())
            names.add (p[zarn::IDs::name].toString() + p[zarn::IDs::order_index].toString());

        return names;
    }

    /** Every editor shows the participant whose tree it holds. */
    void expectEditorsMatchTheirTrees()
    {
        for (int i = 0; i < page().getNumEditors(); ++i)
        {
            auto& e = page().getEditor (i);
            // An editor left over for a removed participant fails here, since its tree no longer
            // has the list as parent; the label check below catches one that still shows another
            // participant's name after a reorder.
            EXPECT_EQ (e.getParticipant().tree.getParent(), list());
            EXPECT_EQ (e.getCollapsedEditor().getNameLabel().getText(), e.getParticipant().name.get());
        }
    }

    void chooseFilter (const juce::String& text) { choose (header().getFilterBox(), text); }

    void resetFilter()
    {
        // The reset item is chosen by its id and with a synchronous notification, so the filter is
        // already cleared when this returns.
        header().getFilterBox().setSelectedId (zarn::ResettableComboBox::resetItemId, juce::sendNotificationSync);
    }

    ParticipantEditor& editorNamed (const juce::String& name)
    {
        for (int i = 0; i < page().getNumEditors(); ++i)
            if (page().getEditor (i).getParticipant().name.get() == name)
                return page().getEditor (i);

        // Records the failure under the missing name and carries on; the first editor is returned
        // because the caller needs a reference to something.
        ADD_FAILURE() << name;
        return page().getEditor (0);
    }
};
} // namespace

TEST_F (ParticipantsPage, ADocumentWithoutParticipantsShowsOnlyTheSearchField)
{
    settle();
    EXPECT_EQ (page().getNumEditors(), 0);
    // The height with no editor at all: 91 above the place of the first editor and 50 below the
    // last.
    EXPECT_EQ (page().getContentHeight(), 141);
    EXPECT_TRUE (page().getSearchField().isVisible());
    EXPECT_TRUE (header().getImportButton().isEnabled());
    // The field ends 50 short of the right edge and spans 25 to 25 + 41 = 66, which leaves 25
    // before the first editor's top at 91.
    EXPECT_EQ (page().getSearchField().getBounds(), juce::Rectangle<int> (page().getWidth() - 50 - 400, 25, 400, 41));
}

TEST_F (ParticipantsPage, EditorsFollowTheListAndTheContentHeightCountsEveryEditor)
{
    addFour();
    ASSERT_EQ (page().getNumEditors(), 4);
    EXPECT_EQ (shownNames(), juce::StringArray ({ "Cid", "Ann", "Dee", "Bob" }));

    int heights = 0;

    for (int i = 0; i < 4; ++i)
    {
        EXPECT_TRUE (page().getEditor (i).isCollapsed());
        heights += page().getEditor (i).getContentHeight();
    }

    // Four editors have three gaps of 10 between them, on top of the 141 that an empty page
    // already takes.
    EXPECT_EQ (page().getContentHeight(), 141 + 3 * 10 + heights);
    EXPECT_EQ (page().getEditor (0).getY(), 91);
    EXPECT_EQ (page().getEditor (1).getY(), 91 + page().getEditor (0).getHeight() + 10);
    EXPECT_EQ (page().getEditor (0).getX(), 50);
    // The margin is 50 on both sides, hence 100 less than the page.
    EXPECT_EQ (page().getEditor (0).getWidth(), page().getWidth() - 100);

    // A participant without roles or publishers gets none from its editor: empty rows are
    // shown for them instead.
    zarn::Participant bare (false);
    bare.name = "Eve";
    page().getListManager().appendParticipant (bare);
    // Four participants are listed, so the new one becomes 5. The number can be read through the
    // caller's own object after the append.
    EXPECT_EQ (bare.order_index.get(), "5");
    EXPECT_EQ (bare.roleList.size(), 0);
    EXPECT_EQ (bare.publisherRefList.size(), 0);
}

TEST_F (ParticipantsPage, ALoadedDocumentReplacesTheEditorsAndIsLaidOutAtOnce)
{
    addFour();
    zarn::Rin other;
    addParticipant (other, "1", "Eve", { { "Voice", "Vocals" } });
    addParticipant (other, "2", "Fay", { { "Engineer", "Recording Engineer" } });
    addParticipant (other, "3", "Gus", {});

    // No resize and no message in between: the load lays the page out itself.
    state().editorRin.loadRin (other);
    // This has to be a fatal check: the lines below index three editors, and fewer would make
    // those accesses meaningless.
    ASSERT_EQ (shownNames(), juce::StringArray ({ "Eve", "Fay", "Gus" }));
    expectEditorsMatchTheirTrees();
    EXPECT_EQ (page().getEditor (0).getY(), 91);

    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ (page().getEditor (i).getHeight(), page().getEditor (i).getContentHeight());

        if (i > 0)
        {
            // Measured from the bottom of the editor above, so a wrong height in one row shows up
            // as a wrong position in the next.
            EXPECT_EQ (page().getEditor (i).getY(), page().getEditor (i - 1).getBottom() + 10);
        }
    }

    // The page may be taller than its content but must not cut any of it off.
    EXPECT_GE (page().getHeight(), page().getContentHeight());
}

TEST_F (ParticipantsPage, AppendingNumbersFromTheEditorsOnThePage)
{
    zarn::Participant first (true);
    page().getListManager().appendParticipant (first);
    EXPECT_EQ (first.order_index.get(), "1");

    // These two go straight into the document with numbers set by hand, and no settle() follows:
    // the page has to pick them up by itself. Three participants then stand before the next
    // append, which gets 3 + 1 = 4.
    addParticipant (shown(), "2", "B");
    addParticipant (shown(), "3", "C");
    zarn::Participant fourth (true);
    page().getListManager().appendParticipant (fourth);
    EXPECT_EQ (fourth.order_index.get(), "4");
    EXPECT_EQ (page().getNumEditors(), 4);
}

TEST_F (ParticipantsPage, SortingChangesOnlyTheDisplayOrderAndViewAllRestoresIt)
{
    addFour();
    // Taken before the sort, so that the comparison below proves names and order indexes in the
    // document untouched.
    const auto before = listNames();

    chooseFilter ("Sort A-Z");
    EXPECT_EQ (shownNames(), juce::StringArray ({ "Ann", "Bob", "Cid", "Dee" }));
    EXPECT_EQ (listNames(), before);
    EXPECT_EQ (state().editorRin.participantRoleFilter.get(), "Sort A-Z");
    // Importing and dragging are both switched off while a sort is chosen, and come back once the
    // filter and the search are clear.
    EXPECT_FALSE (header().getImportButton().isEnabled());

    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE (page().getEditor (i).isDragHandleEnabled());

    chooseFilter ("Sort Z-A");
    EXPECT_EQ (shownNames(), juce::StringArray ({ "Dee", "Cid", "Bob", "Ann" }));
    // getEditor() counts in display order, so index 0 is now Dee and must also lie higher on the
    // page than Cid.
    EXPECT_LT (page().getEditor (0).getY(), page().getEditor (1).getY()) << "laid out in the sorted order";

    // No letter "a" occurs in Cid's name or role, so this search would leave Cid out. Resetting
    // the filter with the text still in the field must nevertheless bring back all four.
    type (page().getSearchField().component, "a");
    resetFilter();
    EXPECT_EQ (state().editorRin.participantRoleFilter.get(), "");
    EXPECT_EQ (shownNames(), juce::StringArray ({ "Cid", "Ann", "Dee", "Bob" })) << "every participant, in list order";

    type (page().getSearchField().component, "");
    EXPECT_TRUE (header().getImportButton().isEnabled());
    EXPECT_TRUE (page().getEditor (0).isDragHandleEnabled());
}

TEST_F (ParticipantsPage, ANoticeSaysWhenTheSearchOrTheRoleFilterHidesParticipants)
{
    addFour();
    const auto& notice = page().getFilterNotice();
    EXPECT_FALSE (notice.isVisible());

    // Matches Dee alone, so the notice has to count 4 - 1 = 3 hidden participants.
    type (page().getSearchField().component, "dee");
    EXPECT_EQ (shownNames(), juce::StringArray ("Dee"));
    EXPECT_TRUE (notice.isVisible());
    EXPECT_EQ (notice.getText(), "3 of 4 participants are hidden by the search or the role filter");
    EXPECT_FALSE (notice.getBounds().intersects (page().getSearchField().getBounds()));
    // Hidden editors keep their index, so Dee is still editor 2 here, not editor 0; the notice
    // must not overlap the row that is showing.
    EXPECT_FALSE (notice.getBounds().intersects (page().getEditor (2).getBounds()));
    EXPECT_TRUE (page().getLocalBounds().contains (notice.getBounds()));

    // Another file: the search stays and hides all of its participants, which the page says.
    zarn::Rin other;
    other.recording.artist_name = "Someone";
    other.recording.title = "Other";
    addParticipant (other, "1", "Eve", { { "Voice", "Vocals" } });
    addParticipant (other, "2", "Fin", { { "Voice", "Vocals" } });
    const auto otherFile = folder.getChildFile ("other.rin");
    ASSERT_TRUE (zarn::saveRinFile (other, otherFile));
    // Opening another file asks about the document being left, so the answer has to be waiting
    // before open() is called.
    prompts.answers = { answerDontSave };
    open (otherFile);
    settle();
    EXPECT_EQ (state().editorRin.participantSearchTerm.get(), "dee");
    // Neither "Eve" nor "Fin" nor their role contains "dee", so the search carried over from the
    // previous file hides both.
    EXPECT_TRUE (shownNames().isEmpty());
    EXPECT_TRUE (notice.isVisible());
    EXPECT_EQ (notice.getText(), "2 of 2 participants are hidden by the search or the role filter");

    type (page().getSearchField().component, "");
    EXPECT_EQ (shownNames().size(), 2);
    EXPECT_FALSE (notice.isVisible());

    // Both are singers, so this filter hides both, and the notice uses the same wording and count
    // as for a search.
    chooseFilter ("Engineer");
    EXPECT_EQ (notice.getText(), "2 of 2 participants are hidden by the search or the role filter");
    EXPECT_TRUE (notice.isVisible());
    resetFilter();
    EXPECT_FALSE (notice.isVisible());
}

TEST_F (ParticipantsPage, TypingASearchAfterASortRestoresTheListOrder)
{
    addFour();
    chooseFilter ("Sort A-Z");
    // No name contains this text; it is found in the detail of Cid's role, "Recording Engineer",
    // despite the capitals.
    type (page().getSearchField().component, "RECORDING ENG");
    EXPECT_EQ (state().editorRin.participantSearchTerm.get(), "RECORDING ENG");
    EXPECT_EQ (shownNames().joinIntoString (","), "Cid") << "roles count, case ignored";
    EXPECT_FALSE (editorNamed ("Cid").isDragHandleEnabled());

    type (page().getSearchField().component, "");
    // The result is the list's order and not A-Z: the search has replaced the sort, and emptying
    // the field does not bring the sort back.
    EXPECT_EQ (shownNames(), juce::StringArray ({ "Cid", "Ann", "Dee", "Bob" }));
}

TEST_F (ParticipantsPage, RoleFiltersShowTheirGroups)
{
    addFour();
    // Eli gives the Production group a member, and Fay gives the performers a second category
    // besides Bob's "Voice".
    addParticipant (shown(), "5", "Eli", { { "Production", "Producer" } });
    addParticipant (shown(), "6", "Fay", { { "Drums", "Drums" } });
    settle();

    // A filter name is a group and not simply a role category: "Organization" also takes in Ann,
    // whose role is "Studio", "Performer" covers voice and drums, and "Writer + Publisher" finds
    // Dee through the publishing company role. The last case checks a group without members.
    const std::pair<const char*, juce::StringArray> cases[] = {
        { "Engineer", { "Cid" } },
        { "Studio", { "Ann" } },
        { "Organization", { "Ann", "Dee" } },
        { "Engineer + Studio", { "Cid", "Ann" } },
        { "Production", { "Eli" } },
        { "Performer", { "Bob", "Fay" } },
        { "Writer + Publisher", { "Dee" } },
        { "Contributor", {} },
    };

    for (const auto& [filter, expected] : cases)
    {
        SCOPED_TRACE (filter);
        // The filters are chosen one after another without a reset between them, so each has to
        // replace the one before and not narrow it.
        chooseFilter (filter);
        EXPECT_EQ (shownNames(), expected);
        EXPECT_EQ (page().getListManager().getRoleFilter(), filter);
    }

    // A search narrows the chosen group; the group stays remembered.
    chooseFilter ("Organization");
    // "Organization" shows Ann and Dee, and the search leaves Dee of those two.
    type (page().getSearchField().component, "dee");
    EXPECT_EQ (shownNames(), juce::StringArray ({ "Dee" }));
    resetFilter();
    // "dee" is still in the search field, yet all 4 + 2 participants are shown.
    EXPECT_EQ (shownNames().size(), 6) << "a new filter does not apply the search again";
}

TEST_F (ParticipantsPage, DropPositionsMoveTheParticipantInTheList)
{
    // Four editors have five boundaries: 0 above the first, 4 below the last. A drop is described
    // by a boundary and a distance from it in pixels, except for the two special offsets -1 and
    // -2.
    struct Drop
    {
        const char* dragged;
        int boundary;
        int offset; // -1: halfway to the next boundary
        const char* expected;
    };

    const Drop drops[] = {
        { "Cid", 0, 0, "Cid Ann Dee Bob" }, // onto its own place
        { "Cid", 1, 0, "Cid Ann Dee Bob" }, // right below itself
        { "Ann", 1, 3, "Cid Ann Dee Bob" }, // near its own top
        { "Cid", 4, 0, "Ann Dee Bob Cid" }, // first below the last
        { "Cid", 4, 500, "Ann Dee Bob Cid" }, // far below
        { "Bob", 0, -20, "Bob Cid Ann Dee" }, // above the first
        { "Cid", 2, -1, "Ann Dee Cid Bob" }, // halfway: the later boundary
        { "Cid", 2, -2, "Ann Cid Dee Bob" }, // one pixel above halfway
        { "Dee", 1, 0, "Cid Dee Ann Bob" },
    };

    for (const auto& drop : drops)
    {
        SCOPED_TRACE (juce::String (drop.dragged) + " at boundary " + juce::String (drop.boundary) + " + " + juce::String (drop.offset));
        // Each case starts from the same four participants, because the drop before it has changed
        // both their order and their numbers.
        list().removeAllChildren (nullptr);
        addFour();

        auto y = page().getBoundary (drop.boundary) + drop.offset;

        // Just -1 and -2 are codes for the middle between two boundaries; -20 fails this test and
        // stays a plain distance above the boundary.
        if (drop.offset < 0 && drop.offset >= -2)
        {
            const auto span = page().getBoundary (drop.boundary + 1) - page().getBoundary (drop.boundary);
            // With an odd span there would be no whole pixel exactly halfway, and the two cases
            // around the middle would prove nothing.
            ASSERT_EQ (span % 2, 0);
            // With a span of 60, say, -1 gives 30 below the boundary and -2 gives 29. From
            // boundary 2 the first rounds to 3 and puts Cid before Bob, the second stays at 2 and
            // puts Cid before Dee.
            y = page().getBoundary (drop.boundary) + span / 2 + (drop.offset == -2 ? -1 : 0);
        }

        // The line drawn during a drag must lie on the boundary where letting go would drop the
        // participant, so both are worked out from the same y.
        EXPECT_EQ (page().getDropLineY ({ 100, y }), page().getBoundary (page().getDropIndex (y)));
        // The drop index counts boundaries with the dragged participant still in its place. Cid
        // dropped at 2 in "Cid Ann Dee Bob" goes before Dee and so ends up second: "Ann Cid Dee
        // Bob".
        page().moveToDropIndex (editorNamed (drop.dragged), page().getDropIndex (y));
        settle();

        juce::StringArray names;
        for (const auto& p : list())
            names.add (p[zarn::IDs::name].toString());

        EXPECT_EQ (names.joinIntoString (" "), drop.expected);
        EXPECT_EQ (shownNames().joinIntoString (" "), drop.expected) << "the editors follow the list";
        // The move must also renumber: the first in the list carries 1 and the last 4, whoever
        // they are now.
        EXPECT_EQ (list().getChild (0)[zarn::IDs::order_index].toString(), "1");
        EXPECT_EQ (list().getChild (3)[zarn::IDs::order_index].toString(), "4");
        expectEditorsMatchTheirTrees();
    }
}

TEST_F (ParticipantsPage, AfterASortRemovingActsOnTheChosenParticipant)
{
    addFour();
    chooseFilter ("Sort A-Z");
    // Ann is first on the page but second in the list, so code that used the display index on the
    // list would remove Cid.
    ASSERT_EQ (page().getEditor (0).getParticipant().name.get(), "Ann");

    // Cancel keeps the list.
    prompts.answers = { 2 };
    // triggerClick() posts the click instead of running it, so the question is asked, and the
    // prepared answer used, while the messages are delivered in the next line.
    page().getEditor (0).getCollapsedEditor().getDeleteButton().triggerClick();
    runPostedMessages();
    EXPECT_EQ (prompts.asked, juce::StringArray ({ "Remove Participant" }));
    EXPECT_EQ (list().getNumChildren(), 4);

    // "Remove" takes Ann (second in the list), and only her editor goes.
    prompts.answers = { 1 };
    page().getEditor (0).getCollapsedEditor().getDeleteButton().triggerClick();
    runPostedMessages();
    // The ones after Ann move up by one: Dee goes from 3 to 2 and Bob from 4 to 3, while Cid keeps
    // 1.
    EXPECT_EQ (listNames(), juce::StringArray ({ "Cid1", "Dee2", "Bob3" }));
    // The sort survives the removal: the remaining three are still shown A-Z.
    EXPECT_EQ (shownNames(), juce::StringArray ({ "Bob", "Cid", "Dee" }));
    expectEditorsMatchTheirTrees();

    // Removing a tree that is no longer listed changes nothing.
    const auto gone = list().getChild (0);
    page().getListManager().removeParticipant (gone);
    page().getListManager().removeParticipant (gone);
    EXPECT_EQ (list().getNumChildren(), 2);
    EXPECT_EQ (page().getNumEditors(), 2);
}

TEST_F (ParticipantsPage, AfterASortADropMovesTheDraggedParticipantBeforeTheOneShownBelowTheLine)
{
    addFour();
    chooseFilter ("Sort A-Z"); // shown: Ann Bob Cid Dee; list: Cid Ann Dee Bob
    auto& bob = editorNamed ("Bob");
    // Display index 0 means "before Ann", and that is carried over to the list, where Ann is
    // second. Bob therefore lands between Cid and Ann and not at the front of the list.
    page().moveToDropIndex (bob, 0); // above Ann
    settle();

    EXPECT_EQ (listNames(), juce::StringArray ({ "Cid1", "Bob2", "Ann3", "Dee4" }));
    EXPECT_EQ (shownNames(), juce::StringArray ({ "Ann", "Bob", "Cid", "Dee" })) << "the sort still shows";
    expectEditorsMatchTheirTrees();

    // Index 4 is the boundary below the last editor shown. Ann moves behind Dee, who is last in
    // the sorted display and in the list alike, so Ann ends the list. The list is read without
    // settle(), as the move changes it at once.
    page().moveToDropIndex (editorNamed ("Ann"), 4); // below Dee
    EXPECT_EQ (listNames(), juce::StringArray ({ "Cid1", "Bob2", "Dee3", "Ann4" }));
}

TEST_F (ParticipantsPage, RenumberingKeepsStudioAndPublisherReferencesOnTheirParticipants)
{
    // Stands first so that removing it lowers the number of everyone else by one.
    addParticipant (shown(), "1", "Gone");
    auto singer = addParticipant (shown(), "2", "Sam", { { "Voice", "Vocals" } });
    auto studio = addParticipant (shown(), "3", "Big Room", { { "Studio", firstSessionType().toRawUTF8() } });
    addParticipant (shown(), "4", "Pub Co", { { "Organization", "Publishing Company" } });
    auto role = singer.getRoles()[0];
    // A reference holds the number and the name of the participant it points to, and both have to
    // match for renumbering to follow it.
    role.studioRef.order_index = "3";
    role.studioRef.name = "Big Room";
    addPublisherRef (singer, "4", "Pub Co", "100");
    // Number 3 belongs to Big Room, so this name does not fit its number. It is the case that must
    // be left alone.
    addPublisherRef (singer, "3", "Someone Else", "0");
    settle();

    prompts.answers = { 1 };
    // Deleting asks for confirmation first, and the answer 1 queued above means "Remove".
    page().getListManager().deleteParticipant (editorNamed ("Gone"));
    runPostedMessages();

    EXPECT_EQ (studio.order_index.get(), "2");
    EXPECT_EQ (role.studioRef.order_index.get(), "2");
    const auto refs = singer.getPublisherRefs();
    // The two references appended above are the last two, so they are read from the end of the
    // list.
    EXPECT_EQ (refs[refs.size() - 2].order_index.get(), "3") << "Pub Co is now 3";
    // Big Room moved from 3 to 2; had the number alone been followed, this reference would have
    // become 2 as well.
    EXPECT_EQ (refs[refs.size() - 1].order_index.get(), "3") << "a reference to another name stays";
}

TEST_F (ParticipantsPage, ExpandAllAndCollapseAllSetEveryEditorAndItsDragHandle)
{
    addFour();
    // Calling onClick() runs the handler at once, unlike triggerClick(), which posts it.
    header().getExpandAllButton().onClick();
    settle();

    for (int i = 0; i < 4; ++i)
    {
        EXPECT_FALSE (page().getEditor (i).isCollapsed());
        EXPECT_FALSE (page().getEditor (i).isDragHandleEnabled());
        EXPECT_TRUE (page().getEditor (i).getExpandedEditor()->isVisible());
        // An open editor is exactly as tall as its expanded view, with nothing left of the
        // collapsed row's height.
        EXPECT_EQ (page().getEditor (i).getHeight(), page().getEditor (i).getExpandedEditor()->getContentHeight());
    }

    // One collapsed while others are open: still no handles.
    page().getEditor (0).getExpandedEditor()->getOperationsMenu().doneButton.triggerClick();
    runPostedMessages();
    EXPECT_TRUE (page().getEditor (0).isCollapsed());
    EXPECT_FALSE (page().getEditor (0).isDragHandleEnabled());

    header().getCollapseAllButton().onClick();
    settle();

    for (int i = 0; i < 4; ++i)
    {
        EXPECT_TRUE (page().getEditor (i).isCollapsed());
        EXPECT_TRUE (page().getEditor (i).isDragHandleEnabled());
        EXPECT_TRUE (page().getEditor (i).getCollapsedEditor().isVisible());
    }
}

// JUCE sends enter and exit to the component under the pointer only, and the row is mostly
// covered by its children.
TEST_F (ParticipantsPage, TheDragGripShowsWhileThePointerIsOverAnyPartOfTheRow)
{
    // The editor needs to be in a window on the desktop before getPeer() is asked, since a
    // component outside a window has no peer.
    ScreenshotWindow window (*editor);
    addFour();
    settle();

    auto& cid = editorNamed ("Cid").getCollapsedEditor();
    auto& ann = editorNamed ("Ann").getCollapsedEditor();
    ASSERT_TRUE (cid.isDragHandleEnabled());
    auto* peer = editor->getPeer();
    ASSERT_NE (peer, nullptr);

    // The display's pointer moves there and the window hears of it, as from a hand on the mouse.
    const auto pointAt = [&] (juce::Component& target, juce::Point<int> position) {
        // Two coordinate systems are needed: the desktop takes the pointer in screen coordinates,
        // the window's event takes it relative to the window's own component.
        juce::Desktop::setMousePosition (target.localPointToGlobal (position));
        peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse,
                                peer->getComponent().getLocalPoint (&target, position).toFloat(), {},
                                juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                juce::Time::currentTimeMillis());
        runPostedMessages();
    };

    struct Step
    {
        const char* where;
        juce::Component* target;
        juce::Point<int> position;
        bool cidGrip, annGrip;
    };

    // The first two steps stay on Cid's row, once over a child and once on the row itself. The
    // third moves to Ann, so one grip has to go as the other appears, and the last leaves both
    // rows.
    const Step steps[] = {
        { "the name of Cid", &cid.getNameLabel(), { 5, 5 }, true, false },
        { "Cid's row right of its texts", &cid, { cid.getWidth() - 80, cid.getHeight() - 5 }, true, false },
        { "a role of Ann", &ann, { ann.getWidth() / 2, ann.getHeight() - 8 }, false, true },
        { "the page's header", &header(), { 5, 5 }, false, false },
    };

    // Other tests share the display's pointer and may move it meanwhile: a step is tried again
    // a few times before it counts as failed.
    for (const auto& step : steps)
    {
        SCOPED_TRACE (step.where);

        for (int attempt = 0; attempt < 5; ++attempt)
        {
            pointAt (*step.target, step.position);

            // Stops as soon as both grips are as expected; the checks after the loop look at the
            // state the last attempt left.
            if (cid.getDragHandle().isVisible() == step.cidGrip && ann.getDragHandle().isVisible() == step.annGrip)
                break;
        }

        EXPECT_EQ (cid.getDragHandle().isVisible(), step.cidGrip);
        EXPECT_EQ (ann.getDragHandle().isVisible(), step.annGrip);
    }
}

TEST_F (ParticipantsPage, ExpandedViewsAreBuiltOnlyOnNeedOrByTheBackgroundPass)
{
    addFour();

    // settle() has run inside addFour(), but neither it nor the layout may build an expanded view.
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE (page().getEditor (i).hasExpandedEditor());

    // Opening one editor for editing builds that editor's view immediately and no other.
    page().getEditor (1).getCollapsedEditor().getEditButton().triggerClick();
    runPostedMessages();
    EXPECT_TRUE (page().getEditor (1).hasExpandedEditor());
    EXPECT_FALSE (page().getEditor (1).isCollapsed());
    EXPECT_FALSE (page().getEditor (0).hasExpandedEditor());

    // Waits for the last editor, at most 3000 ms; the loop below then requires that the others
    // have been built too.
    EXPECT_TRUE (pumpMessagesUntil ([&] { return page().getEditor (3).hasExpandedEditor(); }, 3000));

    for (int i = 0; i < 4; ++i)
    {
        EXPECT_TRUE (page().getEditor (i).hasExpandedEditor());
        // Editor 1 was opened by hand and must stay open, the other three must stay collapsed
        // although they now have an expanded view.
        EXPECT_EQ (page().getEditor (i).isCollapsed(), i != 1) << "the pass keeps each editor's state";
    }
}

TEST_F (ParticipantsPage, ALongDocumentOpensWithTheRowsInViewMadeAndTheOthersMadeWhenScrolledTo)
{
    zarn::Rin other;

    for (int i = 1; i <= 60; ++i)
        addParticipant (other, juce::String (i), "Person " + juce::String (i), { { "Voice", "Vocals" } });

    state().editorRin.loadRin (other);
    // Counts the rows whose collapsed view has been filled; an editor exists for every participant
    // either way.
    auto rowsMade = [this] {
        int made = 0;

        for (int i = 0; i < page().getNumEditors(); ++i)
            made += page().getEditor (i).getCollapsedEditor().hasContent() ? 1 : 0;

        return made;
    };

    ASSERT_EQ (page().getNumEditors(), 60);
    // At least one row has to be there right after loading, with no settle() before, or the page
    // would open empty.
    EXPECT_GT (rowsMade(), 0);
    EXPECT_LT (rowsMade(), 30) << "only the rows in view";

    // Nor is any participant view bound to its tree yet, and hovering the page makes nothing.
    for (int i = 0; i < 60; ++i)
        EXPECT_FALSE (page().getEditor (i).hasParticipantView()) << i;

    const auto madeAtOpen = rowsMade();
    // The event is handed to the page directly. Comparing with the count taken just before shows
    // that hovering fills no further rows.
    page().mouseEnter (juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                         &page(), &page(), juce::Time::getCurrentTime(), {}, juce::Time::getCurrentTime(), 1, false));
    EXPECT_EQ (rowsMade(), madeAtOpen);

    // Scrolled to the end and drawn, the last row shows its participant.
    auto& last = page().getEditor (59);
    EXPECT_FALSE (last.getCollapsedEditor().hasContent());
    auto* viewport = zarn::findEnclosingViewport (&page());
    ASSERT_NE (viewport, nullptr);
    // The page's full height lies beyond the last possible scroll position; the viewport limits
    // it, which leaves the view at the very end.
    viewport->setViewPosition (0, page().getHeight());
    // Taking a snapshot paints the editor without a window, and painting is what makes the rows
    // that have come into view.
    editor->createComponentSnapshot (editor->getLocalBounds());
    ASSERT_TRUE (last.getCollapsedEditor().hasContent());
    EXPECT_EQ (last.getCollapsedEditor().getNameLabel().getText(), "Person 60");
    EXPECT_EQ (last.getCollapsedEditor().getRoleList().getRoleLabel (0)->getText(), "Vocals");
    EXPECT_EQ (last.getHeight(), last.getContentHeight());

    // Its expanded view, built as the background pass builds it, reads the tree as it is too.
    last.buildExpandedEditor();
    ASSERT_NE (last.getExpandedEditor(), nullptr);
    EXPECT_FALSE (last.hasParticipantView());
    EXPECT_EQ (last.getExpandedEditor()->getFields().creditedName.editor->getText(), "Person 60");
    EXPECT_EQ (last.getExpandedEditor()->getFields().getRoleList().getNumRows(), 1);
}

TEST_F (ParticipantsPage, AFullEditorIsOnThePageOnlyWhileItShowsAndCollapsingLosesNoTypedText)
{
    addFour();
    auto& cid = editorNamed ("Cid");
    cid.setCollapsed (false);
    settle();

    auto* expanded = cid.getExpandedEditor();
    ASSERT_NE (expanded, nullptr);
    EXPECT_EQ (expanded->getParentComponent(), &cid);

    // Typed and never left, then collapsed: the text reaches the document.
    auto& city = expanded->getFields().city.editor->getTextEditor();
    city.insertTextAtCaret ("Oslo");
    cid.setCollapsed (true);
    settle();
    EXPECT_EQ (cid.getParticipant().city.get(), "Oslo");
    // Collapsing takes the expanded view off the page but does not delete it, which is why this
    // pointer and the reference to the city field can still be used below.
    EXPECT_EQ (expanded->getParentComponent(), nullptr);
    EXPECT_TRUE (cid.getCollapsedEditor().isVisible());

    cid.setCollapsed (false);
    settle();
    // The same object comes back; a newly built one would cost the time again and lose the state
    // of its fields.
    EXPECT_EQ (cid.getExpandedEditor(), expanded) << "the built editor is kept";
    EXPECT_EQ (expanded->getParentComponent(), &cid);
    EXPECT_TRUE (expanded->isVisible());
    EXPECT_EQ (cid.getHeight(), expanded->getContentHeight());
    EXPECT_EQ (city.getText(), "Oslo");

    // The background pass builds the collapsed ones off the page.
    ASSERT_TRUE (pumpMessagesUntil ([&] { return editorNamed ("Bob").hasExpandedEditor(); }, 3000));
    EXPECT_EQ (editorNamed ("Bob").getExpandedEditor()->getParentComponent(), nullptr);
    EXPECT_TRUE (editorNamed ("Bob").isCollapsed());
}

TEST_F (ParticipantsPage, AddParticipantNeedsAMainArtist)
{
    shown().recording.artist_name = "";
    // Without a main artist the click results in a message to the user and no wizard.
    header().getAddButton().onClick();
    EXPECT_EQ (prompts.told, juce::StringArray ({ "Cannot add participant" }));
    EXPECT_EQ (page().getWizard(), nullptr);

    shown().recording.artist_name = "Ann";
    header().getAddButton().onClick();
    ASSERT_NE (page().getWizard(), nullptr);
    EXPECT_TRUE (page().getWizard()->isVisible());
    // The wizard takes the place of a first editor: 300 for itself plus a gap of 10, on a page
    // that needs 141 when empty.
    EXPECT_EQ (page().getContentHeight(), 141 + 300 + 10);
    EXPECT_EQ (page().getWizard()->getBounds(), juce::Rectangle<int> (50, 91, page().getWidth() - 100, 300));
}

// On the screen the wizard's address field takes the keyboard focus; off the screen it does not
// try (only a component that is showing can take it).
TEST_F (ParticipantsPage, TheWizardsFieldsTakeTheFocusOnTheScreen)
{
    // Focus needs a component that is showing, so the editor is put into a window before the
    // wizard opens.
    ScreenshotWindow window (*editor);
    settle();
    ASSERT_TRUE (page().isShowing());

    header().getAddButton().onClick();
    auto* wizard = page().getWizard();
    ASSERT_NE (wizard, nullptr);
    // Passing false asks for the focus of the field itself and does not count one of its children.
    EXPECT_TRUE (wizard->getEmailField().hasKeyboardFocus (false));
}

TEST_F (ParticipantsPage, TheWizardClosesOnCancelOnAnAdditionAndWhenThePageLeaves)
{
    addFour();
    header().getAddButton().onClick();
    ASSERT_NE (page().getWizard(), nullptr);
    // The wizard is asked for again only after the messages have been delivered, since its own
    // callback is running when it requests to be closed.
    page().getWizard()->onCancel();
    runPostedMessages();
    EXPECT_EQ (page().getWizard(), nullptr);

    // "Enter Manually": the new participant opens expanded and the wizard closes.
    header().getAddButton().onClick();
    header().getAddButton().onClick(); // a second click replaces the first wizard
    // The participant made by hand becomes the fifth, at index 4, numbered 5 and with one role
    // already in place.
    page().getWizard()->onEnterManually();
    runPostedMessages();
    EXPECT_EQ (page().getWizard(), nullptr);
    ASSERT_EQ (page().getNumEditors(), 5);
    EXPECT_FALSE (page().getEditor (4).isCollapsed());
    EXPECT_EQ (page().getEditor (4).getParticipant().order_index.get(), "5");
    EXPECT_EQ (page().getEditor (4).getParticipant().roleList.size(), 1);

    // A saved profile's participant is appended the same way.
    header().getAddButton().onClick();
    zarn::Participant saved (true);
    saved.name = "Saved Sue";
    // The profile's participant is the sixth, after the four and the manual one, hence child 5.
    page().getWizard()->onProfileChosen (zarn::LocalProfile::createFromParticipant ("Sue", saved));
    runPostedMessages();
    EXPECT_EQ (page().getWizard(), nullptr);
    EXPECT_EQ (list().getChild (5)[zarn::IDs::name].toString(), "Saved Sue");

    // Another page: the wizard goes.
    header().getAddButton().onClick();
    // Leaving the page also has to close a wizard that nobody has answered.
    state().selectedTab = 1;
    runPostedMessages();
    EXPECT_EQ (page().getWizard(), nullptr);
}

TEST_F (ParticipantsPage, AProfileCodeInTheEmailFieldClicksNext)
{
    header().getAddButton().onClick();
    auto* wizard = page().getWizard();
    ASSERT_NE (wizard, nullptr);
    int clicks = 0;
    // Replaces the button's own handler, so a click is counted and starts nothing else.
    wizard->getNextButton().onClick = [&] { ++clicks; };

    // The code is two, two and five digits with colons between. "12:34:5678" is one digit short
    // and does nothing, while the complete code is found in the middle of other text.
    const std::pair<const char*, int> texts[] = { { "ann@example.com", 0 }, { "12:34:5678", 0 }, { "see 12:34:56789 here", 1 } };

    for (const auto& [text, expected] : texts)
    {
        SCOPED_TRACE (text);
        clicks = 0;
        // Switched off before each text, so an enabled button afterwards is the work of the text
        // just passed in.
        wizard->getNextButton().setEnabled (false);
        wizard->onEmailTextChanged (text);
        // Nothing may be clicked before the messages run; the posted click arrives with
        // runPostedMessages() below.
        EXPECT_EQ (clicks, 0) << "the click is posted";
        runPostedMessages();
        EXPECT_EQ (clicks, expected);
        EXPECT_EQ (wizard->getNextButton().isEnabled(), expected == 1);
    }

    // "Next >" takes the text and clears the field.
    wizard->getEmailField().setText ("ann@example.com", false);
    wizard->onNext();
    EXPECT_EQ (wizard->getEmailField().getText(), "");
}

TEST_F (ParticipantsPage, ANewPublisherReplacesTheReferenceOfTheRowThatAskedForIt)
{
    zarn::Participant singer (false);
    singer.order_index = "1";
    singer.name = "Sam";
    singer.roleList.tree.appendChild (zarn::Role ("Voice", "Vocals").tree, nullptr);
    // The returned reference shares its tree with the one in the singer's list, so it identifies
    // the row that asks. Neither reference has a number yet.
    const auto first = addPublisherRef (singer, "", "Old Pub", "60");
    addPublisherRef (singer, "", "Other Pub", "40");
    shown().addParticipant (singer);
    settle();

    zarn::Participant publisher (false);
    publisher.name = "New Pub";
    publisher.roleList.tree.appendChild (zarn::Role ("Organization", "Publishing Company").tree, nullptr);
    // Called directly, as an expanded editor tells its listener: the new publisher, the
    // participant being edited and the asking reference.
    page().publisherCreated (publisher, singer, first);
    settle();

    // The singer is 1, so the publisher is appended as 2, and the reference below has to carry the
    // same number.
    EXPECT_EQ (publisher.order_index.get(), "2");
    EXPECT_TRUE (page().getEditor (1).isCollapsed()) << "no wizard open";
    const auto refs = singer.getPublisherRefs();
    ASSERT_EQ (refs.size(), 2);
    EXPECT_EQ (refs[0].name.get(), "New Pub");
    EXPECT_EQ (refs[0].order_index.get(), "2");
    // The split belongs to the row and not to the publisher, so it stays at 60 when the name and
    // the number are replaced.
    EXPECT_EQ (refs[0].split.get(), "60");
    EXPECT_EQ (refs[1].name.get(), "Other Pub") << "the other row keeps its publisher";
    EXPECT_EQ (refs[1].split.get(), "40");
}

TEST_F (ParticipantsPage, ANewStudioLinksTheRoleAndOpensExpandedOnlyWhileTheWizardIs)
{
    // The singer has two roles, and the studio is meant for the second, the one at index 1.
    auto singer = addParticipant (shown(), "1", "Sam", { { "Voice", "Vocals" }, { "Studio", firstSessionType().toRawUTF8() } });
    settle();

    auto makeStudio = [] (const juce::String& name) {
        zarn::Participant studio (false);
        studio.name = name;
        studio.roleList.tree.appendChild (zarn::Role ("Studio", firstSessionType()).tree, nullptr);
        return studio;
    };

    auto studio = makeStudio ("Big Room");
    page().studioCreated (studio, singer.getRoles()[1]);
    settle();
    ASSERT_EQ (page().getNumEditors(), 2);
    EXPECT_TRUE (page().getEditor (1).isCollapsed());
    // Read afresh from the participant, so the link is seen to have reached the document. Besides
    // name and number it holds the studio's session type.
    const auto role = singer.getRoles()[1];
    EXPECT_EQ (role.studioRef.name.get(), "Big Room");
    EXPECT_EQ (role.studioRef.order_index.get(), "2");
    EXPECT_EQ (role.studioRef.role.get(), firstSessionType());

    // The wizard is open this time, so the studio made next counts as an addition from it: the new
    // editor opens expanded and the wizard closes.
    header().getAddButton().onClick();
    auto second = makeStudio ("Small Room");
    page().studioCreated (second, singer.getRoles()[1]);
    settle();
    EXPECT_FALSE (page().getEditor (2).isCollapsed());
    EXPECT_EQ (page().getWizard(), nullptr);
}

TEST_F (ParticipantsPage, ImportAsksForOneRinFileAndACancelChangesNothing)
{
    addFour();
    // An empty file is what a chooser returns when it is cancelled.
    prompts.chosenFiles.push_back ({});
    header().getImportButton().onClick();
    runPostedMessages();
    EXPECT_EQ (prompts.chooserTitles, juce::StringArray ({ "Select RIN File" }));
    EXPECT_EQ (list().getNumChildren(), 4);
}

TEST_F (ParticipantsPage, AddToAllLoadedRinsNeverReportsAFailedCopyAsDone)
{
    const auto file = writeSong (folder.getChildFile ("song.rin"), "Main Artist", "Song");
    prompts.answers = { answerDontSave };
    open (file);
    state().selectedTab = 2;
    // Sam exists only in the open document at this point; the file on disk does not have him yet.
    addParticipant (shown(), "1", "Sam", { { "Voice", "Vocals" } });
    settle();

    page().getEditor (0).setCollapsed (false);
    page().getEditor (0).getExpandedEditor()->getOperationsMenu().addToAllButton.triggerClick();
    runPostedMessages();

    // The file is read again from disk, so the count shows that the copy was really written.
    EXPECT_EQ (zarn::loadRinFile (file).rin.participantList.size(), 1);
    EXPECT_FALSE (prompts.told.contains ("Participant could not be added"));
    EXPECT_EQ (list().getNumChildren(), 1) << "the document shown is not changed";

    // The copy was the program's own write: saving the open file asks nothing about a change on disk.
    editor->saveRin (false);
    EXPECT_FALSE (prompts.asked.contains ("File changed on disk"));

    // A file that can no longer be written is reported, never passed over as done.
    file.setReadOnly (true);
    addParticipant (shown(), "2", "Kim", { { "Voice", "Vocals" } });
    settle();
    page().getEditor (1).setCollapsed (false);
    page().getEditor (1).getExpandedEditor()->getOperationsMenu().addToAllButton.triggerClick();
    runPostedMessages();
    // Made writable again straight after the attempt, so the file is not left locked whatever the
    // checks below find.
    file.setReadOnly (false);

    EXPECT_TRUE (prompts.told.contains ("Participant could not be added"));

    // Still the one participant from before: the failed attempt has neither added Kim nor damaged
    // the file.
    EXPECT_EQ (zarn::loadRinFile (file).rin.participantList.size(), 1);
}

TEST_F (ParticipantsPage, ImportMergesTheChosenFilesParticipantsIntoTheList)
{
    addFour();
    zarn::Rin other;
    other.recording.artist_name = "Someone";
    addParticipant (other, "1", "Bob", { { "Voice", "Vocals" } }); // the same person as Bob
    // Eve is number 2 in her own file, which must not be carried over.
    addParticipant (other, "2", "Eve", { { "Keyboard / Piano", "Piano" } });
    const auto file = folder.getChildFile ("other.rin");
    ASSERT_TRUE (zarn::saveRinFile (other, file));

    prompts.chosenFiles.push_back (file);
    header().getImportButton().onClick();
    runPostedMessages();

    // Bob is recognised and not listed twice, and Eve gets the next number of this list, 5.
    EXPECT_EQ (listNames(), juce::StringArray ({ "Cid1", "Ann2", "Dee3", "Bob4", "Eve5" }));
    EXPECT_EQ (page().getNumEditors(), 5);
    expectEditorsMatchTheirTrees();
}

TEST_F (ParticipantsPage, AnAddressLookedUpFromTheWizardBecomesAnExpandedParticipant)
{
    // The other two are constructed with this service, so it is declared first and destroyed last.
    StandInService service;
    StandInProfiles cloud { service };
    ScopedStandInEndpoints endpoints { service };
    cloud.addProfile ("ann@example.com", R"({"class": "professional", "legal_name": "Ann Example", "aliases": ["Annie"],
                                             "roles": [{"category": "Voice", "detail": "Vocals"}]})");
    addFour();

    header().getAddButton().onClick();
    auto* wizard = page().getWizard();
    ASSERT_NE (wizard, nullptr);
    // Passing true makes the field announce the change, which arrives as a posted message; without
    // delivering it the next button would not yet be enabled.
    wizard->getEmailField().setText ("ann@example.com", true);
    runPostedMessages();
    ASSERT_TRUE (wizard->getNextButton().isEnabled());
    wizard->getNextButton().triggerClick();

    // The lookup is answered later, so the test waits for the fifth participant to arrive in the
    // list.
    ASSERT_TRUE (pumpMessagesUntil ([&] { return list().getNumChildren() == 5; }));
    // Runs the messages a little longer, so a second lookup or an invitation would be seen by the
    // counts below.
    pumpMessages (30);
    EXPECT_EQ (cloud.lookups(), (std::vector<std::string> { "ann@example.com" }));
    EXPECT_TRUE (cloud.invitations().empty());
    EXPECT_EQ (page().getWizard(), nullptr) << "the wizard closes once the participant is added";

    auto& added = page().getEditor (4);
    // The alias is used as the credited name, not the legal name "Ann Example".
    EXPECT_EQ (added.getParticipant().name.get(), "Annie");
    // The profile's text contains no address; it is the one the lookup was made with.
    EXPECT_EQ (added.getParticipant().email.get(), "ann@example.com");
    EXPECT_EQ (added.getParticipant().order_index.get(), "5");
    EXPECT_FALSE (added.isCollapsed());
    expectEditorsMatchTheirTrees();
}

TEST_F (ParticipantsPage, AFilterClearedWhileThePageWasHiddenComesBack)
{
    addFour();
    chooseFilter ("Engineer");
    state().selectedTab = 1;
    // Clears the filter in the document's state while the page is away, as something other than
    // the header's filter box might do. All four are then shown.
    state().editorRin.participantRoleFilter = "";
    EXPECT_EQ (shownNames().size(), 4);

    state().selectedTab = 2;
    // On return the page puts back the filter that was chosen before. No messages are delivered in
    // between, so this happens during the tab change itself.
    EXPECT_EQ (state().editorRin.participantRoleFilter.get(), "Engineer");
    EXPECT_EQ (shownNames(), juce::StringArray ({ "Cid" }));
}

TEST_F (ParticipantsPage, TheBackgroundPassDoesNothingOnceThePageIsGone)
{
    addFour();
    page().getEditor (0).setCollapsed (false);
    // The click is only posted, so the answer set in the next line is ready in time for the
    // question.
    page().getEditor (0).getExpandedEditor()->getOperationsMenu().deleteButton.triggerClick();
    prompts.answers = { 1 };
    runPostedMessages();
    editor.reset(); // the removed editor, not yet deleted, goes with the page
    pumpMessages (1300); // past the pass's start
    // There is nothing to compare: getting here without touching a deleted page or editor is the
    // result.
    SUCCEED();
}

TEST_F (ParticipantsPage, ScreenshotWithARichDocument)
{
    ScreenshotWindow window (*editor);
    prompts.answers = { answerDontSave };
    open (dataFile ("editor/rich-recording.rin"));
    state().selectedTab = 2;
    runPostedMessages();
    ASSERT_GT (page().getNumEditors(), 0);
    // Neither addition has an order index, as the helper stores the empty text it is given.
    addParticipant (shown(), "", "Big Room", { { "Studio", firstSessionType().toRawUTF8() } });
    addParticipant (shown(), "", "Dee Keys", { { "Keyboard / Piano", "Piano" }, { "Voice", "Background Vocals" } });
    page().getEditor (0).setCollapsed (false);
    runPostedMessages();

    const auto image = ScreenshotWindow::write (*editor, "editor-participants-page.png");
    // The image starts at the editor's corner, so the page's offset inside it is the difference of
    // the screen positions. The point 10, 10 lies left of the editors, which start at 50, and
    // above the search field at 25, so it shows the bare background.
    EXPECT_EQ (image.getPixelAt (page().getScreenX() - editor->getScreenX() + 10, page().getScreenY() - editor->getScreenY() + 10).getARGB(),
               0xffe9e9e9u)
        << "the page shows";
}
} // namespace zarn::test
