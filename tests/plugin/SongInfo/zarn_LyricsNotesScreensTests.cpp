/*
 * Drives the lyrics page and the notes page through an open editor and compares what they show
 * with the state tree. Typing stays in the page until its save button stores it; leaving by close
 * or back drops it, while closing the whole editor stores it. Lyrics belong to the song, notes to
 * the credit named by currentCreditUUID, so a credit has to be made current before its notes are
 * opened. After reopenEditor() the tests fetch the pages again instead of using a reference taken
 * earlier.
 */
#include "zarn_SongScreensTestSupport.h"

#include "Credits/Model/zarn_CreditIds.h"
#include "Credits/Model/zarn_CreditTree.h"

namespace
{
using namespace zarn::test;

struct LyricsNotesTest : public SongScreensTest
{
    LyricsComponent& lyrics() { return screen<LyricsComponent> ("LyricsComponent"); }
    NotesComponent& notes() { return screen<NotesComponent> ("NotesComponent"); }
    juce::ValueTree lyricsGroup() { return state().getChildWithName (StateIds::LyricsGroup); }

    // A ValueTree is a handle to shared data, so the returned credit shows what the page writes to
    // it later.
    juce::ValueTree namedCredit (const juce::String& name, const juce::String& notesText)
    {
        auto credit = CreditTree::addCredit (state());
        credit.getChildWithName (CreditIds::RolesComponent).setProperty (CreditIds::nameToAppear, name, nullptr);
        credit.setProperty (CreditIds::notes, notesText, nullptr);
        return credit;
    }

