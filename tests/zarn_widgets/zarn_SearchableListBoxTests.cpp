/*
 * Drives the searchable boxes and their drop-down mostly by direct calls, then reads back rows,
 * bounds, texts and the bound role. An edit travels from the editor as a posted message to a
 * search that fills or hides the popup; choosing a row sends its text and role back the other way.
 * Tests that set the editor's text with notification therefore pump messages before relying on the
 * popup, while updateResults searches at once. Expected bounds rest on the fixed layout in Host
 * and on rows 22 pixels high.
 */
#include "zarn_WidgetTestSupport.h"

namespace zarn::test
{
namespace
{
// The three bytes are an en dash in UTF-8, with a space on either side. They go through
// CharPointer_UTF8 because a plain char pointer given to juce::String is meant for ASCII. This
// separates name from category in the display texts.
const juce::String dash (juce::CharPointer_UTF8 (" \xe2\x80\x93 "));

juce::KeyPress plainKey (int code) { return juce::KeyPress (code); }

/** A box inside a window-sized parent, as the editors place it. */
template <typename BoxType>
struct Host
{
    template <typename... Args>
    explicit Host (Args&&... args) : box (std::forward<Args> (args)...)
    {
        window.setSize (600, 500);
        window.addAndMakeVisible (panel);
        panel.setBounds (50, 40, 400, 300);
        panel.addAndMakeVisible (box);
        // In window coordinates the box starts at (50 + 10, 40 + 20) = (60, 60) and its lower edge
        // is at y = 90; the popup placement test depends on these numbers.
        box.setBounds (10, 20, 300, 30);
    }

