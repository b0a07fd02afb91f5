/*
 * Drives expanded participant editors and a profile header through their boxes, popovers, wizards
 * and key presses, then checks the document tree and what the fields show. The fixture holds one
 * document, a host component over it and the editors built so far. Data is tested in both
 * directions: a test writes a property on its participant handle and reads the field, or works the
 * field and reads the property. That works because the handle and the editor refer to the same
 * tree. Calls to runPostedMessages deliver queued messages between an action and its check, and
 * the tests that send key presses first put the host on the desktop, because keys enter through
 * its window peer.
 */
#include "zarn_ParticipantTestSupport.h"

using namespace zarn::test;

namespace
{
/** An expanded editor of a participant, hosted where its popovers can open and its created
    studios and publishers are linked. */
struct ExpandedEditorFixture : public ::testing::Test
{
    // Builds an editor for the participant, shows it in the host and lays it out 1200 wide at its
    // own content height. The fixture owns the editor, so the returned reference stays good until
    // the test ends, also when edit is called again: the array stores pointers, and growing it
    // does not move the editors.
    ExpandedParticipantEditor& edit (const zarn::Participant& participant)
    {
        editors.add (std::make_unique<ExpandedParticipantEditor> (participant, &items, nullptr));
        auto& editor = *editors.getLast();
        host.content.addAndMakeVisible (editor);
        // The height is read once, here. Rows added later change getContentHeight but do not
        // resize the editor through this call.
        editor.setBounds (0, 0, 1200, editor.getContentHeight());
        return editor;
    }

    // The order of these members matters. The items and the host are built from the document, so
    // it comes first, and members are destroyed in reverse, so the editors go while the host, the
    // items and the document they use still exist.
    zarn::Rin document;
    zarn::RoleReferenceItemManager items { document.participantList };
    ParticipantHost host { document };
    juce::OwnedArray<ExpandedParticipantEditor> editors;
};

} // namespace

// Reads the height after each change to the tree, without pumping messages in between, so
// getContentHeight has to follow the rows at once. The numbers come from two columns that grow at
// different rates, and the larger one is returned.
TEST_F (ExpandedEditorFixture, ContentHeightFollowsTheRoleAndPublisherRows)
{
    // The taller column decides: the right one (roles, dates, address, Notes) until the
    // publishers' rows make the left one taller.
    auto participant = addParticipant (document, "1", "Ann", { { "Voice", "Vocals" } });
    addPublisherRef (participant, "", "", "");
    auto& editor = edit (participant);
    EXPECT_EQ (editor.getContentHeight(), 780);

    // Two blank roles lengthen the right column by 78 each: 780 + 2 * 78 = 936.
    participant.roleList.tree.appendChild (zarn::Role().tree, nullptr);
    participant.roleList.tree.appendChild (zarn::Role().tree, nullptr);
    EXPECT_EQ (editor.getContentHeight(), 936);

    // The higher index goes first. Removing child 1 first would move the last role down to index
    // 1, and index 2 would no longer name it.
    participant.roleList.tree.removeChild (2, nullptr);
    participant.roleList.tree.removeChild (1, nullptr);

    // With the reference added at the start this makes four publisher rows. A row adds 39 to the
    // left column, so three rows would give 745, still under the right column's 780, while the
    // fourth gives 784 and takes over.
    for (int i = 0; i < 3; ++i)
        addPublisherRef (participant, "", "", "");

    EXPECT_EQ (editor.getContentHeight(), 784);

    // From here the left column decides, so one more row shows in full: 784 + 39 = 823.
    addPublisherRef (participant, "", "", "");
    EXPECT_EQ (editor.getContentHeight(), 823);
}

