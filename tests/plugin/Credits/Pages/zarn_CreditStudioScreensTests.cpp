/*
 * Drives the credit pages of the plug-in editor as a user would, by clicking, typing and choosing,
 * and checks what comes of it in three places: the rows on the page, the credit's nodes in the
 * state tree, and the RIN export made from that tree. The fixture starts with the editor closed,
 * so a test first builds its state, then calls openEditor(), then show() for the page it works on.
 * Helpers flatten rows, nodes and exports into short strings, so one comparison covers order,
 * content and count together. Pages defer part of their work to the message queue, which is why
 * posted messages are run between an action and some of the checks.
 */
#include "zarn_PluginScreenSteps.h"
#include "zarn_ScriptedPrompts.h"
#include "zarn_SongScreensTestSupport.h"
#include "zarn_StudioEntries.h"
#include "zarn_TestSupport.h"
#include "../../../zarn_rin/zarn_RinSchemaCheck.h"

#include "Bridge/zarn_StateRinBridge.h"
#include "Credits/Model/zarn_CreditEditing.h"
#include "Credits/Model/zarn_CreditIds.h"
#include "Credits/Model/zarn_CreditTree.h"
#include "Credits/Model/zarn_StudioRoleSave.h"
#include "Credits/Parts/zarn_RolesListBox.h"
#include "Editor/zarn_OrvaneAudioProcessorEditor.h"
#include "Processor/zarn_OrvaneAudioProcessor.h"
#include "Processor/zarn_StateIds.h"
#include "Processor/zarn_StateTree.h"
#include "Widgets/zarn_PluginFonts.h"
#include "Widgets/zarn_RoleNames.h"

#include <gtest/gtest.h>

namespace
{
using namespace CreditIds;
using zarn::test::BecameTrue;
using zarn::test::runPostedMessages;
using zarn::test::screens::click;
using zarn::test::screens::findChild;
using zarn::test::screens::type;
using zarn::test::studios::addEntry;
using zarn::test::studios::addStudio;
using zarn::test::studios::entries;

/** Selects the item of the box with this text, telling its listeners at once. */
void choose (juce::ComboBox& box, const juce::String& text)
{
    // The match is exact, case included, and the first one wins. The id is read from the matching
    // item, so ids need not follow the positions.
    for (int i = 0; i < box.getNumItems(); ++i)
    {
        if (box.getItemText (i) == text)
        {
            // A synchronous notification means the box's handlers have run before this returns;
            // the posted messages then finish what those handlers put off. JUCE notifies on a
            // change of selection, so choosing the item already selected tells the listeners
            // nothing.
            box.setSelectedId (box.getItemId (i), juce::sendNotificationSync);
            runPostedMessages();
            return;
        }
    }

    // This failure does not end the test: the caller goes on with the old selection, so mismatches
    // reported after this one may stem from it.
    ADD_FAILURE() << "no item " << text;
}

// Keeps the box's own order, so comparing the result checks the sorting as well as the contents.
juce::StringArray itemTexts (const juce::ComboBox& box)
{
    juce::StringArray texts;

    for (int i = 0; i < box.getNumItems(); ++i)
        texts.add (box.getItemText (i));

    return texts;
}

/** Pictures of the screens, for someone to look at. */
void saveShot (juce::Component& component, const juce::String& name)
{
    zarn::test::screens::saveShot (component, zarn::test::screens::shotsFolder ("credit-studios"), name);
}

/** The exported participants with their roles' studio references and publisher references. */
juce::String exportedCredits (const juce::ValueTree& root)
{
    // Gives one line per participant, for example "Ada Lane: Songwriter@/ pub Northern
    // Songs=33.3(ASCAP)", where "@/" is a role with neither studio nor session type. The tests
    // take the text after the last line break, which is the participant exported last, or the
    // whole text if there is a single one.
    juce::StringArray lines;

    for (const auto& participant : StateRinBridge::exportStateToRin (root).getParticipants())
    {
        juce::String line = participant.name.get() + ":";

        for (const auto& role : participant.getRoles())
            line << " " << role.detail.get() << "@" << role.studioRef.name.get() << "/" << role.studioRef.role.get();

        for (const auto& reference : participant.getPublisherRefs())
            line << " pub " << reference.name.get() << "=" << reference.split.get() << "(" << reference.role.get() << ")";

        lines.add (line);
    }

    return lines.joinIntoString ("\n");
}

/** The exported document, written to a file and checked against the schema. */
void expectValidExport (const juce::ValueTree& root, const juce::File& file)
{
    // ASSERT_TRUE returns from this helper alone, so after a failed save the schema check is
    // skipped but the calling test carries on.
    ASSERT_TRUE (zarn::saveRinFile (StateRinBridge::exportStateToRin (root), file).wasOk());
    zarn::test::RinSchemaCheck schema;

    // Where the schema cannot be used, the helper still requires the export to be written, but
    // leaves its validity unchecked instead of failing.
    if (schema.whyUnavailable().isEmpty())
    {
        EXPECT_VALID_RIN11 (schema, file);
    }
}

/** An editor on a fresh processor, opened by each test once it has set up the state. */
struct CreditStudioScreensTest : public zarn::test::SongScreensTest
{
    // Runs after the base fixture's constructor, so an editor open by then is closed here. The
    // pages are then built on the state the test has prepared, when it calls openEditor().
    CreditStudioScreensTest()
    {
        closeEditor();
        state().setProperty (StateIds::isLoggedIn, false, nullptr);
    }

    juce::String currentScreen() { return current(); }

    /** A new credit of the name, made the current one. */
    juce::ValueTree addCredit (const juce::String& name)
    {
        auto credit = CreditTree::addCredit (state());
        credit.getChildWithName (RolesComponent).setProperty (nameToAppear, name, nullptr);
        // The returned tree is a handle on the node inside the state, not a copy, so a test sees
        // later edits by the pages through it.
        return credit;
    }

    template <typename Page>
    Page& page (const juce::String& name)
    {
        // The page belongs to the open editor, so the reference must not be used after
        // closeEditor(). A test that reopens the editor has to fetch its page again.
        return screen<Page> (name);
    }

    // Dereferences the editor, so openEditor() must have been called before.
    void show (const juce::String& name) { ScreenNavigator::showScreen (*editor, state(), name); }

    // GoogleTest builds a new fixture for each test, so this folder object is made anew for each
    // as well.
    zarn::test::TemporaryFolder folder;
};
} // namespace