    /** Opens the notes of the credit as the credit list's row does. */
    void openNotes (const juce::ValueTree& credit)
    {
        // Every page is hidden first, the credit screen too. If that screen is visible afterwards,
        // it was brought back in answer to the steps below.
        for (auto* child : editor->getChildren())
            child->setVisible (false);

        notes().setVisible (true);
        state().setProperty (StateIds::currentComponent, "NotesComponent", nullptr);
        // Messages are run after this so that a posted reload is finished before a test looks at
        // the page.
        credits().setProperty (StateIds::currentCreditUUID, credit[CreditIds::creditUUID], nullptr);
        runPostedMessages();
    }
};

TEST_F (LyricsNotesTest, LyricsAreSavedByTheirButtonDroppedByCloseAndKeptWhenTheEditorCloses)
{
    struct Case
    {
        const char* artist;
        const char* song;
        const char* line;
    };

    // The dash is left out only when both names are empty; a song alone gives " - Night Drive".
    // The label has to follow each property change although the page has not been shown by the
    // test yet. The last case leaves artist and song set for the checks further down.
    for (const auto& c : { Case { "", "", "" }, Case { "", "Night Drive", " - Night Drive" }, Case { "The Lanterns", "", "The Lanterns - " },
                           Case { "The Lanterns", "Night Drive", "The Lanterns - Night Drive" } })
    {
        credits().setProperty (StateIds::artist, c.artist, nullptr);
        credits().setProperty (StateIds::song, c.song, nullptr);
        EXPECT_EQ (lyrics().artistLabel.getText(), c.line);
    }

    auto& page = show<LyricsComponent> ("LyricsComponent");
    // Save follows the difference from the stored values, not the act of editing: typing "x" and
    // deleting it, or ticking twice, disables it again.
    EXPECT_FALSE (page.saveButton.isEnabled());
    typeInto (page.lyricsBox, "x");
    EXPECT_TRUE (page.saveButton.isEnabled());
    typeInto (page.lyricsBox, "");
    EXPECT_FALSE (page.saveButton.isEnabled());
    clickShown (page.explicitTick);
    EXPECT_TRUE (page.saveButton.isEnabled());
    clickShown (page.explicitTick);
    EXPECT_FALSE (page.saveButton.isEnabled());

    typeInto (page.lyricsBox, "Headlights on the water\nwe never slow down\n\nHold on, hold on");
    clickShown (page.explicitTick);
    saveSongShot (*editor, "lyrics");
    clickShown (page.saveButton);
    EXPECT_TRUE (page.isVisible());
    EXPECT_FALSE (page.saveButton.isEnabled());
    EXPECT_EQ (lyricsGroup()[StateIds::lyrics].toString(), page.lyricsBox.getText());
    EXPECT_TRUE ((bool) lyricsGroup()[StateIds::isExplicit]);
    // A save by the button leaves nothing to undo, unlike the save made when the editor closes
    // further down.
    EXPECT_FALSE (pageUndo().canUndo());

    // Close drops what was not saved.
    typeInto (page.lyricsBox, "draft");
    clickShown (page.closeButton);
    EXPECT_TRUE (showing ("CreditScreenComponent"));
    EXPECT_TRUE (lyricsGroup()[StateIds::lyrics].toString().startsWith ("Headlights"));
    // The box is reloaded on close as well, so the draft does not come back when the page is shown
    // again.
    EXPECT_TRUE (page.lyricsBox.getText().startsWith ("Headlights"));

    // Unsaved typing is kept when the editor closes, as one undoable change.
    show<LyricsComponent> ("LyricsComponent");
    typeInto (lyrics().lyricsBox, "second draft");
    reopenEditor();
    EXPECT_EQ (lyricsGroup()[StateIds::lyrics].toString(), "second draft");
    EXPECT_EQ (lyrics().lyricsBox.getText(), "second draft");
    // The box equals the stored lyrics here, yet save is enabled: text kept by closing the editor
    // still counts as unsaved.
    EXPECT_TRUE (lyrics().saveButton.isEnabled());
    pageUndo().undoCurrentTransactionOnly();
    EXPECT_TRUE (lyricsGroup()[StateIds::lyrics].toString().startsWith ("Headlights"));

    // A song change reloads the page, dropping typing.
    typeInto (lyrics().lyricsBox, "typing");
    credits().setProperty (StateIds::song, "Night Drive (Live)", nullptr);
    // The undo above put the saved lyrics back into the state, so the reload shows those and not
    // "second draft".
    EXPECT_TRUE (lyrics().lyricsBox.getText().startsWith ("Headlights"));
    EXPECT_EQ (lyrics().artistLabel.getText(), "The Lanterns - Night Drive (Live)");

    show<LyricsComponent> ("LyricsComponent");
    clickShown (lyrics().tipsButton);
    EXPECT_TRUE (lyrics().tips.isVisible());
    saveSongShot (*editor, "lyrics-tips");
    clickShown (lyrics().tips.closeTipsButton);
    EXPECT_FALSE (lyrics().tips.isVisible());
}

TEST_F (LyricsNotesTest, NotesFollowTheCurrentCreditAndAreSavedOrDropped)
{
    // Two credits are used so that reading from or writing to the wrong one shows up. The second
    // is added last, and openNotes() then makes the first one current.
    auto first = namedCredit ("Ada Lane", "Played the Rhodes");
    auto second = namedCredit ("Ben Ortiz", "");
    openNotes (first);
    auto& page = notes();
    EXPECT_TRUE (editor->findChildWithID ("CreditScreenComponent")->isVisible());
    // The trailing space is part of the title text.
    EXPECT_EQ (page.titleLabel.getText(), "Ada Lane Notes ");
    EXPECT_EQ (page.notesBox.getText(), "Played the Rhodes");
    EXPECT_FALSE (page.saveButton.isEnabled());

    typeInto (page.notesBox, "Played the Rhodes and the Wurlitzer");
    EXPECT_TRUE (page.saveButton.isEnabled());
    saveSongShot (*editor, "notes");
    clickShown (page.saveButton);
    EXPECT_FALSE (page.saveButton.isEnabled());
    EXPECT_EQ (first[CreditIds::notes].toString(), "Played the Rhodes and the Wurlitzer");

    typeInto (page.notesBox, "draft");
    clickShown (page.backButton);
    EXPECT_TRUE (showing ("CreditScreenComponent"));
    EXPECT_EQ (first[CreditIds::notes].toString(), "Played the Rhodes and the Wurlitzer");

    // Another credit's notes replace the page's.
    openNotes (second);
    EXPECT_EQ (page.titleLabel.getText(), "Ben Ortiz Notes ");
    EXPECT_EQ (page.notesBox.getText(), "");

    // Changing the notes does not reload the page, and neither does setting isReadyToLoad to
    // false; the box fills when the flag turns true. Code that writes notes into a credit
    // therefore has to set the flag last.
    second.setProperty (CreditIds::notes, "Backing vocals", nullptr);
    second.setProperty (CreditIds::isReadyToLoad, false, nullptr);
    EXPECT_EQ (page.notesBox.getText(), "");
    second.setProperty (CreditIds::isReadyToLoad, true, nullptr);
    EXPECT_EQ (page.notesBox.getText(), "Backing vocals");

    // Unsaved notes are kept when the editor closes; it opens again on them over the credits.
    typeInto (page.notesBox, "Backing vocals, bridge");
    reopenEditor();
    EXPECT_EQ (second[CreditIds::notes].toString(), "Backing vocals, bridge");
    EXPECT_TRUE (notes().isVisible());
    EXPECT_TRUE (editor->findChildWithID ("CreditScreenComponent")->isVisible());
    EXPECT_EQ (notes().notesBox.getText(), "Backing vocals, bridge");

    // Without a current credit nothing is written.
    credits().setProperty (StateIds::currentCreditUUID, "", nullptr);
    // The save button is clicked with text in the box but no credit to write to. Both credits are
    // checked, so neither may serve as a fallback target.
    typeInto (notes().notesBox, "lost");
    clickShown (notes().saveButton);
    EXPECT_EQ (first[CreditIds::notes].toString(), "Played the Rhodes and the Wurlitzer");
    EXPECT_EQ (second[CreditIds::notes].toString(), "Backing vocals, bridge");
}
} // namespace