// Covers a participant that is already a studio when its editor is built. Building must disable
// fields without clearing them, since merely opening a document would otherwise change it. The
// clearing belongs to the moment a person is turned into a studio, which the next test covers.
TEST_F (ExpandedEditorFixture, BuildingAnOrganisationsEditorDisablesItsPersonalFieldsButKeepsTheirValues)
{
    // The studio role is the second one, behind a blank role, so the editor has to look past the
    // first role to recognise an organisation.
    auto studio = addParticipant (document, "1", "Big Room", { { "", "" }, { "Studio", firstSessionType().toRawUTF8() } });
    studio.legal_name = "Big Room Ltd";
    studio.isni = "0000000121032683";
    studio.is_credited = "Yes";
    addPublisherRef (studio, "3", "Pub", "50");
    // A deep copy. A plain copy of a ValueTree refers to the same data and would compare equal
    // whatever the editor wrote.
    const auto before = studio.tree.createCopy();

    auto& fields = edit (studio).getFields();
    // Lets anything the constructor queued run before the comparison, so that a late write to the
    // tree would be caught too.
    runPostedMessages();

    EXPECT_TRUE (studio.tree.isEquivalentTo (before));
    EXPECT_FALSE (fields.legalName.isEnabled());
    EXPECT_FALSE (fields.ipn.isEnabled());
    EXPECT_FALSE (fields.birthDate.isEnabled());
    EXPECT_FALSE (fields.isCredited.isEnabled());
    EXPECT_FALSE (fields.getPublisherList().isEnabled());
    // The ISNI stays open to editing, unlike the personal fields around it.
    EXPECT_TRUE (fields.isni.isEnabled());
    EXPECT_EQ (fields.legalName.editor->getText(), "Big Room Ltd");
}

// Changes the category under a live editor in both directions. Turning into a studio erases the
// personal values from the tree, and turning back enables the fields again but does not restore
// what was erased.
TEST_F (ExpandedEditorFixture, MakingAParticipantAStudioClearsItsPersonalFieldsAndLeavingItEnablesThemEmpty)
{
    auto person = addParticipant (document, "1", "Ann", { { "Voice", "Vocals" } });
    person.legal_name = "Ann Smith";
    person.other_aliases = "A,B";
    person.rights_organization = "ASCAP";
    person.ipn = "123";
    person.isni = "0000000121032683";
    person.birth_date = "1990-04-07";
    person.is_credited = "Yes";
    person.is_featured = "No";
    addPublisherRef (person, "3", "Pub", "50");
    addPublisherRef (person, "4", "Other", "50");

    auto& fields = edit (person).getFields();
    EXPECT_TRUE (fields.legalName.isEnabled());

    // getRoles hands out role objects that refer to the participant's tree, so assigning to a
    // property of a temporary one still changes the document, and the open editor reacts to it.
    person.getRoles()[0].category = "Studio";
    runPostedMessages();

    for (const auto* key : { "legal_name", "other_aliases", "rights_organization", "ipn", "birth_date", "is_credited", "is_featured" })
        EXPECT_EQ (person.tree.getProperty (key).toString(), "") << key;

    // The ISNI is kept, in line with its field staying enabled for an organisation.
    EXPECT_EQ (person.isni.get(), "0000000121032683");
    // The two references shrink to a single blank one rather than to none, so the list still has
    // one reference. The size is asserted because the next line indexes into it.
    ASSERT_EQ (person.publisherRefList.size(), 1);
    EXPECT_EQ (person.getPublisherRefs()[0].name.get(), "");
    EXPECT_FALSE (fields.legalName.isEnabled());
    EXPECT_FALSE (fields.getPublisherList().isEnabled());

    // No messages are pumped before the checks below, so the fields must be enabled during the
    // assignment itself.
    person.getRoles()[0].category = "Engineer";
    EXPECT_TRUE (fields.legalName.isEnabled());
    EXPECT_TRUE (fields.getPublisherList().isEnabled());
    EXPECT_EQ (person.legal_name.get(), "");
}

