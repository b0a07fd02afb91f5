// The new-recording panel of the recording details page: when it shows, its "Next >" button and
// Return key, and what it writes.

#include "zarn_EditorTestSupport.h"

namespace zarn::test
{
namespace
{
// Drives the new-recording panel through the shared editor fixture and checks when it shows, where
// its parts lie, when its button is enabled and what reaches the document. page() and panel() ask
// the editor afresh on each call, so a test can watch the panel come and go; a null panel() means
// the page shows its normal sections. Tests enter text through type(), wait on panel() while
// messages run, and then read the shown recording. Answers to the save prompt are queued before
// the action that asks.
struct NewRecordingPanel : public EditorFixture
{
    RecordingEditor& page() { return editor->getContent().getRecordingEditor(); }
    NewRecordingWizard* panel() { return page().getNewRecordingWizard(); }

    // JUCE posts a text editor's change callback instead of calling it at once, so the queue is
    // run here and a check right after type() sees the result.
    void type (zarn::EditorWithLabel<zarn::OrvaneTextEditor>& field, const juce::String& text)
    {
        field.editor->setText (text, true);
        runPostedMessages();
    }
};
} // namespace

TEST_F (NewRecordingPanel, ShownWithoutASelectedFileAndAfterNew)
{
    ASSERT_NE (panel(), nullptr) << "nothing selected at construction";
    // A 350-pixel panel with 50 pixels above and below makes 450.
    EXPECT_EQ (page().getContentHeight(), 50 + 350 + 50);
    EXPECT_FALSE (page().getBasicInfo().isVisible());

    open (writeSong (folder.getChildFile ("song.rin"), "A", "B"));
    ASSERT_TRUE (pumpMessagesUntil ([&] { return panel() == nullptr; }));
    EXPECT_TRUE (page().getBasicInfo().isVisible());
    EXPECT_EQ (page().getContentHeight(), 1625);

    editor->newRinFile();
    ASSERT_TRUE (pumpMessagesUntil ([&] { return panel() != nullptr; }));
    EXPECT_EQ (page().getContentHeight(), 50 + 350 + 50);
    // A fixed size makes the bounds computable: 1000 less 50 on both sides gives the panel 900,
    // and its fields, inset by another 50 on both sides, get 800. The button's right edge, 750 +
    // 100, meets theirs at 850.
    page().setSize (1000, 1625);
    EXPECT_EQ (panel()->getBounds(), juce::Rectangle<int> (50, 50, 900, 350));
    EXPECT_EQ (panel()->mainArtist.getBounds(), juce::Rectangle<int> (50, 95, 800, 30));
    EXPECT_EQ (panel()->songGenre.getBounds(), juce::Rectangle<int> (50, 215, 800, 30));
    EXPECT_EQ (panel()->nextButton.getBounds(), juce::Rectangle<int> (750, 275, 100, 40));

    for (auto* field : { &panel()->mainArtist, &panel()->songName, &panel()->songVersion, &panel()->songGenre })
        EXPECT_TRUE (field->editor->isEmpty());

    EXPECT_FALSE (panel()->nextButton.isEnabled());
}

TEST_F (NewRecordingPanel, NextFollowsMainArtistOnly)
{
    ASSERT_NE (panel(), nullptr);
    auto& next = panel()->nextButton;

    type (panel()->songName, "Song");
    type (panel()->songGenre, "Genre");
    // Two other fields hold text by now, so the button does not merely look for text somewhere in
    // the panel.
    EXPECT_FALSE (next.isEnabled());
    type (panel()->mainArtist, "A");
    EXPECT_TRUE (next.isEnabled());
    // Clearing the artist has to disable the button again: the state follows each change and does
    // not stick once enabled.
    type (panel()->mainArtist, "");
    EXPECT_FALSE (next.isEnabled());
    type (panel()->mainArtist, " ");
    EXPECT_TRUE (next.isEnabled()) << "blanks count as text";

    // Return does nothing while "Next >" is disabled.
    type (panel()->mainArtist, "");
    // False tells JUCE that the key was not used. The panel is looked at again after the queue has
    // run, because a close could have been posted.
    EXPECT_FALSE (panel()->keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
    runPostedMessages();
    EXPECT_NE (panel(), nullptr);
}

TEST_F (NewRecordingPanel, NextAndReturnWriteTheFourValues)
{
    struct Case
    {
        const char* how;
        std::function<void (NewRecordingWizard&)> press;
    };

    // The three ways must have the same effect. The Song Genre case gives the key to the text
    // editor, so it covers the path from a field to the panel; the last case also expects the
    // panel to consume the key.
    const Case cases[] = {
        { "Next >", [] (NewRecordingWizard& p) { p.nextButton.triggerClick(); } },
        { "Return in Song Genre", [] (NewRecordingWizard& p) { p.songGenre.editor->keyPressed (juce::KeyPress (juce::KeyPress::returnKey)); } },
        { "Return on the panel", [] (NewRecordingWizard& p) { EXPECT_TRUE (p.keyPressed (juce::KeyPress (juce::KeyPress::returnKey))); } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.how);
        // From the second pass on, the document still holds the changes of the pass before, so a
        // new file asks about saving. An answer queued without a question would be left over for a
        // later prompt.
        if (modified())
            prompts.answers.push_back (answerDontSave);

        editor->newRinFile();
        ASSERT_TRUE (pumpMessagesUntil ([&] { return panel() != nullptr; }));
        // Set directly on the document, so that writing the empty Song Version field can be told
        // from skipping it.
        shown().recording.version = "Old version";
        type (panel()->mainArtist, "Ann");
        type (panel()->songName, "Intro");
        type (panel()->songGenre, "Folk");

        c.press (*panel());
        ASSERT_TRUE (pumpMessagesUntil ([&] { return panel() == nullptr; }));
        runPostedMessages();

        EXPECT_EQ (shown().recording.artist_name.get(), "Ann");
        EXPECT_EQ (shown().recording.title.get(), "Intro");
        EXPECT_EQ (shown().recording.version.get(), "") << "an empty field is written too";
        EXPECT_EQ (shown().recording.genre.get(), "Folk");
        EXPECT_TRUE (modified());
        EXPECT_EQ (page().getContentHeight(), 1625);
        EXPECT_TRUE (page().getBasicInfo().isVisible());
        EXPECT_EQ (page().getBasicInfo().mainArtist.editor->getText(), "Ann");
        EXPECT_EQ (page().getBasicInfo().songGenre.editor->getText(), "Folk");
    }
}

TEST_F (NewRecordingPanel, KeepsItsTextWhenANewFileIsCancelledAndClosesOnAnExistingOne)
{
    const auto existing = writeSong (folder.getChildFile ("song.rin"), "Kept", "Kept");
    open (existing);
    ASSERT_TRUE (pumpMessagesUntil ([&] { return panel() == nullptr; }));
    editor->newRinFile();
    ASSERT_TRUE (pumpMessagesUntil ([&] { return panel() != nullptr; }));
    // Kept to compare identity: after Cancel the same object must still be shown, not a new panel
    // filled with the same text.
    auto* first = panel();
    type (first->mainArtist, "Typed");

    // What is typed is the new document's: a new file asks first, and Cancel keeps it all.
    prompts.answers.push_back (answerCancel);
    editor->newRinFile();
    runPostedMessages();
    EXPECT_EQ (prompts.asked, juce::StringArray ("Save changes"));
    EXPECT_EQ (panel(), first) << "the one panel stays";
    EXPECT_EQ (panel()->mainArtist.editor->getText(), "Typed");

    prompts.answers.push_back (answerDontSave);
    open (existing, true);
    EXPECT_TRUE (pumpMessagesUntil ([&] { return panel() == nullptr; }));
    EXPECT_EQ (shown().recording.artist_name.get(), "Kept") << "nothing typed was written";
    // The shown recording alone would not reveal that typed text had been saved into the old file,
    // hence the look at the disk.
    EXPECT_EQ (titleOnDisk (existing), "Kept");
}
// Typed before "Next >", the four names are already the document's: leaving asks to save them,
// and Save writes them.
TEST_F (NewRecordingPanel, TextTypedBeforeNextIsPartOfTheDocumentAndIsSavedWhenLeaving)
{
    editor->newRinFile();
    ASSERT_TRUE (pumpMessagesUntil ([&] { return panel() != nullptr; }));
    // An untouched new document has no input to save, so the true result further down comes from
    // the typing.
    EXPECT_FALSE (editor->hasUnsavedInput());
    type (panel()->mainArtist, "Ann");
    type (panel()->songName, "Intro");
    type (panel()->songVersion, "Live");
    type (panel()->songGenre, "Folk");

    EXPECT_EQ (shown().recording.artist_name.get(), "Ann");
    EXPECT_EQ (shown().recording.title.get(), "Intro");
    EXPECT_EQ (shown().recording.version.get(), "Live");
    EXPECT_EQ (shown().recording.genre.get(), "Folk");
    EXPECT_TRUE (editor->hasUnsavedInput());
    EXPECT_NE (panel(), nullptr) << "still on the first page";

    const auto target = folder.getChildFile ("intro.rin");
    prompts.answers.push_back (answerSave);
    // A new document has no file yet, so Save leads on to a file chooser, whose result is queued
    // here as well.
    prompts.chosenFiles = { { target } };
    // Starts as false, so a callback that refuses and one that is never called both fail the wait.
    bool left = false;
    editor->prepareToLeave ([&] (bool mayLeave) { left = mayLeave; });
    EXPECT_TRUE (pumpMessagesUntil ([&] { return left; }));
    EXPECT_EQ (prompts.asked, juce::StringArray ("Save changes"));

    const auto saved = zarn::loadRinFile (target).rin.recording;
    EXPECT_EQ (saved.artist_name.get(), "Ann");
    EXPECT_EQ (saved.title.get(), "Intro");
    EXPECT_EQ (saved.version.get(), "Live");
    EXPECT_EQ (saved.genre.get(), "Folk");
}
} // namespace zarn::test