    // Members are destroyed in reverse order, so the box goes while both of its parents still
    // exist.
    juce::Component window, panel;
    BoxType box;
};

int countExactlyNamed (const juce::String& name)
{
    int n = 0;

    for (auto& value : DdexValues::getAll())
        if (value.displayName.equalsIgnoreCase (name))
            ++n;

    return n;
}
} // namespace

class SearchableRoleBoxTest : public LightThemeTest
{
};

TEST_F (SearchableRoleBoxTest, ShowsTheBoundRole)
{
    Role brass ("Brass", "Alpen Horn");
    SearchableRoleBox box (brass);
    EXPECT_EQ (box.getEditor().getText(), "Alpen Horn" + dash + "Brass");
    EXPECT_TRUE (box.isItemChosen());

    Role empty;
    SearchableRoleBox emptyBox (empty);
    EXPECT_EQ (emptyBox.getEditor().getText(), "");
    EXPECT_FALSE (emptyBox.isItemChosen());

    // A role with a detail but no category shows as empty, not as half a text.
    Role noCategory ("", "Orphan");
    EXPECT_EQ (SearchableRoleBox (noCategory).getEditor().getText(), "");
}

TEST_F (SearchableRoleBoxTest, ExactNamesComeFirstAndEmptyQueryMatchesAll)
{
    Role role;
    Host<SearchableRoleBox> host (role);
    auto& box = host.box;

    EXPECT_EQ (box.getItems().size(), DdexValues::getAll().size());

    box.updateResults ("bass");
    ASSERT_TRUE (box.isPopupVisible());
    auto rows = box.getPopup().getRows();
    auto exact = countExactlyNamed ("bass");
    ASSERT_GT (exact, 0);
    ASSERT_GT (rows.size(), exact);

    // The exact names must form an unbroken block at the top: with exact = 2, rows 0 and 1 are
    // named "bass" and no later row is. Every row must still contain the query.
    for (int i = 0; i < rows.size(); ++i)
    {
        SCOPED_TRACE (rows[i]);
        auto name = rows[i].upToFirstOccurrenceOf (dash, false, false);
        EXPECT_EQ (name.equalsIgnoreCase ("bass"), i < exact);
        EXPECT_TRUE (rows[i].containsIgnoreCase ("bass"));
    }

    box.updateResults ({});
    EXPECT_EQ (box.getPopup().getRows().size(), DdexValues::getAll().size());
    EXPECT_EQ (box.getPopup().getHeight(), 220) << "ten rows show, the rest scroll";

    box.updateResults ("no role is called this");
    EXPECT_FALSE (box.isPopupVisible());

    // The category is searched too, and case does not matter.
    box.updateResults ("BRASS");
    EXPECT_TRUE (box.getPopup().getRows().contains ("Alpen Horn" + dash + "Brass"));
}

TEST_F (SearchableRoleBoxTest, ChoosingWritesTheRoleAndLeavingWithoutChoiceClearsIt)
{
    Role role ("Brass", "Alpen Horn");
    Host<SearchableRoleBox> host (role);
    auto& box = host.box;

    // Passing true makes the editor announce the change, which arrives as a message, so the popup
    // can only be expected after pumping.
    box.getEditor().setText ("Acoustic Pian", true);
    ASSERT_TRUE (pumpMessagesUntil ([&] { return box.isPopupVisible(); }));
    EXPECT_FALSE (box.isItemChosen());

    auto rows = box.getPopup().getRows();
    // The row is looked up by its text because its position depends on the table's contents.
    auto piano = rows.indexOf ("Acoustic Piano" + dash + "Keyboard / Piano");
    ASSERT_GE (piano, 0);

    box.getPopup().listBoxItemClicked (piano, mouseEventFor (box.getPopup()));
    EXPECT_EQ (box.getEditor().getText(), "Acoustic Piano" + dash + "Keyboard / Piano");
    EXPECT_FALSE (box.isPopupVisible());
    EXPECT_TRUE (box.isItemChosen());
    EXPECT_EQ (role.category.get(), "Keyboard / Piano");
    EXPECT_EQ (role.detail.get(), "Acoustic Piano");

    runPostedMessages();
    EXPECT_FALSE (box.isPopupVisible()) << "choosing does not search again";

    // Leaving keeps a chosen text.
    box.focusLost (juce::Component::focusChangedDirectly);
    EXPECT_EQ (box.getEditor().getText(), "Acoustic Piano" + dash + "Keyboard / Piano");

    // Typing without choosing and leaving empties the box and the role.
    box.getEditor().setText ("Pia", true);
    // Lets the search for "Pia" run first, so that leaving has to deal with its results as well as
    // the unchosen text.
    runPostedMessages();
    box.focusLost (juce::Component::focusChangedDirectly);
    EXPECT_EQ (box.getEditor().getText(), "");
    EXPECT_FALSE (box.isPopupVisible());
    EXPECT_EQ (role.category.get(), "");
    EXPECT_EQ (role.detail.get(), "");
}

TEST_F (SearchableRoleBoxTest, KeysEscapeAndCursorDown)
{
    Role role;
    Host<SearchableRoleBox> host (role);
    auto& box = host.box;
    auto& editor = box.getEditor();

    EXPECT_TRUE (box.keyPressed (plainKey (juce::KeyPress::downKey), &editor)) << "consumed with no popup";
    EXPECT_FALSE (box.isPopupVisible());

    box.updateResults ("horn");
    ASSERT_TRUE (box.isPopupVisible());

    // With shift held, the cursor key is left to the editor, which uses it for selecting; only the
    // plain key moves into the list.
    EXPECT_FALSE (box.keyPressed (juce::KeyPress (juce::KeyPress::downKey, juce::ModifierKeys::shiftModifier, 0), &editor));
    EXPECT_TRUE (box.keyPressed (plainKey (juce::KeyPress::downKey), &editor));
    EXPECT_EQ (box.getPopup().getListBox().getSelectedRow(), 0);

    EXPECT_TRUE (box.keyPressed (plainKey (juce::KeyPress::escapeKey), &box.getPopup()));
    EXPECT_FALSE (box.isPopupVisible());

    EXPECT_FALSE (box.keyPressed (plainKey ('a'), &editor)) << "typing in the editor is the editor's";

    // A character typed while the list has the focus goes to the editor.
    editor.setText ("hor", false);
    editor.moveCaretToEnd();
    // The second argument says where the key was pressed, and that decides the result: a character
    // from the editor is left alone, one from the popup is inserted at the editor's caret. The
    // third KeyPress argument carries the character itself, which plainKey does not set.
    EXPECT_TRUE (box.keyPressed (juce::KeyPress ('n', {}, 'n'), &box.getPopup()));
    EXPECT_EQ (editor.getText(), "horn");

    EXPECT_TRUE (box.getPopup().keyPressed (plainKey (juce::KeyPress::backspaceKey)));
    EXPECT_EQ (editor.getText(), "hor");
    EXPECT_FALSE (box.getPopup().keyPressed (plainKey ('x')));
}

TEST_F (SearchableRoleBoxTest, PopupSitsUnderTheBoxInTheTopLevelComponent)
{
    Role role;
    Host<SearchableRoleBox> host (role);
    auto& box = host.box;
    auto& popup = box.getPopup();

    EXPECT_EQ (popup.getParentComponent(), &host.window);

    box.updateResults ("horn");
    // The box's window position plus its height: x = 50 + 10, y = 40 + 20 + 30.
    EXPECT_EQ (popup.getBounds().getPosition(), juce::Point<int> (60, 90));
    EXPECT_EQ (popup.getWidth(), 300);

    box.setBounds (10, 20, 200, 40);
    EXPECT_EQ (popup.getBounds(), juce::Rectangle<int> (60, 100, 200, 40)) << "placed again with the box's height";

    SearchableStringBox loose;
    loose.setSize (100, 20);
    EXPECT_EQ (loose.getPopup().getParentComponent(), nullptr);
    loose.setStrings ({ "a" });
    // Called by hand because the box has no parent and nothing would trigger it. The box is then
    // its own top-level component and holds the popup itself, at y = 20 just below its own height,
    // with one row of 22 pixels.
    loose.parentHierarchyChanged();
    loose.updateResults ({});
    EXPECT_EQ (loose.getPopup().getParentComponent(), &loose);
    EXPECT_EQ (loose.getPopup().getBounds(), juce::Rectangle<int> (0, 20, 100, 22));
}

// The drop-down looks like its box, and holds on to no theme that may go before it: a box made
// while a theme is the default, alone or in a panel, follows the default once that theme is gone.
TEST (SearchableRoleBoxLook, TheDropDownLooksLikeTheBoxAndKeepsNoThemeAlive)
{
    Role role;
    auto theme = std::make_unique<LightTheme>();
    juce::LookAndFeel::setDefaultLookAndFeel (theme.get());
    SearchableRoleBox loose (role);
    Host<SearchableRoleBox> host (role);
    EXPECT_EQ (&host.box.getPopup().getLookAndFeel(), theme.get());

    juce::LookAndFeel_V4 panelLook;
    // The popup is a child of the window, not of the panel, so it would not inherit this look
    // through its parents.
    host.panel.setLookAndFeel (&panelLook);
    EXPECT_EQ (&host.box.getPopup().getLookAndFeel(), &panelLook) << "the box's look, not the window's";
    // panelLook is declared after host and so is destroyed before it; the panel must let go of it
    // first.
    host.panel.setLookAndFeel (nullptr);

    // Clearing the default while the theme still exists lets both popups be checked for a leftover
    // reference before the theme is deleted at the end.
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    auto& fallback = juce::LookAndFeel::getDefaultLookAndFeel();

    for (auto* box : { &loose, &host.box })
        EXPECT_EQ (&box->getPopup().getLookAndFeel(), &fallback);

    theme.reset();
}

TEST_F (SearchableRoleBoxTest, PopupHidesWhenTheFocusIsElsewhere)
{
    Role role;
    Host<SearchableRoleBox> host (role);
    host.box.updateResults ("horn");
    ASSERT_TRUE (host.box.isPopupVisible());

    // Nothing of the box has the focus (and no window of this process is in front).
    EXPECT_TRUE (pumpMessagesUntil ([&] { return ! host.box.isPopupVisible(); }, 1000));
}

TEST (SearchableRole, MatchingAndChosenText)
{
    auto alpenHorn = DdexValues::findByDisplayName ("Alpen Horn", "Brass");
    ASSERT_FALSE (alpenHorn.isEmpty());

    SearchableRole item (alpenHorn);
    EXPECT_EQ (item.getDisplayText(), "Alpen Horn" + dash + "Brass");
    // "Alpen Horn" fills bytes 0 to 9, so the separator's space is byte 10 and the dash begins at
    // byte 11. The cast is needed because 0xe2 is negative where char is signed.
    EXPECT_EQ (item.getDisplayText().toRawUTF8()[10], ' ');
    EXPECT_EQ ((unsigned char) item.getDisplayText().toRawUTF8()[11], 0xe2);

    struct Case
    {
        const char* query;
        bool matches;
    };

    // The query is compared with the whole display text, which is why one that runs across the
    // dash into the category matches.
    for (auto c : { Case { "", true }, Case { "alpen", true }, Case { "horn \xe2\x80\x93 br", true },
                    Case { "brass", true }, Case { "violin", false } })
    {
        SCOPED_TRACE (c.query);
        EXPECT_EQ (item.matches (juce::CharPointer_UTF8 (c.query)), c.matches);
    }

    SearchableRole chosen;
    chosen.setFromText ("Alpen Horn" + dash + "Brass");
    EXPECT_EQ (chosen.role, alpenHorn);

    // Looking up a chosen text is stricter than searching: a different case or an unknown category
    // finds no role. The text is kept all the same.
    for (auto text : { juce::String ("alpen horn") + dash + "Brass", "Alpen Horn" + dash + "Nowhere", juce::String ("Nothing") })
    {
        SCOPED_TRACE (text);
        chosen.setFromText (text);
        EXPECT_TRUE (chosen.role.isEmpty());
        EXPECT_EQ (chosen.displayText, text);
    }

    chosen.setFromText ("Alpen Horn");
    EXPECT_EQ (chosen.role, alpenHorn) << "without a category the whole table is searched";
}

TEST_F (SearchableRoleBoxTest, StringBoxRowsCloseButtonAndSelection)
{
    Host<SearchableStringBox> host (true);
    auto& box = host.box;

    juce::StringArray strings;
    // Eleven strings are one more than the popup shows, so its height stays at 10 * 22 = 220. They
    // also give "1" two matches, "Profile 1" and "Profile 10", for a height of 44.
    for (int i = 0; i < 11; ++i)
        strings.add ("Profile " + juce::String (i));

    box.setStrings (strings);
    EXPECT_FALSE (box.isPopupVisible()) << "setting the strings does not search";

    box.updateResults ("profile");
    EXPECT_EQ (box.getPopup().getRows().size(), 11);
    EXPECT_EQ (box.getPopup().getHeight(), 220);

    box.updateResults ("1");
    EXPECT_EQ (box.getPopup().getRows(), juce::StringArray ({ "Profile 1", "Profile 10" }));
    EXPECT_EQ (box.getPopup().getHeight(), 44);

    juce::String picked;
    box.onStringSelected = [&] (const juce::String& s) { picked = s; };
    // The row number counts within the filtered rows, so 1 means "Profile 10" here and not
    // "Profile 1".
    box.getPopup().returnKeyPressed (1);
    EXPECT_EQ (picked, "Profile 10");

    ASSERT_NE (box.getCloseButton(), nullptr);
    // A square as high as the box at its right edge: x = 300 - 30.
    EXPECT_EQ (box.getCloseButton()->getBounds(), juce::Rectangle<int> (270, 0, 30, 30));

    int closed = 0;
    box.onCloseClicked = [&] { ++closed; };
    box.getCloseButton()->triggerClick();
    EXPECT_TRUE (pumpMessagesUntil ([&] { return closed == 1; }));

    SearchableStringBox plain (false);
    EXPECT_EQ (plain.getCloseButton(), nullptr);
}
TEST_F (SearchableRoleBoxTest, StringBoxFactoryAndDismissThatDeletesTheBox)
{
    EXPECT_EQ (SearchableStringBox::create ({}), nullptr) << "nothing to search gives no box";

    juce::Component owner;
    owner.setSize (400, 300);

    for (auto leaveByCloseButton : { true, false })
    {
        SCOPED_TRACE (leaveByCloseButton ? "close button" : "focus left without a choice");
        auto box = SearchableStringBox::create ({ "Ada", "Grace" }, true);
        ASSERT_NE (box, nullptr);
        EXPECT_EQ (box->getItems().size(), 2);
        owner.addAndMakeVisible (*box);

        int dismissed = 0;
        // The box is deleted from inside its own callback, so its code must not touch the box once
        // onDismiss returns. The count goes up first because reset also destroys the handler
        // stored in the box.
        box->onDismiss = [&] { ++dismissed; box.reset(); };

        if (leaveByCloseButton)
        {
            box->getCloseButton()->triggerClick();
            EXPECT_TRUE (pumpMessagesUntil ([&] { return dismissed == 1; }));
        }
        else
        {
            box->getEditor().setText ("Gr", true);
            // Runs the dismissal before it returns, so the count is checked without pumping,
            // unlike triggerClick, which posts its click.
            box->focusLost (juce::Component::focusChangedDirectly);
            EXPECT_EQ (dismissed, 1);
        }

        EXPECT_EQ (box, nullptr);
        // A juce::Component removes itself from its parent when it is destroyed, so the owner is
        // left with no child.
        EXPECT_EQ (owner.getNumChildComponents(), 0);
    }
}
} // namespace zarn::test