// The tree may hold a full number from elsewhere. The field shows its last four digits and leaves
// the stored value alone until the user edits it; an edit then replaces the whole value with the
// four digits typed.
TEST_F (ExpandedEditorFixture, SsnLastFourTakesFourDigitsAndNeverShowsOrWritesALongerNumber)
{
    auto participant = addParticipant (document, "1", "Ann");
    participant.ssn = "123456789";
    auto& field = *edit (participant).getFields().ssn;
    EXPECT_EQ (field.editor->getText(), "6789");
    // Asking for the text editor makes it. The checks that follow show that making it neither
    // reveals the longer number nor writes the short form back over it.
    auto& ssn = field.editor->getTextEditor();

    EXPECT_EQ (ssn.getText(), "6789");
    EXPECT_EQ (participant.ssn.get(), "123456789");

    // The field is emptied first, because a field already holding four digits has no room for the
    // insert.
    type (ssn, {});
    // Letters and the dash are dropped and the first four digits kept: 12ab-3456789 becomes 1234.
    // Typing keeps the leading digits, whereas a value set in the tree shows its trailing ones.
    ssn.insertTextAtCaret ("12ab-3456789");
    runPostedMessages();
    EXPECT_EQ (ssn.getText(), "1234");
    EXPECT_EQ (participant.ssn.get(), "1234");

    // Separators in a stored value do not count as digits: the last four of 555-44-3210 are 3210.
    participant.ssn = "555-44-3210";
    runPostedMessages();
    EXPECT_EQ (ssn.getText(), "3210");
}

namespace
{
/** The participant's own text fields, as a type-erased list: the component and its property. */
std::vector<std::pair<juce::Component*, const char*>> ownTextFields (ParticipantEditorFields& f)
{
    // The SSN field is held through a pointer, the others by value, hence the get() in the last
    // entry. A field missing from this list would escape the check for early editors and would
    // make the Tab check report that the focus went past the fields.
    return { { &f.creditedName, "name" }, { &f.legalName, "legal_name" }, { &f.otherAliases, "other_aliases" }, { &f.ipn, "ipn" }, { &f.isni, "isni" }, { &f.address1, "address1" }, { &f.address2, "address2" }, { &f.city, "city" }, { &f.state, "state" }, { &f.postCode, "post_code" }, { &f.rightsOrganization, "rights_organization" }, { &f.email, "email" }, { &f.phone, "phone" }, { &f.ipiCae, "ipi_cae" }, { &f.notes, "notes" }, { f.ssn.get(), "ssn" } };
}

// Counts recursively and includes the root itself, so it finds an editor at whatever depth a field
// nests it. Zero means that no editor has been made anywhere below the component.
int textEditorsIn (juce::Component& root)
{
    int count = dynamic_cast<juce::TextEditor*> (&root) != nullptr ? 1 : 0;

    for (auto* child : root.getChildren())
        count += textEditorsIn (*child);

    return count;
}
} // namespace

