/*
 * Tests the fields for identifier codes as a whole: a filter puts in the separators while text is
 * inserted, and a validator colours the outline when the field is left. Malformed codes are put in
 * with setText, which does not go through the filter. The last test instead follows the help
 * button out to the program that opens web pages, so it changes the process's PATH and the base
 * address and puts both back.
 */
#include "zarn_WidgetTestSupport.h"

namespace zarn::test
{
namespace
{
// Calls focusLost directly, so the field needs no window or real focus, then runs the messages so
// that the verdict is in before the caller reads the outline.
template <typename Field>
void leave (Field& field)
{
    field.getEditor().focusLost (juce::Component::focusChangedDirectly);
    runPostedMessages();
}
} // namespace

TEST_F (LightThemeTest, IdentifierFieldsJudgeTheirCodeWhenLeft)
{
    IsrcField field ("ISRC", 200);
    auto& editor = field.getEditor();
    const auto normal = editor.getRememberedOutlineColour();
    const auto outline = [&] { return editor.findColour (juce::TextEditor::outlineColourId); };

    editor.insertTextAtCaret ("USRC17607839");
    EXPECT_EQ (editor.getText(), "US-RC1-76-07839");
    leave (field);
    EXPECT_EQ (outline(), normal);

    // The final X stands where a digit belongs.
    editor.setText ("US-RC1-76-0783X", false);
    leave (field);
    EXPECT_EQ (outline(), juce::Colour (0xffff0000));

    // Emptied and left: the last verdict stays until a valid code is entered and left.
    editor.setText ({}, false);
    leave (field);
    EXPECT_EQ (outline(), juce::Colour (0xffff0000));

    editor.insertTextAtCaret ("GBAYE0601498");
    leave (field);
    EXPECT_EQ (outline(), normal);
}

TEST_F (LightThemeTest, EachIdentifierFieldUsesItsOwnFilterAndValidator)
{
    IswcField iswc ("ISWC", 150);
    iswc.getEditor().insertTextAtCaret ("T0345246801");
    EXPECT_EQ (iswc.getEditor().getText(), "T-034.524.680-1");
    leave (iswc);
    EXPECT_EQ (iswc.getEditor().findColour (juce::TextEditor::outlineColourId), iswc.getEditor().getRememberedOutlineColour());

    // Only the check digit differs. Weighting the nine digits by 1 to 9 gives 178, plus 1 for the
    // T is 179, and 1 brings that to a multiple of 10; 2 does not.
    iswc.getEditor().setText ("T-034.524.680-2", false);
    leave (iswc);
    EXPECT_EQ (iswc.getEditor().findColour (juce::TextEditor::outlineColourId), juce::Colour (0xffff0000));

    GridField grid ("GRid", 150);
    grid.getEditor().insertTextAtCaret ("A12425G123456789ZZ");
    EXPECT_EQ (grid.getEditor().getText(), "A1-2425G-123456789Z-Z");
    EXPECT_EQ (grid.getEditor().getFilter().formatText ("A12425G123456789ZZ"), "A1-2425G-123456789Z-Z");
}

TEST_F (LightThemeTest, HelpButtonOpensTheGetCodesPage)
{
    TemporaryFolder folder;
    const auto record = folder.getChildFile ("opened.txt");
    // Stands in for the system's opener and writes each argument on a line of its own. No
    // byte-order mark and plain "\n" endings are asked for, as either would spoil the "#!" line.
    folder.getChildFile ("xdg-open").replaceWithText ("#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + record.getFullPathName() + "'\n", false, false, "\n");
    folder.getChildFile ("xdg-open").setExecutePermission (true);

    const auto oldPath = juce::SystemStats::getEnvironmentVariable ("PATH", {});
    ::setenv ("PATH", (folder.getFolder().getFullPathName() + ":" + oldPath).toRawUTF8(), 1);

    const auto oldBase = getWebsiteBaseUrl();
    // Set only while the field is constructed, so the later click must use the address the field
    // took then.
    setWebsiteBaseUrl ("https://example.org/");
    IsrcField field ("ISRC", 200);
    setWebsiteBaseUrl (oldBase);

    field.getHelpButton().triggerClick();
    // The script runs as a separate process; its newline comes last, so waiting for it avoids
    // reading a partly written address.
    EXPECT_TRUE (pumpMessagesUntil ([&] { return record.loadFileAsString().contains ("\n"); }));
    EXPECT_EQ (record.loadFileAsString().trim(), "https://example.org/get-codes");

    ::setenv ("PATH", oldPath.toRawUTF8(), 1);
}
} // namespace zarn::test