namespace
{
/** The rows of the studios-with-roles page: "STUDIO (TYPE): roles". */
juce::StringArray rowList (const RoleStudioDisplayComponent& page)
{
    // The wrapped lines are joined with a space, which restores the text as it was before
    // wrapping. The comparison therefore doesn't depend on how wide the rows are.
    juce::StringArray texts;

    for (auto* row : page.table.rows)
        texts.add (row->studioLine.getText() + ": " + row->lines.joinIntoString (" "));

    return texts;
}

// The rows in one string, parted by " || "; an empty table gives an empty string.
juce::String rowTexts (const RoleStudioDisplayComponent& page)
{
    return rowList (page).joinIntoString (" || ");
}

/** Fills the add-studio-roles page: roles picked by typing their full names, then the studio
    (a listed one, or a new one typed in with its country) and the session type. */
void fillStudioRoles (AddStudioRolesComponent& page, const juce::StringArray& roles, const juce::String& studio,
                      const juce::String& newCountry, const juce::String& sessionType)
{
    // The return key turns the typed name into a picked role. Roles already in the box stay, so on
    // an entry opened for editing these are added to the loaded ones. The messages are run after
    // each pick, before the next name is typed.
    for (const auto& role : roles)
    {
        type (page.rolesBox.roleEditor, role);
        page.rolesBox.roleEditor.keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
        runPostedMessages();
    }

    // An empty studio leaves the box as it is, which lets a test edit an entry's roles or session
    // type and keep its studio. An empty session type below works the same way.
    if (studio.isNotEmpty())
    {
        // The country decides the path: without one the studio must already be in the list, or
        // choose() reports a failure; with one, the name goes into the field that "Add new studio"
        // brings up.
        if (newCountry.isEmpty())
        {
            choose (page.studioBox, studio);
        }
        else
        {
            choose (page.studioBox, "Add new studio");
            EXPECT_TRUE (page.studioNameEditor.isVisible());
            type (page.studioNameEditor, studio);
            choose (page.countryBox, newCountry);
        }
    }

    if (sessionType.isNotEmpty())
        choose (page.sessionEditor.sessionTypeBox, sessionType);

    runPostedMessages();
}
} // namespace

// Takes one credit through adding, editing, merging and removing in a single run, so each step
// relies on the entries the previous one left. After the main steps the entries, the rows and the
// export are compared, since an edit could reach one of them and miss another.
TEST_F (CreditStudioScreensTest, RolesPerStudioAreAddedEditedMergedAndRemovedAndExportedWithTheirStudios)
{
    auto blackbird = addStudio (state(), "Blackbird", "United States of America");
    addStudio (state(), "quiet room", "United Kingdom");
    // Differs from the studio before it in case alone, to see how the studio box treats such a
    // pair.
    addStudio (state(), "Quiet Room", "Canada");
    auto credit = addCredit ("Ada Lane");
    openEditor();
    show ("RoleStudioDisplayComponent");

    auto& display = page<RoleStudioDisplayComponent> ("RoleStudioDisplayComponent");
    auto& add = page<AddStudioRolesComponent> ("AddStudioRolesComponent");
    runPostedMessages();
    EXPECT_FALSE (display.nextButton.isEnabled());

    // Add: a listed studio, its country filled in from the record.
    click (display.addButton);
    EXPECT_EQ (currentScreen(), "AddStudioRolesComponent");
    // Three records give two studios in the box: names that differ only in case are listed once,
    // in the spelling met first, below the fixed "Add new studio" item.
    EXPECT_EQ (itemTexts (add.studioBox), juce::StringArray ({ "Add new studio", "Blackbird", "quiet room" }));
    EXPECT_EQ (add.sessionEditor.sessionTypeBox.getNumItems(), 17);
    EXPECT_FALSE (add.nextButton.isEnabled());
    EXPECT_EQ (add.creditName.getText().getText(), "CREDIT:  Ada Lane");
    fillStudioRoles (add, { "Mixing Engineer", "Assistant Engineer" }, "Blackbird", {}, "Mixing");
    // No country was passed to fillStudioRoles(), so this text can only have come from the
    // studio's record.
    EXPECT_EQ (add.countryBox.getText(), "United States of America");
    EXPECT_TRUE (add.nextButton.isEnabled());
    saveShot (*editor, "add-studio-roles");
    click (add.nextButton);

    EXPECT_EQ (currentScreen(), "RoleStudioDisplayComponent");
    EXPECT_EQ (entries (state(), credit), "Blackbird: Mixing=Mixing Engineer,Assistant Engineer");
    EXPECT_EQ (rowTexts (display), "BLACKBIRD (MIXING): Mixing Engineer, Assistant Engineer");
    EXPECT_TRUE (display.nextButton.isEnabled());
    // Both roles carry the studio and the session type of their session, so a session with two
    // roles is exported as two references to the same studio.
    EXPECT_EQ (exportedCredits (state()).fromLastOccurrenceOf ("\n", false, false),
               "Ada Lane: Mixing Engineer@Blackbird/Mixing Assistant Engineer@Blackbird/Mixing");

    // Add: a new studio typed in.
    click (display.addButton);
    fillStudioRoles (add, { "Recording Engineer" }, "Echo Chamber", "Canada", "Pre-Production");
    click (add.nextButton);
    // The three studios set up at the start plus "Echo Chamber", whose record was created by next.
    ASSERT_EQ (state().getChildWithName (StateIds::StudioGroup).getNumChildren(), 4);
    EXPECT_EQ (entries (state(), credit), "Blackbird: Mixing=Mixing Engineer,Assistant Engineer | Echo Chamber: Pre-Production=Recording Engineer");
    // StringArray returns an empty string for an index out of range, so a missing row shows up
    // here as a plain mismatch and not as a crash.
    EXPECT_EQ (rowList (display)[1], "ECHO CHAMBER (PRE-PRODUCTION): Recording Engineer");
    // The new studio is in the list at its sorted place without the editor being reopened.
    EXPECT_EQ (itemTexts (add.studioBox), juce::StringArray ({ "Add new studio", "Blackbird", "Echo Chamber", "quiet room" }));

    // Edit the first row: change its session type.
    click (display.table.rows[0]->clickArea);
    saveShot (*editor, "studios-with-roles-open-row");
    click (display.table.rows[0]->editButton);
    EXPECT_EQ (currentScreen(), "AddStudioRolesComponent");
    EXPECT_EQ (add.studioBox.getText(), "Blackbird");
    EXPECT_EQ (add.sessionEditor.sessionTypeBox.getText(), "Mixing");
    // The page was last used for "Echo Chamber", so these values show that editing loads the
    // entry's own studio, session type and roles over what was typed before.
    EXPECT_EQ (add.rolesBox.getRoles(), juce::StringArray ({ "Mixing Engineer", "Assistant Engineer" }));
    // The studio is left alone, the role is added to the two loaded ones, and the type replaces
    // "Mixing". The session must change in place: a leftover "Mixing" session beside "Mastering"
    // would show in the entries below.
    fillStudioRoles (add, { "Mastering Engineer" }, {}, {}, "Mastering");
    click (add.nextButton);
    EXPECT_EQ (entries (state(), credit),
               "Blackbird: Mastering=Mixing Engineer,Assistant Engineer,Mastering Engineer | Echo Chamber: Pre-Production=Recording Engineer");

    // Edit the second row: move it to Blackbird, which the credit already has.
    click (display.table.rows[1]->clickArea);
    click (display.table.rows[1]->editButton);
    EXPECT_EQ (add.sessionEditor.sessionTypeBox.getText(), "Pre-Production");
    // Changes nothing but the studio. The "Echo Chamber" entry must disappear and its session join
    // the "Blackbird" entry, leaving one entry with two sessions. The table still has two rows,
    // because it shows a row per session and not per entry.
    fillStudioRoles (add, {}, "Blackbird", {}, {});
    click (add.nextButton);
    EXPECT_EQ (entries (state(), credit),
               "Blackbird: Mastering=Mixing Engineer,Assistant Engineer,Mastering Engineer Pre-Production=Recording Engineer");
    EXPECT_EQ (rowTexts (display), "BLACKBIRD (MASTERING): Mixing Engineer, Assistant Engineer, Mastering Engineer || "
                                   "BLACKBIRD (PRE-PRODUCTION): Recording Engineer");
    EXPECT_EQ (exportedCredits (state()).fromLastOccurrenceOf ("\n", false, false),
               "Ada Lane: Mixing Engineer@Blackbird/Mastering Assistant Engineer@Blackbird/Mastering "
               "Mastering Engineer@Blackbird/Mastering Recording Engineer@Blackbird/Pre-Production");
    expectValidExport (state(), folder.getChildFile ("merged.rin"));
    saveShot (*editor, "studios-with-roles");

    // Remove one session of two: the row goes once its click is over, the entry stays.
    click (display.table.rows[1]->clickArea);
    // A SafePointer turns null when its component is deleted, so it can tell a row taken out of
    // the table from one destroyed. The handler belongs to a button inside the row, and deleting
    // the row at once would destroy the button and its running callback; the row must therefore
    // survive until the messages are run.
    juce::Component::SafePointer<juce::Component> removed (display.table.rows[1]);
    display.table.rows[1]->deleteButton.onClick(); // as its click does, within one message
    EXPECT_NE (removed.getComponent(), nullptr);
    runPostedMessages();
    EXPECT_EQ (removed.getComponent(), nullptr);
    EXPECT_EQ (entries (state(), credit), "Blackbird: Mastering=Mixing Engineer,Assistant Engineer,Mastering Engineer");
    // A missing property also reads as false, so this holds whether the flag was cleared or never
    // set.
    EXPECT_FALSE ((bool) credit.getChildWithName (RolesComponent).getChild (0)[studioRolesIsReadyToLoad]);

    // Remove the only one: the entry goes, next is disabled.
    click (display.table.rows[0]->clickArea);
    click (display.table.rows[0]->deleteButton);
    EXPECT_EQ (entries (state(), credit), "");
    EXPECT_TRUE (display.table.rows.isEmpty());
    EXPECT_FALSE (display.nextButton.isEnabled());
    // The participant stays in the export with no roles after its name: losing the last entry does
    // not remove the credit.
    EXPECT_EQ (exportedCredits (state()).fromLastOccurrenceOf ("\n", false, false), "Ada Lane:");
    expectValidExport (state(), folder.getChildFile ("removed.rin"));
    EXPECT_EQ (blackbird[studioName].toString(), "Blackbird");
}