// A page of many participants builds an expanded editor for each: their text fields make their
// editors only when one is used, and show and write the participant's values all the same.
TEST_F (ExpandedEditorFixture, OwnTextFieldsMakeTheirEditorsOnlyWhenUsedAndFollowTheTreeEitherWay)
{
    auto participant = addParticipant (document, "1", "Ann", { { "Voice", "Vocals" } });
    participant.city = "Oslo";
    auto& fields = edit (participant).getFields();
    runPostedMessages();

    for (const auto& [field, key] : ownTextFields (fields))
        EXPECT_EQ (textEditorsIn (*field), 0) << key;

    EXPECT_EQ (fields.city.editor->getText(), "Oslo");

    // Changes made elsewhere (a look-up, an import, another view of the tree) show at once.
    participant.city = "Bergen";
    participant.email = "ann@example.com";
    EXPECT_EQ (fields.city.editor->getText(), "Bergen");
    EXPECT_EQ (fields.email.editor->getText(), "ann@example.com");

    // Put on the screen, a press makes the editor where the user pressed, and typing goes in.
    host.addToDesktop (0);
    host.setVisible (true);
    handleQueuedWindowEvents (host);
    auto* peer = host.getPeer();
    ASSERT_NE (peer, nullptr);

    auto& name = *fields.creditedName.editor;
    // The press lands near the right edge, beyond the short name, so the caret goes to the end of
    // the text and the letter typed next turns Ann into Anne.
    zarn::test::pressThroughWindow (name, { name.getWidth() - 5, name.getHeight() / 2 });

    ASSERT_TRUE (name.hasTextEditor());
    EXPECT_TRUE (name.getTextEditor().hasKeyboardFocus (false));
    peer->handleKeyPress (juce::KeyPress ('e', {}, 'e'));
    runPostedMessages();
    EXPECT_EQ (participant.name.get(), "Anne") << "each key reaches the tree";

    // Tab goes on to the next field in the order the editors had, which makes its editor.
    peer->handleKeyPress (juce::KeyPress (juce::KeyPress::tabKey));
    runPostedMessages();
    auto* focused = dynamic_cast<juce::TextEditor*> (juce::Component::getCurrentlyFocusedComponent());
    ASSERT_NE (focused, nullptr);
    // The list is kept in a variable because ownTextFields returns a new vector at each call.
    // Taking begin and end from separate calls would pair iterators of different vectors, and
    // owner would outlive its vector.
    const auto all = ownTextFields (fields);
    const auto owner = std::find_if (all.begin(), all.end(), [&] (const auto& field) { return field.first->isParentOf (focused); });
    ASSERT_NE (owner, all.end()) << "Tab went past the fields";
    // Had Tab left the focus in the name field, the search would still find an owner, so that case
    // is ruled out separately.
    EXPECT_STRNE (owner->second, "name");
    peer->handleKeyPress (juce::KeyPress ('7', {}, '7'));
    runPostedMessages();
    // Only the ending is compared, as the field that Tab reaches may already hold text.
    EXPECT_TRUE (participant.tree[owner->second].toString().endsWith ("7")) << owner->second;

    peer->handleKeyPress (juce::KeyPress (juce::KeyPress::tabKey, juce::ModifierKeys::shiftModifier, 0));
    runPostedMessages();
    EXPECT_TRUE (name.getTextEditor().hasKeyboardFocus (false));

    // The fields that were never used still hold no editor, and still follow the tree.
    participant.address2 = "Flat 2";
    EXPECT_EQ (textEditorsIn (fields.address2), 0);
    EXPECT_EQ (fields.address2.editor->getText(), "Flat 2");
    host.removeFromDesktop();
}

