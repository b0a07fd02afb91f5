// The equipment page: rows follow the document's equipment list; adding, removing, typing and
// showing another file.

#include "zarn_EditorTestSupport.h"

namespace zarn::test
{
namespace
{
// Reads the names from the document side. An item without a name property gives the same empty
// text as one whose name is empty.
juce::StringArray namesIn (const juce::ValueTree& list)
{
    juce::StringArray names;

    for (const auto& item : list)
        names.add (item.getProperty (zarn::IDs::name).toString());

    return names;
}

// Reads the names from the fields on screen. Comparing this with namesIn shows whether the rows
// and the list still agree.
juce::StringArray rowTexts (EquipmentEditorContainer& page)
{
    juce::StringArray texts;

    for (int i = 0; i < page.getNumRows(); ++i)
        texts.add (page.getRow (i).getNameField().editor->getText());

    return texts;
}

juce::ValueTree listOf (const juce::StringArray& names)
{
    juce::ValueTree list (zarn::IDs::EQUIPMENT_LIST);

    for (auto& name : names)
    {
        auto item = zarn::Equipment::createTree();
        item.setProperty (zarn::IDs::name, name, nullptr);
        list.appendChild (item, nullptr);
    }

    return list;
}
} // namespace

// Page and header know each other only through the list they share: the header's button appends to
// the list and the page builds a row in response.
TEST (EquipmentPage, EmptyListAddsEmptyRowsFromTheHeader)
{
    auto list = listOf ({});
    EquipmentEditorContainer page (list);
    EquipmentEditorContainer::HeaderComponent header (list);
    page.setSize (800, 600);
    header.setSize (800, 75);

    EXPECT_EQ (page.getNumRows(), 0);
    EXPECT_EQ (page.getContentHeight(), 100);
    // The button keeps 20 pixels to the right edge (580 + 200 + 20 = 800) and is centred in the
    // height (20 + 35 + 20 = 75).
    EXPECT_EQ (header.getAddButton().getBounds(), juce::Rectangle<int> (580, 20, 200, 35));

    header.getAddButton().onClick();
    ASSERT_EQ (list.getNumChildren(), 1);
    // A new item carries exactly one property, an empty name, so the row has a stored value to
    // show from the start.
    EXPECT_EQ (list.getChild (0).getNumProperties(), 1);
    EXPECT_EQ (namesIn (list), juce::StringArray (""));
    ASSERT_EQ (page.getNumRows(), 1);
    EXPECT_EQ (page.getRow (0).getNameField().caption.getText(), "Equipment Name");
    EXPECT_EQ (rowTexts (page), juce::StringArray (""));
}

TEST (EquipmentPage, RowsAreLaidOutInListOrder)
{
    auto list = listOf ({ "Desk", "", "Reverb" });
    EquipmentEditorContainer page (list);
    page.setSize (800, page.getContentHeight());

    // Margins of 50 above and below, rows of 50 and gaps of 15 between them: 100 + 3 * 50 + 2 * 15
    // = 280. With no rows only the margins remain, which gives the 100 of the empty page.
    EXPECT_EQ (page.getContentHeight(), 280);
    EXPECT_EQ (rowTexts (page), juce::StringArray ("Desk", "", "Reverb")) << "an empty name stays a row";

    for (int i = 0; i < 3; ++i)
        EXPECT_EQ (page.getRow (i).getBounds(), juce::Rectangle<int> (50, 50 + 65 * i, 700, 50));

    auto& row = page.getRow (0);
    // The field ends at 12 + 625 = 637, where the remove button starts, and the button ends at
    // 688, 12 short of the row's width of 700.
    EXPECT_EQ (row.getNameField().getBounds(), juce::Rectangle<int> (12, 12, 625, 26));
    EXPECT_EQ (row.getRemoveButton().getBounds(), juce::Rectangle<int> (637, 12, 51, 26));
}

TEST (EquipmentPage, RemovingARowRemovesExactlyItsItem)
{
    auto list = listOf ({ "Desk", "Compressor", "Reverb" });
    EquipmentEditorContainer page (list);
    page.setSize (800, 400);

    auto& middle = page.getRow (1);
    // Taken before the removal, because the page drops the row together with its item; the
    // reference to the row is not used afterwards.
    const auto middleTree = middle.getItemTree();
    middle.removeItem();

    EXPECT_EQ (namesIn (list), juce::StringArray ("Desk", "Reverb"));
    EXPECT_EQ (rowTexts (page), juce::StringArray ("Desk", "Reverb"));
    // Two rows are left: 100 + 2 * 50 + 15 = 215.
    EXPECT_EQ (page.getContentHeight(), 215);

    // A row whose item has left the list already does nothing.
    EquipmentEditor stale (zarn::Equipment (middleTree, nullptr));
    // The handle keeps the removed item alive without a parent. Removing it again must not fall
    // back to some other item of the list.
    stale.removeItem();
    EXPECT_EQ (namesIn (list), juce::StringArray ("Desk", "Reverb"));
}

TEST_F (EditorFixture, EquipmentTypingMarksTheDocumentAndFollowsTheShownFile)
{
    auto& page = editor->getContent().getEquipmentEditor();
    auto& header = editor->getContent().getEquipmentHeader();

    zarn::Rin withGear;
    withGear.recording.artist_name = "A";
    withGear.recording.title = "Gear";
    for (auto* name : { "Tape", "Console" })
    {
        auto item = zarn::Equipment::createTree();
        item.setProperty (zarn::IDs::name, name, nullptr);
        withGear.equipmentList.tree.appendChild (item, nullptr);
    }
    const auto gearFile = folder.getChildFile ("gear.rin");
    ASSERT_TRUE (zarn::saveRinFile (withGear, gearFile));
    const auto plainFile = writeSong (folder.getChildFile ("plain.rin"), "B", "Plain");

    open (gearFile);
    EXPECT_EQ (rowTexts (page), juce::StringArray ("Tape", "Console"));
    EXPECT_FALSE (modified());

    // TextEditor posts its change message instead of sending it at once, so the document has the
    // new name only after the posted messages have run.
    page.getRow (1).getNameField().editor->setText ("Desk", true);
    runPostedMessages();
    EXPECT_EQ (namesIn (shown().equipmentList.tree), juce::StringArray ("Tape", "Desk"));
    EXPECT_TRUE (modified());

    header.addEquipment();
    EXPECT_EQ (page.getNumRows(), 3);

    // The typed name and the added row are unsaved, so opening another file asks first. The answer
    // must be queued beforehand, since a question without one fails the test and counts as Escape.
    prompts.answers.push_back (answerDontSave);
    open (plainFile);
    EXPECT_EQ (page.getNumRows(), 0);

    // The plain file was not edited, so no answer is queued here and a question would fail the
    // test. Neither "Desk" nor the added empty row has survived.
    open (gearFile);
    EXPECT_EQ (rowTexts (page), juce::StringArray ("Tape", "Console")) << "the file's own list, in its order";
}
} // namespace zarn::test