namespace
{
// A row reads, for example, "Northern Songs | ASCAP/ 33.3%", the part after the bar being the text
// of the label as the page shows it.
juce::StringArray publisherRows (const SongwriterComponent& page)
{
    juce::StringArray texts;

    for (auto* row : page.publisherTable.rows)
        texts.add (row->nameLabel.getText() + " | " + row->proSplitLabel.getText());

    return texts;
}

// type() replaces a field's text, so leftovers in the popup do no harm. The popup being hidden at
// the end is the sign that the row was accepted; with the name or the split left empty the add
// button is disabled.
void addPublisher (SongwriterComponent& page, const juce::String& name, const juce::String& pro, const juce::String& split)
{
    click (page.addPublisherButton);
    auto& popup = page.publisherPopup;
    EXPECT_TRUE (popup.isVisible());
    type (popup.publisherField, name);
    type (popup.proField, pro);
    type (popup.splitField, split);
    click (popup.addButton);
    EXPECT_FALSE (popup.isVisible());
}

// The node types carry the position, so the text checks the numbering too: "Publisher1:northern
// songs//12.5" is the second publisher, with an empty PRO. Here pro and split are the property
// names from CreditIds, while in addPublisher() the parameters of the same names hide them.
juce::String publisherChildren (const juce::ValueTree& credit)
{
    juce::StringArray texts;

    for (const auto& child : credit.getChildWithName (SongWriterComponent))
        texts.add (child.getType().toString() + ":" + child[publisherName].toString() + "/" + child[pro].toString() + "/"
                   + child[split].toString());

    return texts.joinIntoString (" ");
}
} // namespace