// The role rows' search boxes and the publisher rows' shares make their editors on first use
// too: a press or Tab gives a working editor, typing searches, and choices and shares reach the tree.
TEST_F (ExpandedEditorFixture, RoleAndShareBoxesMakeTheirEditorsOnlyWhenUsedAndWriteAsBefore)
{
    auto participant = addParticipant (document, "1", "Ann", { { "Voice", "Vocals" }, { "Engineer", "Recording Engineer" } });
    auto reference = addPublisherRef (participant, "", "", "10.00");
    auto nextReference = addPublisherRef (participant, "", "", "");
    auto& fields = edit (participant).getFields();
    runPostedMessages();

    auto& roles = fields.getRoleList();
    auto& publishers = fields.getPublisherList();
    ASSERT_EQ (roles.getNumRows(), 2);
    ASSERT_EQ (publishers.getNumRows(), 2);
    // The rows already show their texts at this point, so the zero counts are for boxes that are
    // laid out, not for empty lists.
    EXPECT_EQ (textEditorsIn (roles), 0);
    EXPECT_EQ (textEditorsIn (publishers), 0);

    auto& roleBox = roles.getRow (0)->getRoleBox();
    auto& share = publishers.getRow (0)->getSplitField();
    EXPECT_EQ (roleBox.getText(), zarn::SearchableRole::getRoleDisplayText ("Voice", "Vocals"));
    EXPECT_EQ (share.getText(), "10.00");

    // A share set elsewhere shows, still without an editor.
    reference.split = "12.50";
    runPostedMessages();
    EXPECT_EQ (share.getText(), "12.50");
    EXPECT_EQ (textEditorsIn (publishers), 0);

    host.addToDesktop (0);
    host.setVisible (true);
    handleQueuedWindowEvents (host);
    auto* peer = host.getPeer();
    ASSERT_NE (peer, nullptr);

    const auto press = [] (juce::Component& target) { zarn::test::pressThroughWindow (target, target.getLocalBounds().getCentre()); };
    // Messages are pumped after each key, so its effects on the list, the focus and the tree are
    // in place before the next one.
    const auto key = [&] (const juce::KeyPress& k) {
        peer->handleKeyPress (k);
        runPostedMessages();
    };
    const auto typeKeys = [&] (const juce::String& text) {
        // The character is passed twice: as the key code and as the text character, which is the
        // one a text editor inserts.
        for (auto c : text)
            key (juce::KeyPress ((int) c, {}, c));
    };

    // A press on the role box makes its editor with the focus; typing opens the list filtered.
    press (roleBox);
    ASSERT_TRUE (roleBox.hasEditor());
    EXPECT_TRUE (roleBox.getEditor().hasKeyboardFocus (false));
    EXPECT_FALSE (roles.getRow (1)->getRoleBox().hasEditor());
    roleBox.getEditor().selectAll();
    typeKeys ("Guitar");
    ASSERT_TRUE (roleBox.isPopupVisible());
    // A copy of the rows, still usable after the popup has closed. The choice made further down is
    // compared with its first entry.
    const auto offered = roleBox.getPopup().getRows();
    ASSERT_FALSE (offered.isEmpty());

    for (const auto& row : offered)
        EXPECT_TRUE (row.containsIgnoreCase ("Guitar")) << row;

    // Escape closes the list; arrows and Return choose, and the choice reaches the tree.
    key (juce::KeyPress (juce::KeyPress::escapeKey));
    EXPECT_FALSE (roleBox.isPopupVisible());
    // A space and a backspace leave the search text as it was, but they count as typing and so
    // reopen the list with the same matches. One Down then lands on the first row, and Return
    // takes it.
    typeKeys (" ");
    key (juce::KeyPress (juce::KeyPress::backspaceKey));
    ASSERT_TRUE (roleBox.isPopupVisible());
    key (juce::KeyPress (juce::KeyPress::downKey));
    key (juce::KeyPress (juce::KeyPress::returnKey));
    EXPECT_FALSE (roleBox.isPopupVisible());
    EXPECT_TRUE (roleBox.isItemChosen());
    EXPECT_EQ (roleBox.getText(), offered[0]);
    // The displayed text is turned back into a category and a detail by the same class that
    // formats it, so the test holds whichever guitar role comes first.
    zarn::SearchableRole chosen;
    chosen.setFromText (offered[0]);
    EXPECT_EQ (roleBox.getRole().category.get(), chosen.role.category);
    EXPECT_EQ (roleBox.getRole().detail.get(), chosen.role.displayName);
    ASSERT_EQ (publishers.getNumRows(), 2) << "a person's role keeps the publishers";

    // A press on a share makes its editor; a typed share is written at each allowed key and
    // completed when left. Tab reaches the next row's share, which makes its editor, and
    // Shift+Tab as many times comes back.
    auto& nextShare = publishers.getRow (1)->getSplitField();
    press (share);
    ASSERT_TRUE (share.hasEditor());
    EXPECT_TRUE (share.getEditor().hasKeyboardFocus (false));
    // With everything selected, the 2 replaces 12.50, the x is refused and the 5 is appended,
    // which gives 25.
    share.getEditor().selectAll();
    typeKeys ("2x5");
    EXPECT_EQ (reference.split.get(), "25") << "each allowed key reaches the tree";

    int tabs = 0;

    // Other controls may take the focus between the two shares, so the steps are counted, not
    // assumed. The limit of six keeps a broken focus order from looping for ever; the assertion
    // after the loop then fails.
    while (! nextShare.hasEditor() && tabs < 6)
    {
        key (juce::KeyPress (juce::KeyPress::tabKey));
        ++tabs;
    }

    ASSERT_TRUE (nextShare.hasEditor());
    EXPECT_TRUE (nextShare.getEditor().hasKeyboardFocus (false));
    // Leaving the field completes 25 to two decimals.
    EXPECT_EQ (reference.split.get(), "25.00");
    // An out-of-range share is still written while it is typed. It is marked afterwards, not
    // refused.
    typeKeys ("300");
    EXPECT_EQ (nextReference.split.get(), "300");

    // The same number of steps backwards must end on the first share, so the backward order
    // mirrors the forward one. It also takes the focus off the second share, which brings out its
    // outline.
    for (int i = 0; i < tabs; ++i)
        key (juce::KeyPress (juce::KeyPress::tabKey, juce::ModifierKeys::shiftModifier, 0));

    EXPECT_TRUE (share.getEditor().hasKeyboardFocus (false));

    // A share out of range is outlined in red once left, as before.
    EXPECT_EQ (nextShare.getEditor().findColour (juce::TextEditor::outlineColourId), zarn::Palette::errorRed);
    EXPECT_NE (share.getEditor().findColour (juce::TextEditor::outlineColourId), zarn::Palette::errorRed);

    // The second role row was never used: it still holds no editor.
    EXPECT_EQ (textEditorsIn (*roles.getRow (1)), 0);
    host.removeFromDesktop();
}