TEST_F (CreditStudioScreensTest, ThePublisherPopupAddsRowsWhoseSplitsStayTheDecimalsTyped)
{
    addCredit ("Ada Lane");
    openEditor();
    show ("SongwriterComponent");
    // The this-> is needed because the new local variable is already in scope in its own
    // initializer and hides the member template of the same name.
    auto& page = this->page<SongwriterComponent> ("SongwriterComponent");
    auto& popup = page.publisherPopup;

    // The add button needs a publisher and a split; the PRO may stay empty.
    click (page.addPublisherButton);
    EXPECT_FALSE (popup.addButton.isEnabled());
    type (popup.proField, "ASCAP");
    type (popup.publisherField, "Northern Songs");
    EXPECT_FALSE (popup.addButton.isEnabled());
    type (popup.splitField, " ");
    // A lone space is enough, so the button looks for any text and not for a valid number. What
    // the text is worth as a number is settled when the row is made, as the "." below shows.
    EXPECT_TRUE (popup.addButton.isEnabled());

    // The split field takes five digits or points, nothing else.
    popup.splitField.setText ({}, false);
    // Inserting at the caret passes the text through the field's input filter, which setText()
    // would bypass. From "3a3.3%99" the letter and the percent sign drop out, leaving "33.399",
    // and the limit of five characters cuts that to "33.39".
    popup.splitField.insertTextAtCaret ("3a3.3%99");
    EXPECT_EQ (popup.splitField.getText(), "33.39");
    saveShot (*editor, "publisher-popup");

    // CANCEL keeps what was typed.
    click (popup.cancelButton);
    EXPECT_FALSE (popup.isVisible());
    click (page.addPublisherButton);
    EXPECT_EQ (popup.publisherField.getText(), "Northern Songs");
    type (popup.splitField, "33.3");
    click (popup.addButton);
    // A successful add empties the fields, unlike CANCEL, and with them empty the add button is
    // disabled again.
    EXPECT_EQ (popup.publisherField.getText(), "");
    EXPECT_EQ (popup.proField.getText(), "");
    EXPECT_FALSE (popup.addButton.isEnabled());

    // These three cover the conversion to a number: "12.50" loses its trailing zero, "." counts as
    // 0, and "50" is shown without decimals. The empty PRO is displayed as "none".
    addPublisher (page, "Lantern Music", "", "12.50");
    addPublisher (page, "Point Only", "BMI", ".");
    addPublisher (page, "Fifty", "SESAC", "50");
    EXPECT_EQ (publisherRows (page), juce::StringArray ({ "Northern Songs | ASCAP/ 33.3%", "Lantern Music | none/ 12.5%", "Point Only | BMI/ 0%", "Fifty | SESAC/ 50%" }));
    // The doubles are compared exactly, so the split must come straight from the typed decimals.
    // Passing 33.3 through a float on the way would already give a different value.
    EXPECT_EQ (page.publisherTable.getSplits(), juce::Array<double> ({ 33.3, 12.5, 0.0, 50.0 }));

    // Removing a middle row: it goes once its click is over; the rows below are renumbered.
    juce::Component::SafePointer<juce::Component> removed (page.publisherTable.rows[2]);
    page.publisherTable.rows[2]->removeButton.onClick(); // as its click does, within one message
    EXPECT_NE (removed.getComponent(), nullptr);
    // The bookkeeping does not wait for the messages: while the removed row still exists, "Fifty"
    // has moved from index 3 to 2 and the count has gone from 4 to 3. Just the deletion of the
    // component is put off.
    EXPECT_EQ (page.publisherTable.rows[2]->index, 2);
    EXPECT_EQ (page.publisherTable.rowCount, 3);
    runPostedMessages();
    EXPECT_EQ (removed.getComponent(), nullptr);
    EXPECT_EQ (publisherRows (page).size(), 3);
}

TEST_F (CreditStudioScreensTest, DoneStoresTheDateAndPublishersAndTheExportKeepsTheSplits)
{
    auto credit = addCredit ("Ada Lane");
    // An entry with an empty studio id and the session "NONE" holds a role done at no studio,
    // which the export below writes as "Songwriter@/".
    addEntry (credit, "", { { "NONE", { "Songwriter" } } });
    auto publishers = state().getChildWithName (StateIds::PublisherGroup);
    // The song already knows this publisher, so DONE has to find it again instead of adding a
    // second record.
    publishers.appendChild (CreditTree::createPublisher ("Northern Songs"), nullptr);
    openEditor();
    show ("SongwriterComponent");
    auto& page = this->page<SongwriterComponent> ("SongwriterComponent");

    // The date, chosen in its boxes.
    choose (page.dateEditor.getYearBox(), "1990");
    choose (page.dateEditor.getMonthBox(), "04");
    choose (page.dateEditor.getDayBox(), "12");
    // Three rows with two spellings: the first and last share a name, and the middle one differs
    // from it in case alone. This tells apart the rows of the credit, which are kept as typed,
    // from the song's publisher records, which are shared by name.
    addPublisher (page, "Northern Songs", "ASCAP", "33.3");
    addPublisher (page, "northern songs", "", "12.5");
    addPublisher (page, "Northern Songs", "BMI", "54.2");
    saveShot (*editor, "songwriter");

    // Made before the click so that it sees the flag turn true. A count of exactly one also rules
    // out that DONE finishes the credit twice.
    BecameTrue finished (credit, isReadyToLoad);
    click (page.doneButton);
    EXPECT_EQ (currentScreen(), "CreditScreenComponent");
    EXPECT_EQ (finished.count, 1);
    const auto node = credit.getChildWithName (SongWriterComponent);
    EXPECT_EQ (node[dateOfBirth].toString(), "1990-04-12");
    EXPECT_EQ (publisherChildren (credit),
               "Publisher0:Northern Songs/ASCAP/33.3 Publisher1:northern songs//12.5 Publisher2:Northern Songs/BMI/54.2");
    // A number read back as text looks the same as stored text, so the type is checked separately:
    // the split must be kept as a double.
    EXPECT_TRUE (node.getChild (0)[split].isDouble());
    EXPECT_EQ ((double) node.getChild (0)[split], 33.3);

    // One new publisher: the name that differs in case.
    ASSERT_EQ (publishers.getNumChildren(), 2);
    EXPECT_EQ (publishers.getChild (1)[CreditIds::name].toString(), "northern songs");
    // A record created by DONE must have its full set of properties, not merely the name that was
    // typed.
    EXPECT_EQ (publishers.getChild (1).getNumProperties(), 22);

    // Right after DONE the page still lists the rows.
    EXPECT_EQ (publisherRows (page).size(), 3);

    // The credit's two "Northern Songs" rows are exported separately, each with its own split and
    // PRO, although they share one record in the song.
    EXPECT_EQ (exportedCredits (state()).fromLastOccurrenceOf ("\n", false, false),
               "Ada Lane: Songwriter@/ pub Northern Songs=33.3(ASCAP) pub northern songs=12.5() pub Northern Songs=54.2(BMI)");
    expectValidExport (state(), folder.getChildFile ("songwriter.rin"));

    // An empty table on DONE removes the credit's publishers and leaves the song's.
    show ("SongwriterComponent");
    page.publisherTable.clearRows();
    click (page.doneButton);
    EXPECT_EQ (node.getNumChildren(), 0);
    EXPECT_EQ (publishers.getNumChildren(), 2);
}

// The page keeps rows that may not be saved yet, while the current credit can change underneath
// it. The steps below check that such rows end up in the credit they were typed for, or nowhere.
TEST_F (CreditStudioScreensTest, TheSongwriterPageFollowsItsCreditAndWritesBackOnlyChangesIntoIt)
{
    auto ada = addCredit ("Ada Lane");
    auto node = ada.getChildWithName (SongWriterComponent);
    node.setProperty (dateOfBirth, "1990-04-12", nullptr);
    juce::ValueTree stored ("Publisher0");
    stored.setProperty (publisherName, "Northern Songs", nullptr);
    stored.setProperty (pro, "ASCAP", nullptr);
    stored.setProperty (split, "33.3", nullptr); // a split stored as text reads as a number
    node.appendChild (stored, nullptr);
    auto ben = addCredit ("Ben Ortiz");
    // Adding the second credit made it the current one, so the first is put back before the page
    // loads.
    credits().setProperty (StateIds::currentCreditUUID, ada[creditUUID], nullptr);

    openEditor();
    // A pointer and not a reference, because the editor is closed and reopened below and the page
    // must be fetched again each time.
    auto* page = &this->page<SongwriterComponent> ("SongwriterComponent");
    EXPECT_EQ (publisherRows (*page), juce::StringArray ({ "Northern Songs | ASCAP/ 33.3%" }));
    EXPECT_EQ (page->dateEditor.getDateText(), "1990-04-12");

    // Another credit made current (its notes opened), the editor closed: nothing is copied.
    credits().setProperty (StateIds::currentCreditUUID, ben[creditUUID], nullptr);
    // Deep copies are needed here: ben and ada are handles on the live nodes and would change
    // along with them, making the comparison meaningless.
    const auto benBefore = ben.createCopy();
    const auto adaBefore = ada.createCopy();
    closeEditor();
    EXPECT_TRUE (ben.isEquivalentTo (benBefore));
    EXPECT_TRUE (ada.isEquivalentTo (adaBefore));

    // A publisher added to the current credit by another part of the plug-in shows at once.
    credits().setProperty (StateIds::currentCreditUUID, ada[creditUUID], nullptr);
    openEditor();
    show ("SongwriterComponent");
    page = &this->page<SongwriterComponent> ("SongwriterComponent");
    juce::ValueTree added ("Publisher1");
    added.setProperty (publisherName, "Lantern Music", nullptr);
    added.setProperty (pro, "", nullptr);
    added.setProperty (split, 66.7, nullptr);
    // Appended straight to the tree, with no call to the page. The second row can therefore appear
    // only because the page follows changes in its credit's node.
    node.appendChild (added, nullptr);
    EXPECT_EQ (publisherRows (*page).size(), 2);

    // An edit left unconfirmed is written on close, undoably, into its own credit.
    addPublisher (*page, "Quiet Publishing", "", "10");
    closeEditor();
    EXPECT_EQ (publisherChildren (ada),
               "Publisher0:Northern Songs/ASCAP/33.3 Publisher1:Lantern Music//66.7 Publisher2:Quiet Publishing//10.0");
    // The undo manager is reached through the processor, so it is still there after the editor has
    // closed. One undo takes back the written publisher, from three nodes to two; the other two
    // were added without an undo manager and stay.
    processor.getPageUndoManager()->undo();
    EXPECT_EQ (node.getNumChildren(), 2);

    // Back drops the unconfirmed rows; a new credit empties the page.
    openEditor();
    page = &this->page<SongwriterComponent> ("SongwriterComponent");
    show ("SongwriterComponent");
    addPublisher (*page, "Quiet Publishing", "", "10");
    click (page->cancelButton);
    EXPECT_EQ (currentScreen(), "UnionComponent");
    // Three rows before the click, two after: the page falls back to what its credit has stored.
    EXPECT_EQ (publisherRows (*page).size(), 2);
    addCredit ("Cleo Ray");
    runPostedMessages();
    EXPECT_TRUE (publisherRows (*page).isEmpty());
    EXPECT_EQ (page->dateEditor.getDateText(), "");
}

TEST_F (CreditStudioScreensTest, TheRecordingStudioPageOffersEverySessionTypeAndStoresTheRows)
{
    auto credit = addCredit ("Ada Lane");
    auto studio = addStudio (state(), "Blackbird", "United States of America");
    // A studio's session types are kept as numbered properties, type0, type1 and so on, of one
    // child node, and not as a node for each type.
    juce::ValueTree types (RecordingStudioComponent::typeOfSessionList);
    types.setProperty ("type0", "Mixing", nullptr);
    types.setProperty ("type1", "Overdub", nullptr);
    studio.appendChild (types, nullptr);
    auto entry = addEntry (credit, studio[studioId].toString(), { { "Mixing", { "Mixing Engineer" } } });
    // This property tells the page which studio to load, and it has to hold the studio's id, not
    // its name.
    credit.getChildWithName (RolesComponent).setProperty (currentStudioId, studio[studioId], nullptr);
    // Set before the editor opens, so the editor comes up on this page without a call to show().
    state().setProperty (StateIds::currentComponent, "RecordingStudioComponent", nullptr);

    openEditor();
    auto& page = this->page<RecordingStudioComponent> ("RecordingStudioComponent");
    EXPECT_TRUE (page.isVisible());
    EXPECT_EQ (itemTexts (page.sessionTypeBox), zarn::getStudioRoleNames());
    EXPECT_EQ (page.sessionTypeBox.getNumItems(), 17);
    EXPECT_EQ (page.studioNameLabel.getText(), "Blackbird");
    EXPECT_EQ (page.sessionTypesTable.getTypes(), juce::StringArray ({ "Mixing", "Overdub" }));

    // Choosing an item adds a row at once, and the box then goes back to no selection. Without
    // that reset a type picked twice running would not count as a change. The second "Mixing"
    // shows that a type may be listed more than once.
    choose (page.sessionTypeBox, "Artist Vocals");
    choose (page.sessionTypeBox, "Mixing");
    EXPECT_EQ (page.sessionTypeBox.getSelectedId(), 0);
    EXPECT_EQ (page.sessionTypesTable.getTypes(), juce::StringArray ({ "Mixing", "Overdub", "Artist Vocals", "Mixing" }));
    EXPECT_EQ (page.sessionTypesTable.rows[2]->studioLabel.getText(), "Blackbird");

    juce::Component::SafePointer<juce::Component> removed (page.sessionTypesTable.rows[1]);
    // Takes "Overdub" out of the four rows, leaving "Mixing", "Artist Vocals" and "Mixing" to be
    // saved.
    page.sessionTypesTable.rows[1]->removeButton.onClick(); // as its click does, within one message
    EXPECT_NE (removed.getComponent(), nullptr);
    runPostedMessages();
    EXPECT_EQ (removed.getComponent(), nullptr);
    saveShot (*editor, "recording-studio");

    click (page.nextButton);
    EXPECT_EQ (currentScreen(), "RoleStudioDisplayComponent");
    // The saved types are numbered without a gap: "Artist Vocals" moves from position 2 to 1 and
    // the last "Mixing" from 3 to 2. A count of exactly three also shows that no property is left
    // over.
    EXPECT_EQ (types.getNumProperties(), 3);
    EXPECT_EQ (types["type2"].toString(), "Mixing");
    EXPECT_EQ (types["type1"].toString(), "Artist Vocals");
    EXPECT_FALSE ((bool) studio[studioRolesIsBeingModified]);

    // A change of currentStudioId anywhere reloads it, even hidden.
    credit.getChildWithName (RolesComponent).setProperty (currentStudioId, "", nullptr);
    // Checked without running posted messages first, so the page must react within the property
    // change itself.
    EXPECT_TRUE (page.sessionTypesTable.rows.isEmpty());
    EXPECT_EQ (page.studioNameLabel.getText(), "");

    // Skip flags the credit's entry for the current studio, not the studio record.
    credit.getChildWithName (RolesComponent).setProperty (currentStudioId, studio[studioId], nullptr);
    show ("RecordingStudioComponent");
    // The flag is raised on the entry by hand so that its clearing by skip can be seen.
    entry.setProperty (studioRolesIsBeingModified, true, nullptr);
    page.skipButtonClicked();
    EXPECT_FALSE ((bool) entry[studioRolesIsBeingModified]);
    EXPECT_EQ (currentScreen(), "RoleStudioDisplayComponent");
}