// Both rows start with a blank name, so the new publisher can reach the right reference only
// through the row that asked, not by matching names.
TEST_F (ExpandedEditorFixture, CreateNewPublisherReplacesTheAskingRowsReferenceAndKeepsItsSplit)
{
    auto writer = addParticipant (document, "1", "Ann", { { "Contributor", "Songwriter" } });
    auto first = addPublisherRef (writer, "", "", "30.00");
    auto second = addPublisherRef (writer, "", "", "70.00");
    auto& editor = edit (writer);

    auto& firstRow = *editor.getFields().getPublisherList().getRow (0);
    choose (firstRow.getPublisherBox(), "Create New Publisher");
    auto* wizard = editor.getNewPublisherWizard();
    ASSERT_NE (wizard, nullptr);
    // The wizard is a child of the host, not of the editor, which is why the fixture's host is
    // needed for popovers.
    EXPECT_EQ (wizard->getParentComponent(), &host);

    type (wizard->getNameEditor(), "Pub Co");
    // Return accepts the name and closes the wizard, so the pointer must not be used after this
    // call.
    wizard->getNameEditor().onReturnKey();

    EXPECT_EQ (editor.getNewPublisherWizard(), nullptr);
    ASSERT_EQ (document.participantList.size(), 2);
    EXPECT_EQ (document.getParticipants()[1].name.get(), "Pub Co");
    EXPECT_EQ (first.name.get(), "Pub Co");
    // The new publisher is the second participant in the document, and references count from one.
    // Name and index are filled in while the split of 30.00 stays.
    EXPECT_EQ (first.order_index.get(), "2");
    EXPECT_EQ (first.split.get(), "30.00");
    EXPECT_EQ (second.name.get(), "");
    EXPECT_EQ (second.split.get(), "70.00");
    EXPECT_EQ (writer.publisherRefList.size(), 2);
    runPostedMessages();
}

TEST_F (ExpandedEditorFixture, CreateNewStudioLinksTheAskingRoleToTheNewStudio)
{
    auto engineer = addParticipant (document, "1", "Eve", { { "Engineer", "Mixing Engineer" }, { "Engineer", "Recording Engineer" } });
    // An id on the reference beforehand shows whether linking updates the existing reference or
    // swaps it for a new one.
    engineer.getRoles()[0].studioRef.id = 7;
    auto& editor = edit (engineer);

    // Two roles ask in turn. The second request replaces the first, so one wizard is left open and
    // it must serve role 0, the last to ask.
    choose (editor.getFields().getRoleList().getRow (1)->getStudioBox(), "Create New Studio");
    choose (editor.getFields().getRoleList().getRow (0)->getStudioBox(), "Create New Studio");
    auto* wizard = editor.getNewStudioWizard();
    ASSERT_NE (wizard, nullptr);
    int openWizards = 0;

    // Counts the host's children directly, because the editor's getter returns one wizard and
    // would not reveal a second left behind.
    for (auto* child : host.getChildren())
        openWizards += dynamic_cast<NewStudioWizard*> (child) != nullptr ? 1 : 0;

    EXPECT_EQ (openWizards, 1);

    type (wizard->getNameEditor(), "Big Room");
    choose (wizard->getSessionTypeBox(), firstSessionType());
    wizard->getNameEditor().onReturnKey();

    ASSERT_EQ (document.participantList.size(), 2);
    const auto roles = engineer.getRoles();
    EXPECT_EQ (roles[0].studioRef.name.get(), "Big Room");
    EXPECT_EQ (roles[0].studioRef.order_index.get(), "2");
    EXPECT_EQ (roles[0].studioRef.role.get(), firstSessionType());
    // The id of 7 survives: linking sets the name, the index and the session type and leaves the
    // rest of the reference in place.
    EXPECT_EQ (roles[0].studioRef.id.get(), 7);
    EXPECT_EQ (roles[1].studioRef.name.get(), "");
    EXPECT_EQ (roles[1].detail.get(), "Recording Engineer");
    EXPECT_EQ (editor.getFields().getRoleList().getNumRows(), 2);
    // Runs what is still queued while the editor and the document exist, before the fixture is
    // taken down.
    runPostedMessages();
}

TEST_F (ExpandedEditorFixture, TheBadgeTellsOfACloudLinkOrAnInvitation)
{
    auto linked = addParticipant (document, "1", "Ann");
    linked.linked_to_cloud_profile = true;
    auto& linkedEditor = edit (linked);
    ASSERT_NE (linkedEditor.getBadge(), nullptr);
    EXPECT_EQ (linkedEditor.getBadge()->getMainLabel().getText(), "Linked to cloud profile.");
    EXPECT_EQ (linkedEditor.getBadge()->getSecondLabel(), nullptr);
    // The badge is placed from the editor's size; 1200 is the width that edit gives it.
    EXPECT_EQ (linkedEditor.getBadge()->getBounds(), ParticipantBadgeManager::badgeBounds (1200, linkedEditor.getHeight()));

    auto other = addParticipant (document, "2", "Bo");
    auto& editor = edit (other);
    // The flag is set after the editor was built and no badge appears: the link is looked at when
    // building, not followed afterwards.
    other.linked_to_cloud_profile = true;
    EXPECT_EQ (editor.getBadge(), nullptr);

    editor.showBadge (ParticipantBadgeManager::invitationSent);
    ASSERT_NE (editor.getBadge()->getSecondLabel(), nullptr);
    EXPECT_EQ (editor.getBadge()->getSecondLabel()->getText(), "Enter Manually.");

    // Showing another badge replaces the current one, so the labels are fetched anew and not kept
    // from before.
    editor.showBadge (ParticipantBadgeManager::invitationNotSent);
    EXPECT_EQ (editor.getBadge()->getMainLabel().getText(), "No profile found, invite could not be sent.");
    EXPECT_EQ (editor.getBadge()->getSecondLabel()->getText(), "Enter manually.");
}