// The entries are built directly in the tree to reach forms that the add page would not easily
// give: hyphenated session names, a studio id of "NONE", an empty role, and two entries for the
// same studio.
TEST_F (CreditStudioScreensTest, RowsWrapTheirRolesAndOpenOneAtATime)
{
    auto credit = addCredit ("Ada Lane");
    const auto blackbird = addStudio (state(), "Blackbird", "United States of America")[studioId].toString();
    const auto quiet = addStudio (state(), "Quiet Room", "United Kingdom")[studioId].toString();
    addEntry (credit, blackbird, { { "Artist-Vocals", { "Lead Vocals", "Background Vocals", "Songwriter", "Producer", "Vocal Arranger" } }, { "Transfers-And-Safeties", { "Mastering Engineer" } } });
    addEntry (credit, quiet, { { "NONE", { "Mixing Engineer", "Assistant Engineer" } }, { "Mixing", { "Mixing Engineer" } } });
    // An entry without a studio is shown as "{NO STUDIO}", and its session name is left out of the
    // row.
    addEntry (credit, "NONE", { { "RINIMPORT", { "Producer" } } });
    // A second entry for a studio already listed gets its own row instead of being merged on
    // display. The empty role keeps its place in the joined text, hence the trailing comma and
    // space expected below.
    addEntry (credit, quiet, { { "Tracking", { "Recording Engineer", "" } } });
    openEditor();
    show ("RoleStudioDisplayComponent");
    auto& page = this->page<RoleStudioDisplayComponent> ("RoleStudioDisplayComponent");
    page.refreshFromState();
    runPostedMessages();

    // Session names are shown in upper case with spaces for the hyphens, so "Artist-Vocals"
    // becomes "ARTIST VOCALS".
    EXPECT_EQ (rowList (page)[0].upToFirstOccurrenceOf (":", false, false), "BLACKBIRD (ARTIST VOCALS)");
    EXPECT_EQ (rowList (page)[1].upToFirstOccurrenceOf (":", false, false), "BLACKBIRD (TRANSFERS AND SAFETIES)");
    EXPECT_EQ (rowList (page)[2].upToFirstOccurrenceOf (":", false, false), "QUIET ROOM (NONE)");
    EXPECT_EQ (rowList (page)[4], "{NO STUDIO}: Producer");
    EXPECT_EQ (rowList (page)[5], "QUIET ROOM (TRACKING): Recording Engineer, ");

    // A long roles text takes several lines and makes its row taller.
    auto* first = page.table.rows[0];
    EXPECT_GE (first->lines.size(), 2);
    // A single line needs a height of 65 and each further line adds 30, so two lines give 95 and
    // three give 125.
    EXPECT_EQ (first->collapsedHeight, 65 + 30 * (first->lines.size() - 1));
    EXPECT_EQ (first->lines.joinIntoString (" "), "Lead Vocals, Background Vocals, Songwriter, Producer, Vocal Arranger");

    // A word wider than the row gets a line of its own, and the wrap ends.
    const auto font = zarn::Fonts::sairaCondensedRegular().withHeight (26.0f);
    // Called with its own font and width, so the result does not depend on the page's layout. The
    // long word is neither split nor dropped, and the words around it are kept off its line.
    const auto lines = RoleStudioDisplayTable::RoleStudioDisplayRow::wrap ("Short " + juce::String::repeatedString ("W", 60) + " end", font, 300);
    EXPECT_EQ (lines, juce::StringArray ("Short", juce::String::repeatedString ("W", 60), "end"));

    // One row open at a time; a second click closes it.
    click (page.table.rows[1]->clickArea);
    EXPECT_TRUE (page.table.rows[1]->expanded);
    // This row's roles fit on one line, so it is 65 high when closed, and the opened part adds 45,
    // making 110.
    EXPECT_EQ (page.table.rows[1]->getHeight(), 65 + 45);
    // Opening another row, rather than clicking the same one again, must close the row that is
    // open and bring its height back to 65.
    click (page.table.rows[0]->clickArea);
    EXPECT_TRUE (page.table.rows[0]->expanded);
    EXPECT_FALSE (page.table.rows[1]->expanded);
    EXPECT_EQ (page.table.rows[1]->getHeight(), 65);
    saveShot (*editor, "studios-with-roles-rich");
    click (page.table.rows[0]->clickArea);
    EXPECT_FALSE (page.table.rows[0]->expanded);

    // A new credit empties the table and disables next.
    addCredit ("Ben Ortiz");
    runPostedMessages();
    EXPECT_TRUE (page.table.rows.isEmpty());
    EXPECT_FALSE (page.nextButton.isEnabled());
}

TEST_F (CreditStudioScreensTest, TheRoleSearchShowsItsSuggestionsOverThePills)
{
    auto credit = addCredit ("Ada Lane With A Rather Long Name To Appear");
    const auto blackbird = addStudio (state(), "Blackbird", "United States of America")[studioId].toString();
    addEntry (credit, blackbird, { { "Transfers-And-Safeties", { "Mastering Engineer", "Producer", "Mixing Engineer", "Assistant Engineer" } } });
    auto roles = credit.getChildWithName (RolesComponent);
    openEditor();
    show ("AddStudioRolesComponent");
    auto& page = this->page<AddStudioRolesComponent> ("AddStudioRolesComponent");

    // Opening the entry for editing loads it.
    roles.setProperty (currentStudioId, blackbird, nullptr);
    roles.setProperty (currentSessionType, "Transfers-And-Safeties", nullptr);
    roles.getChild (0).setProperty (studioRolesIsBeingModified, true, nullptr);
    runPostedMessages();
    // The stored name with hyphens has to be matched to the box's item with spaces, otherwise the
    // box would stay empty and the session type would look unset.
    EXPECT_EQ (page.sessionEditor.sessionTypeBox.getText(), "Transfers And Safeties");
    EXPECT_EQ (page.sessionEditor.sessionTypeBox.getSelectedId(), 16);
    EXPECT_EQ (page.countryBox.getText(), "United States of America");
    EXPECT_EQ (page.rolesBox.getRoles().size(), 4);
    EXPECT_TRUE (page.nextButton.isEnabled());

    // Part of a word is enough to bring up suggestions; this credit's four roles are in the box at
    // the same time, which makes the screenshot show both together.
    type (page.rolesBox.roleEditor, "eng");
    EXPECT_TRUE (page.rolesBox.results->isVisible());
    saveShot (*editor, "add-studio-roles-search");

    // Back undoes the edit's opening and leaves the entry as it was.
    click (page.cancelButton);
    EXPECT_EQ (currentScreen(), "RoleStudioDisplayComponent");
    EXPECT_FALSE ((bool) roles.getChild (0)[studioRolesIsBeingModified]);
    // The session node holds one property per role, so four properties mean that the four roles
    // are still stored after going back.
    EXPECT_EQ (roles.getChild (0).getChildWithName (RolesList).getChild (0).getNumProperties(), 4);
}

// The page offers only known roles: a typed text that is none of them keeps the page, with a
// word on it, and stays in the field; a role's whole name typed in any case is taken as a pick.
TEST_F (CreditStudioScreensTest, NextSaysWhenTheTypedTextIsNoRoleAndKeepsThePage)
{
    // The text in typed is left in the role field when next is clicked, and kept says whether the
    // page must refuse to go on. The text in saved is compared only where kept is false; the
    // refused cases have their own expectations.
    struct Case
    {
        const char* typed;
        bool kept;
        const char* saved;
    };

    // In the third case the spaces around the name are ignored and so is its case, yet the role is
    // saved in its proper spelling, after the role picked earlier. In the last case an empty field
    // does not hold next back.
    const Case cases[] = {
        { "Kazoo Wrangler", true, "" },
        { "eng", true, "" }, // the start of suggestions, not a role
        { "  mastering engineer ", false, "Blackbird: Mixing=Mixing Engineer,Mastering Engineer" },
        { "", false, "Blackbird: Mixing=Mixing Engineer" },
    };

    addStudio (state(), "Blackbird", "United States of America");
    openEditor();
    // Fetched once for the whole loop, which is sound because the editor stays open through it.
    auto& display = page<RoleStudioDisplayComponent> ("RoleStudioDisplayComponent");
    auto& add = page<AddStudioRolesComponent> ("AddStudioRolesComponent");

    for (const auto& c : cases)
    {
        // Adds the typed text to any failure message, to tell which case it came from.
        SCOPED_TRACE (c.typed);
        // A new credit for each case starts with no entries, so the results of one case cannot
        // show up in the next. The repeated name does not matter, since credits are told apart by
        // their UUID.
        auto credit = addCredit ("Ada Lane");
        show ("RoleStudioDisplayComponent");
        click (display.addButton);
        ASSERT_EQ (currentScreen(), "AddStudioRolesComponent");
        fillStudioRoles (add, { "Mixing Engineer" }, "Blackbird", {}, "Mixing");
        type (add.rolesBox.roleEditor, c.typed);
        // Removes messages left from an earlier case, so that what is found after the click was
        // caused by that click.
        zarn::test::screens::clearBubbles (add);
        const auto before = entries (state(), credit);
        click (add.nextButton);

        if (c.kept)
        {
            EXPECT_EQ (currentScreen(), "AddStudioRolesComponent");
            EXPECT_EQ (zarn::test::screens::bubbles (add), juce::StringArray (AddStudioRolesComponent::unknownRoleText (c.typed)));
            EXPECT_EQ (add.rolesBox.roleEditor.getText(), c.typed);
            EXPECT_EQ (add.rolesBox.getRoles(), juce::StringArray ("Mixing Engineer"));
            EXPECT_EQ (entries (state(), credit), before); // nothing saved
            // The first letter picks the file name, "part" for "eng" and "name" for "Kazoo
            // Wrangler", so that the second picture does not replace the first.
            saveShot (*editor, juce::String ("add-studio-roles-unknown-role-") + (c.typed[0] == 'e' ? "part" : "name"));

            // Cleared, next goes on with the picked roles.
            type (add.rolesBox.roleEditor, {});
            click (add.nextButton);
            EXPECT_EQ (entries (state(), credit), "Blackbird: Mixing=Mixing Engineer");
        }
        else
        {
            EXPECT_TRUE (zarn::test::screens::bubbles (add).isEmpty());
            EXPECT_EQ (entries (state(), credit), c.saved);
        }

        // Both branches end here: a refused text, once cleared, no longer blocks the page.
        EXPECT_EQ (currentScreen(), "RoleStudioDisplayComponent");
    }
}

namespace
{
// A session reads, for example, "Session0:Blackbird 2:00 PM-5:00 PM", with the number in the
// node's type giving its position in the list.
juce::String sessionsIn (const juce::ValueTree& list)
{
    juce::StringArray texts;

    for (const auto& session : list)
        texts.add (session.getType().toString() + ":" + session["sessionStudio"].toString() + " "
                   + session["sessionStartTime"].toString() + "-" + session["sessionEndTime"].toString());

    return texts.joinIntoString (" ");
}

// Both texts must be items of the popup's boxes, the times being one item such as "10:00 AM - 1:00
// PM" that fills both the start and the end. The popup being hidden at the end is the sign that
// the row was added.
void addSessionRow (CreditSessionComponent& page, const juce::String& studio, const juce::String& times)
{
    click (page.addSessionButton);
    auto& popup = page.sessionPopup;
    EXPECT_TRUE (popup.isVisible());
    choose (popup.studioBox, studio);
    choose (popup.timeBox, times);
    runPostedMessages();
    click (popup.addTimeButton);
    EXPECT_FALSE (popup.isVisible());
}
} // namespace