TEST_F (ExpandedEditorFixture, EditorsShareTheirThemesAndFixedChoicesInsteadOfCopyingThem)
{
    // A page holds one expanded editor a participant: what every editor shows alike is held once.
    auto& first = edit (addParticipant (document, "1", "Ann", { { "Voice", "Vocals" }, { "Engineer", "Recording Engineer" } }));
    auto& second = edit (addParticipant (document, "2", "Bo", { { "Voice", "Vocals" }, { "Engineer", "Recording Engineer" } }));

    auto& a = first.getFields();
    auto& b = second.getFields();
    ASSERT_EQ (a.getRoleList().getNumRows(), 2);
    ASSERT_EQ (b.getRoleList().getNumRows(), 2);

    const auto& roleItems = a.getRoleList().getRow (0)->getRoleBox().getItems();
    EXPECT_FALSE (roleItems.isEmpty());

    for (auto* fields : { &a, &b })
    {
        for (int i = 0; i < fields->getRoleList().getNumRows(); ++i)
        {
            auto* row = fields->getRoleList().getRow (i);
            // Addresses are compared, not contents. Equal copies would pass a comparison by value
            // and still cost memory in each row.
            EXPECT_EQ (&row->getRoleBox().getItems(), &roleItems);
            EXPECT_EQ (&row->getLookAndFeel(), &a.getRoleList().getRow (0)->getLookAndFeel());
        }

        EXPECT_EQ (&fields->isCredited.component.getLookAndFeel(), &a.featuredArtist.component.getLookAndFeel());
    }

    EXPECT_EQ (&first.getProfileHeader().getLookAndFeel(), &second.getProfileHeader().getLookAndFeel());

    // The lists join a box only once it is used: laid out, an editor holds none.
    for (auto* fields : { &a, &b })
    {
        std::vector<zarn::ComboBox*> boxes { &fields->country.component, &fields->countryOfParticipation.component };

        for (auto* date : { &fields->birthDate, &fields->participationDate })
            boxes.insert (boxes.end(), { &date->getYearBox(), &date->getMonthBox(), &date->getDayBox() });

        for (int i = 0; i < fields->getRoleList().getNumRows(); ++i)
            boxes.push_back (&fields->getRoleList().getRow (i)->getStudioBox());

        for (int i = 0; i < fields->getPublisherList().getNumRows(); ++i)
            boxes.push_back (&fields->getPublisherList().getRow (i)->getPublisherBox());

        for (auto* box : boxes)
        {
            // Deferred items without real ones means the box knows its shared list but has not
            // copied it in. The placeholder text names the box in a failure.
            EXPECT_NE (box->getDeferredItems(), nullptr) << box->getTextWhenNothingSelected();
            EXPECT_EQ (box->getNumItems(), 0) << box->getTextWhenNothingSelected();
        }
    }

    // Nor does a role row hold its search box's drop-down list before it first shows.
    for (auto* fields : { &a, &b })
        for (int i = 0; i < fields->getRoleList().getNumRows(); ++i)
            EXPECT_FALSE (fields->getRoleList().getRow (i)->getRoleBox().hasPopup()) << i;

    // The year texts are one set of strings, not a set a box.
    auto& years = withItems (a.birthDate.getYearBox());
    ASSERT_GT (years.getNumItems(), 2);

    for (auto* other : { &b.birthDate.getYearBox(), &a.participationDate.getYearBox() })
    {
        ASSERT_EQ (withItems (*other).getNumItems(), years.getNumItems());
        // Copies of a juce::String share one character buffer, so equal addresses prove the same
        // string, where equal text would not.
        EXPECT_EQ (other->getItemText (2).getCharPointer().getAddress(), years.getItemText (2).getCharPointer().getAddress());
    }
}

// Needs no document or host, so it stands outside the fixture. A search box yields just a name;
// the header has to find the saved profile for it, report that profile, show its name and then
// drop the search box.
TEST (ParticipantProfileHeader, ChoosingASearchedNameSelectsThatSavedProfile)
{
    // Declared first so that it is destroyed last, after the profile manager and the header that
    // rely on its files.
    TemporaryFolder folder;
    zarn::LocalProfileManager profiles (folder.getChildFile ("profiles.ovd"), folder.getChildFile ("legacy.ovd"));

    for (const auto* name : { "Ann", "Bo" })
        profiles.saveProfile (zarn::LocalProfile::createFromParticipant (name, zarn::Participant (true)), false, false, nullptr);

    ParticipantProfileHeader header (&profiles);
    header.setSize (1200, 40);
    juce::String picked;
    header.getProfileBox().onProfileSelected = [&] (const zarn::LocalProfile& profile) { picked = profile.profile_name.get(); };

    header.openProfileSearch();
    ASSERT_NE (header.getSearchBox(), nullptr);
    EXPECT_EQ (header.getSearchBox()->getItems().size(), 2);

    // Calls the box's callback directly, as a choice from its list would. The check that the box
    // is gone comes after the queued messages have run.
    header.getSearchBox()->onStringSelected ("Bo");
    runPostedMessages();

    EXPECT_EQ (picked, "Bo");
    EXPECT_EQ (header.getProfileBox().getText(), "Bo");
    EXPECT_EQ (header.getSearchBox(), nullptr);
}