// Two pages, the credit's and the song's, edit the same list of sessions. The test checks that
// neither one writes stale rows over what the other has saved.
TEST_F (CreditStudioScreensTest, TheCreditsUnionSessionsFollowTheListAndDecideNextFromEveryRow)
{
    auto credit = addCredit ("Ada Lane");
    addStudio (state(), "Blackbird", "United States of America");
    addStudio (state(), "alpha Room", "Canada");
    auto list = state().getChildWithName (StateIds::EditSongInfoGroup).getChildWithName (StateIds::SessionComponent);
    // Fatal on purpose: with an invalid tree, the later comparisons of the list would say nothing
    // about the pages.
    ASSERT_TRUE (list.isValid());
    openEditor();
    auto& page = this->page<CreditSessionComponent> ("CreditSessionComponent");
    auto& songPage = this->page<SessionComponent> ("SessionComponent");
    show ("CreditSessionComponent");
    runPostedMessages();

    // No songwriter role: DONE in next's place.
    EXPECT_TRUE (page.doneButton.isVisible());
    EXPECT_FALSE (page.nextButton.isVisible());
    EXPECT_TRUE (page.doneButton.isEnabled());
    // The order ignores case: by character code "B" (66) would come before "a" (97), and
    // "Blackbird" would be first.
    EXPECT_EQ (itemTexts (page.sessionPopup.studioBox), juce::StringArray ({ "alpha Room", "Blackbird" }));

    // A row of "Other" keeps DONE disabled whatever is added after it.
    addSessionRow (page, "Blackbird", "Other - Other");
    EXPECT_FALSE (page.doneButton.isEnabled());
    // This row is complete in itself, so a page that judged by the latest row alone would enable
    // DONE here.
    addSessionRow (page, "alpha Room", "10:00 AM - 1:00 PM");
    runPostedMessages();
    EXPECT_FALSE (page.doneButton.isEnabled());
    saveShot (*editor, "credit-union-sessions");
    // Replaces both "Other" times of the first row, in the table itself and not through the popup,
    // which leaves no row holding DONE back.
    page.sessionsTable.getRow (0)->startBox.setText ("2:00 PM", juce::sendNotificationSync);
    page.sessionsTable.getRow (0)->endBox.setText ("5:00 PM", juce::sendNotificationSync);
    runPostedMessages();
    EXPECT_TRUE (page.doneButton.isEnabled());

    // DONE saves the rows and finishes the credit.
    BecameTrue finished (credit, isReadyToLoad);
    click (page.doneButton);
    EXPECT_EQ (finished.count, 1);
    EXPECT_EQ (currentScreen(), "CreditScreenComponent");
    EXPECT_EQ (sessionsIn (list), "Session0:Blackbird 2:00 PM-5:00 PM Session1:alpha Room 10:00 AM-1:00 PM");

    // The song's sessions page saves meanwhile; showing this page again shows that list, and
    // next without an edit writes nothing over it.
    show ("SessionComponent");
    songPage.sessionsTable.clearRows();
    // Replaces the two saved sessions with one, so the credit's page, which last held two rows, is
    // now out of date.
    songPage.sessionsTable.addRow ("Blackbird", "10:00 AM", "1:00 PM");
    songPage.sessionsTable.saveIfEdited (nullptr);
    EXPECT_EQ (sessionsIn (list), "Session0:Blackbird 10:00 AM-1:00 PM");

    // The upper-case spelling still counts as a songwriter role, which is what swaps DONE for next
    // and sets the songwriter page as the following screen.
    addEntry (credit, "", { { "NONE", { "SONGWRITER" } } });
    credit.getChildWithName (RolesComponent).getChild (0).setProperty (studioRolesIsReadyToLoad, true, nullptr);
    show ("CreditSessionComponent");
    runPostedMessages();
    EXPECT_EQ (page.sessionsTable.getNumRows(), 1);
    EXPECT_TRUE (page.nextButton.isVisible());
    EXPECT_FALSE (page.doneButton.isVisible());
    EXPECT_EQ (page.nextScreenName, "SongwriterComponent");

    // A copy is taken because list itself would reflect any rewrite; the comparison covers the
    // properties and children of the sessions.
    const auto before = list.createCopy();
    click (page.nextButton);
    EXPECT_EQ (currentScreen(), "SongwriterComponent");
    EXPECT_TRUE (list.isEquivalentTo (before));

    // Back drops rows added since the last save.
    show ("CreditSessionComponent");
    addSessionRow (page, "Blackbird", "2:00 PM - 5:00 PM");
    EXPECT_EQ (page.sessionsTable.getNumRows(), 2);
    click (page.cancelButton);
    EXPECT_EQ (currentScreen(), "UnionInfoComponent");
    EXPECT_EQ (page.sessionsTable.getNumRows(), 1);
    EXPECT_EQ (sessionsIn (list), "Session0:Blackbird 10:00 AM-1:00 PM");
}

// The sessions belong to the song and not to the credit, yet a save made while a credit is being
// modified has to be taken back together with the credit's own changes.
TEST_F (CreditStudioScreensTest, SessionsSavedWhileACreditIsModifiedGoBackWhenItIsAbandoned)
{
    auto credit = addCredit ("Ada Lane");
    addEntry (credit, "", { { "NONE", { "Composer" } } });
    addStudio (state(), "Blackbird", "United States of America");
    auto list = songInfo().getChildWithName (StateIds::SessionComponent);
    juce::ValueTree stored ("Session0");
    stored.setProperty ("sessionStudio", "Blackbird", nullptr);
    stored.setProperty ("sessionStartTime", "10:00 AM", nullptr);
    stored.setProperty ("sessionEndTime", "1:00 PM", nullptr);
    list.appendChild (stored, nullptr);
    const auto before = list.createCopy();
    openEditor();

    // Modifying begins before the row is added, so the save made by next falls within what
    // abandoning takes back. The same two undo managers are passed to both calls.
    CreditEditing::beginModifying (state(), credit[creditUUID].toString(), processor.getCreditUndoManager(),
                                   processor.getPageUndoManager());
    show ("CreditSessionComponent");
    auto& page = this->page<CreditSessionComponent> ("CreditSessionComponent");
    addSessionRow (page, "Blackbird", "2:00 PM - 5:00 PM");
    click (page.nextButton);
    // The "Composer" role leads on to the songwriter page too, as the songwriter role does in the
    // test before.
    EXPECT_EQ (currentScreen(), "SongwriterComponent");
    // The stored session and the new one: next has already written to the song's list, so
    // abandoning has a real change to undo.
    EXPECT_EQ (list.getNumChildren(), 2);

    CreditEditing::abandonCurrentCredit (state(), processor.getCreditUndoManager(), processor.getPageUndoManager());
    EXPECT_TRUE (list.isEquivalentTo (before));
}
