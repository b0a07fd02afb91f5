// The editor's files and file commands, driven through its operations with scripted prompts:
// which file is written, when the unsaved-changes question comes, and the faults mended in it.

#include "zarn_EditorTestSupport.h"
#include "Editor/Participants/Popovers/zarn_NewStudioWizard.h"

namespace zarn::test
{
using Editor = EditorFixture;

TEST_F (Editor, OpenTwoEditOneSwitchSaveAndCloseWritesTheRightFile)
{
    const auto first = writeSong (folder.getChildFile ("first.rin"), "Artist", "First");
    const auto second = writeSong (folder.getChildFile ("second.rin"), "Artist", "Second");

    // The first file is opened and shown; the false for the second adds it to the list without
    // showing it, so the selection stays on the first.
    open (first);
    open (second, false);
    EXPECT_EQ (listedPaths(), (juce::StringArray { first.getFullPathName(), second.getFullPathName() }));
    EXPECT_EQ (state().selectedRinFile.get(), first.getFullPathName());
    EXPECT_EQ (shown().recording.title.get(), "First");
    EXPECT_TRUE (prompts.asked.isEmpty()) << "nothing was changed yet";

    // Writing to the document is enough to mark it as changed; no field on a page is involved.
    shown().recording.title = "First, edited";
    EXPECT_TRUE (modified());
    EXPECT_TRUE (editor->hasUnsavedInput());

    // Switching asks; Cancel keeps everything.
    prompts.answers = { answerCancel };
    editor->openRinFile (second.getFullPathName(), true, true);
    EXPECT_EQ (prompts.asked, (juce::StringArray { "Save changes" }));
    EXPECT_EQ (state().selectedRinFile.get(), first.getFullPathName());
    EXPECT_EQ (shown().recording.title.get(), "First, edited");
    EXPECT_TRUE (modified());

    // "Save" writes the shown file, and only it, then switches.
    prompts.answers = { answerSave };
    editor->openRinFile (second.getFullPathName(), true, true);
    EXPECT_EQ (titleOnDisk (first), "First, edited");
    EXPECT_EQ (titleOnDisk (second), "Second");
    EXPECT_EQ (state().selectedRinFile.get(), second.getFullPathName());
    EXPECT_EQ (shown().recording.title.get(), "Second");
    EXPECT_FALSE (modified());
    EXPECT_TRUE (prompts.told.isEmpty()) << "the plain write of the question shows no result";

    // Save command on the second file.
    shown().recording.title = "Second, edited";
    // The true asks for the result to be shown, so "File Saved" is told here, unlike after the
    // save inside the question above.
    editor->saveRin (true);
    EXPECT_EQ (titleOnDisk (second), "Second, edited");
    EXPECT_EQ (prompts.told, (juce::StringArray { "File Saved" }));
    EXPECT_FALSE (modified());

    // Closing the shown file without changes asks nothing and shows its neighbour.
    prompts.asked.clear();
    editor->closeRinFile (second.getFullPathName());
    EXPECT_TRUE (prompts.asked.isEmpty());
    EXPECT_EQ (listedPaths(), (juce::StringArray { first.getFullPathName() }));
    EXPECT_EQ (state().selectedRinFile.get(), first.getFullPathName());
    // The document was read from disk again when its file was shown, so this title also proves
    // that the earlier "Save" reached the file.
    EXPECT_EQ (shown().recording.title.get(), "First, edited");

    // "Don't Save" drops the changes; closing the last file empties the editor.
    shown().recording.title = "Dropped";
    prompts.answers = { answerDontSave };
    editor->closeRinFile (first.getFullPathName());
    EXPECT_EQ (titleOnDisk (first), "First, edited");
    EXPECT_TRUE (listedPaths().isEmpty());
    EXPECT_EQ (state().selectedRinFile.get(), "");
    EXPECT_EQ (shown().recording.title.get(), "");
    EXPECT_FALSE (modified());
    EXPECT_FALSE (editor->hasOpenRinFiles());
}

TEST_F (Editor, SaveInTheQuestionGoesOnOnlyWhenTheFileWasWritten)
{
    const auto song = writeSong (folder.getChildFile ("song.rin"), "Artist", "Song");
    const auto other = writeSong (folder.getChildFile ("other.rin"), "Artist", "Other");
    // An ordinary file that one case uses as if it were a folder. A path below it can't be
    // created, so saving there fails.
    const auto plainFile = folder.getChildFile ("plain.txt");
    ASSERT_TRUE (plainFile.replaceWithText ("in the way"));

    // One way for "Save" to come to nothing. arrange leaves a changed document open,
    // answersAfterSave answers the questions that follow "Save", and told holds the notices
    // expected, which is empty where the user stopped it himself.
    struct Case
    {
        const char* name;
        std::function<void()> arrange;
        std::deque<int> answersAfterSave;
        juce::StringArray told;
    };

    const Case cases[] = {
        { "required information missing", [&] { open (song); shown().recording.artist_name = ""; }, {}, { "Main Artist and Song Name required" } },
        { "Return to Editing", [&] {
             // The participant without a name brings up the missing-information question, so this
             // case needs a second answer after "Save".
             open (song);
             shown().addParticipant (zarn::Participant (false));
             shown().recording.notes = "changed";
         },
          { answerReturnToEditing },
          {} },
        { "the file can't be written", [&] {
             // A new file has not been stored yet, so "Save" has to ask for a path, and the one
             // given lies below the ordinary file.
             editor->newRinFile();
             shown().recording.artist_name = "Artist";
             shown().recording.title = "New";
             prompts.chosenFiles = { { plainFile.getChildFile ("new.rin") } };
         },
          {},
          { "Could not save file" } },
        { "Save As cancelled", [&] {
             // The empty list stands for a chooser closed without a choice. As the user did that
             // himself, no notice is expected.
             editor->newRinFile();
             shown().recording.artist_name = "Artist";
             shown().recording.title = "New";
             prompts.chosenFiles = { {} };
         },
          {},
          {} },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        c.arrange();
        ASSERT_TRUE (modified());
        const auto shownPath = state().selectedRinFile.get();
        const auto shownTitle = shown().recording.title.get();

        // Opening another file asks; "Save" fails, so the file is not opened.
        prompts.told.clear();
        // The answers are used in order: first "Save" for the unsaved changes, then those for
        // whatever "Save" goes on to ask.
        prompts.answers = { answerSave };
        prompts.answers.insert (prompts.answers.end(), c.answersAfterSave.begin(), c.answersAfterSave.end());
        // -1 is not a number of warnings, so the 0 expected below shows that the callback was
        // called even though no file was opened.
        int warnings = -1;
        editor->openRinFile (other.getFullPathName(), true, true, [&] (int w) { warnings = w; });

        EXPECT_EQ (warnings, 0);
        EXPECT_TRUE (prompts.answers.empty());
        EXPECT_EQ (prompts.told, c.told);
        EXPECT_EQ (state().selectedRinFile.get(), shownPath);
        EXPECT_EQ (shown().recording.title.get(), shownTitle);
        EXPECT_TRUE (modified()) << "the changes stay";
        // Holds in the cases with a new file as well, where this song is not open and must not be
        // touched.
        EXPECT_EQ (titleOnDisk (song), "Song");

        // The changes are still there after the failed save, so closing asks once more. Dropping
        // them gives the next case an empty editor.
        prompts.answers = { answerDontSave };
        editor->closeAllRinFiles();
        prompts.told.clear();
    }
}

TEST_F (Editor, AFailedSaveInTheQuestionSaysWhyWhereverItStarts)
{
    const auto song = writeSong (folder.getChildFile ("song.rin"), "Artist", "Song");
    const auto other = writeSong (folder.getChildFile ("other.rin"), "Artist", "Other");

    // Three operations that ask the same question. A save that fails in it must tell the same
    // reason and stop the operation, whichever of them it was.
    const std::pair<const char*, std::function<void()>> starts[] = {
        { "opening another file", [&] { editor->openRinFile (other.getFullPathName(), true, true); } },
        { "closing the file", [&] { editor->closeRinFile (song.getFullPathName()); } },
        { "leaving the editor", [&] { editor->prepareToLeave ([] (bool mayLeave) { EXPECT_FALSE (mayLeave); }); } },
    };

    for (auto& [name, start] : starts)
    {
        SCOPED_TRACE (name);
        open (song);
        shown().recording.title = "Song, edited";
        prompts.told.clear();
        prompts.toldMessages.clear();
        prompts.answers = { answerSave };

        {
            // As on a full disk.
            FileSizeLimit limit (16);
            // The limit holds only inside this block. It has to be lifted before the checks and
            // before the next round, which goes on with files of its own.
            start();
        }

        EXPECT_EQ (prompts.told, (juce::StringArray { "Could not save file" }));
        // The system's reason for the file, below the advice.
        EXPECT_TRUE (prompts.toldMessages[0].contains ("disk full") && prompts.toldMessages[0].contains (song.getFullPathName()))
            << prompts.toldMessages[0];
        EXPECT_EQ (state().selectedRinFile.get(), song.getFullPathName());
        EXPECT_TRUE (modified());
        // A failed write must leave the former content of the file whole, and not a cut-off part
        // of the new one.
        EXPECT_EQ (titleOnDisk (song), "Song");

        prompts.answers = { answerDontSave };
        editor->closeAllRinFiles();
    }
}

TEST_F (Editor, LeavingClosesADocumentDialogFirstAndLeavesTheDocumentAsSavedOrMarked)
{
    const auto song = writeSong (folder.getChildFile ("song.rin"), "Artist", "Song");

    // The two answers lead to opposite ends: one lets the user leave with the stored document, the
    // other keeps him in the editor with the changed one.
    for (int answer : { int (answerDontSave), int (answerCancel) })
    {
        SCOPED_TRACE (answer);
        open (song);
        ASSERT_EQ (state().selectedRinFile.get(), song.getFullPathName());

        NewStudioWizard wizard;
        bool closed = false;
        // The editor has to call this by itself when it is asked to leave. It records that and
        // takes the dialog off the editor, as the wizard is a local of this loop.
        wizard.onCancel = [&] { closed = true; editor->removeChildComponent (&wizard); };
        editor->addAndMakeVisible (wizard);

        // A participant half made while the dialog was open.
        shown().addParticipant (zarn::Participant (false));
        ASSERT_TRUE (modified());

        prompts.answers = { answer };
        bool left = false;
        editor->prepareToLeave ([&] (bool mayLeave) { left = mayLeave; });

        EXPECT_TRUE (closed) << "the dialog goes before the question";
        EXPECT_EQ (left, answer == answerDontSave);
        // Leaving does not close the file. It stays selected after both answers, and only the
        // content of the document differs.
        EXPECT_EQ (state().selectedRinFile.get(), song.getFullPathName());

        if (answer == answerDontSave)
        {
            EXPECT_EQ (shown().getParticipants().size(), 0) << "back to what is stored";
            EXPECT_EQ (shown().recording.title.get(), "Song");
            EXPECT_FALSE (modified());
        }
        else
        {
            EXPECT_EQ (shown().getParticipants().size(), 1);
            EXPECT_TRUE (modified());
        }

        prompts.answers = { answerDontSave };
        editor->closeAllRinFiles();
    }
}

TEST_F (Editor, TheMissingInfoQuestionNamesTheParticipantAndReturnToEditingShowsIt)
{
    const auto song = writeSong (folder.getChildFile ("song.rin"), "Artist", "Song");
    open (song);

    zarn::Participant incomplete (false);
    incomplete.name = "Ada Lovelace";
    // The second part of the role is empty, so this participant has a name and is still
    // incomplete. That lets the question call it by name.
    incomplete.roleList.tree.appendChild (zarn::Role ("Engineer", "").tree, nullptr);
    shown().addParticipant (incomplete);
    zarn::test::runPostedMessages();

    prompts.answers = { answerReturnToEditing };
    editor->saveRin (true);

    ASSERT_EQ (prompts.asked, (juce::StringArray { "Participant is missing required info" }));
    EXPECT_TRUE (prompts.askedMessages[0].contains ("\"Ada Lovelace\" (number 1 in the list)")) << prompts.askedMessages[0];
    // The save was started without choosing a page. "Return to Editing" has to bring up the
    // participants page and open the editor of the participant in question.
    EXPECT_EQ (state().selectedTab.get(), EditorCommandTarget::participantsPage);
    EXPECT_EQ (editor->getContent().getCurrentPage(), &editor->getContent().getPage (EditorCommandTarget::participantsPage));

    auto* page = dynamic_cast<ParticipantEditorContainer*> (&editor->getContent().getPage (EditorCommandTarget::participantsPage));
    ASSERT_NE (page, nullptr);
    // The editor is looked up by the tree and not by name or place, since the tree is shared
    // between this object and the document.
    auto* shownEditor = page->findEditor (incomplete.tree);
    ASSERT_NE (shownEditor, nullptr);
    EXPECT_FALSE (shownEditor->isCollapsed());
    EXPECT_TRUE (modified());
    EXPECT_EQ (titleOnDisk (song), "Song");

    // Unnamed, it is called so.
    prompts.asked.clear();
    prompts.askedMessages.clear();
    // The object still refers to the participant in the document, so clearing the name here makes
    // that one nameless too, with no need to add it again.
    incomplete.name = "";
    prompts.answers = { answerEscape };
    editor->saveRin (true);
    ASSERT_EQ (prompts.askedMessages.size(), 1);
    EXPECT_TRUE (prompts.askedMessages[0].startsWith ("The participant without a name (number 1 in the list)")) << prompts.askedMessages[0];

    prompts.answers = { answerDontSave };
    editor->closeAllRinFiles();
}

TEST_F (Editor, EscapeInTheMissingInfoQuestionReturnsToEditing)
{
    for (int answer : { int (answerEscape), int (answerReturnToEditing), int (answerRemove) })
    {
        SCOPED_TRACE (answer);
        // The check is given a document of its own and not the one in the editor, so no file has
        // to be open.
        zarn::Rin document;
        document.recording.artist_name = "Artist";
        document.recording.title = "Song";
        document.addParticipant (zarn::Participant (false));
        // This one has a name and must survive. "Remove" takes the two participants down to one,
        // and the other answers leave both.
        zarn::Participant complete (false);
        complete.name = "Ada";
        document.addParticipant (complete);

        prompts.answers = { answer };
        // Starts as the opposite of what is expected, so the check below also fails if the
        // callback is not called at all.
        bool result = answer != answerRemove;
        editor->checkRequiredInfo (document, [&] (bool ok) { result = ok; });

        // The titles pile up over the three rounds, so the latest one is compared.
        EXPECT_EQ (prompts.asked[prompts.asked.size() - 1], "Participant is missing required info");
        EXPECT_EQ (result, answer == answerRemove);
        EXPECT_EQ (document.getParticipants().size(), answer == answerRemove ? 1 : 2);
    }
}

TEST_F (Editor, ClosingAFileThatIsNotShownKeepsTheShownFileAndItsChanges)
{
    const auto a = writeSong (folder.getChildFile ("a.rin"), "Artist", "A");
    const auto b = writeSong (folder.getChildFile ("b.rin"), "Artist", "B");
    const auto c = writeSong (folder.getChildFile ("c.rin"), "Artist", "C");
    open (a, false);
    open (b);
    open (c, false);
    // The list is now a, b, c with b in the middle shown and changed, so the files on either side
    // can be closed or shown next.
    shown().recording.title = "B, edited";

    editor->closeRinFile (c.getFullPathName());
    EXPECT_TRUE (prompts.asked.isEmpty()) << "nothing of the shown file is at stake";
    EXPECT_EQ (listedPaths(), (juce::StringArray { a.getFullPathName(), b.getFullPathName() }));
    EXPECT_EQ (state().selectedRinFile.get(), b.getFullPathName());
    EXPECT_EQ (shown().recording.title.get(), "B, edited");
    EXPECT_TRUE (modified());

    // Closing the shown middle entry shows the one after it; the last, the one before.
    editor->openRinFile (c.getFullPathName(), false, false);
    // One answer is enough for both closings: b has changes to ask about, while c is freshly read
    // when its turn comes. The list goes from a, b, c to a, c and then to a.
    prompts.answers = { answerDontSave };
    editor->closeRinFile (b.getFullPathName());
    EXPECT_EQ (state().selectedRinFile.get(), c.getFullPathName());
    editor->closeRinFile (c.getFullPathName());
    EXPECT_EQ (state().selectedRinFile.get(), a.getFullPathName());
}

TEST_F (Editor, AFileThatDoesNotLoadIsNeverListedAndNothingIsSavedOverIt)
{
    const auto good = writeSong (folder.getChildFile ("good.rin"), "Artist", "Good");
    // The name ends in .rin but the content is no such document, so it has to be refused by what
    // is in it. The other path names no file at all.
    const auto notRin = folder.getChildFile ("notes.rin");
    ASSERT_TRUE (notRin.replaceWithText ("these are my notes, not a RIN file"));
    const auto missing = folder.getChildFile ("missing.rin");

    open (good);

    for (auto& file : { notRin, missing })
    {
        SCOPED_TRACE (file.getFileName());
        prompts.told.clear();
        // As -1 can't be a count of warnings, the 0 below proves that the callback comes for a
        // file that does not load.
        int warnings = -1;
        editor->openRinFile (file.getFullPathName(), true, true, [&] (int w) { warnings = w; });
        EXPECT_EQ (warnings, 0);
        EXPECT_EQ (prompts.told, (juce::StringArray { "Could not open file" }));
        EXPECT_EQ (listedPaths(), (juce::StringArray { good.getFullPathName() }));
        EXPECT_EQ (state().selectedRinFile.get(), good.getFullPathName());
        EXPECT_EQ (shown().recording.title.get(), "Good");
    }

    // Load with one readable and one unreadable file: one notice, only the readable one listed.
    const auto withdrawn = zarn::test::dataFile ("rin/withdrawn-role.rin");
    prompts.told.clear();
    // The unreadable file is put first on purpose: the file shown in the end must be the first
    // that loads, not the first that was chosen.
    prompts.chosenFiles = { { notRin, withdrawn } };
    editor->loadRins();
    EXPECT_EQ (prompts.chooserTitles[prompts.chooserTitles.size() - 1], "Select RIN(s) to Load");
    EXPECT_EQ (listedPaths(), (juce::StringArray { good.getFullPathName(), withdrawn.getFullPathName() }));
    EXPECT_EQ (state().selectedRinFile.get(), withdrawn.getFullPathName()) << "the first file that loads is shown";
    // One notice is for the file that failed. The other tells that roles were changed while the
    // readable one was loaded.
    EXPECT_EQ (prompts.told, (juce::StringArray { "Could not open file", "Participant roles have been updated." }));

    // A listed file that became unreadable leaves the list when it is clicked, and the shown
    // file stays.
    ASSERT_TRUE (good.replaceWithText ("damaged"));
    prompts.told.clear();
    // Calls what a click on the entry calls, without the posted message, so the result can be
    // checked at once.
    editor->getLoadedRins().onRinFileSelected (good.getFullPathName());
    EXPECT_EQ (prompts.told, (juce::StringArray { "Could not open file" }));
    EXPECT_EQ (listedPaths(), (juce::StringArray { withdrawn.getFullPathName() }));
    EXPECT_EQ (state().selectedRinFile.get(), withdrawn.getFullPathName());
    EXPECT_EQ (good.loadFileAsString(), "damaged");
}

TEST_F (Editor, NewFileNamesAreUniqueInTheListAndOnDisk)
{
    const auto newFolder = state().newFileFolder;
    ASSERT_TRUE (newFolder.createDirectory());
    // Only the name with (1) is taken on disk. The first new file gets the plain name, which is
    // not written yet, so the second must look in the list to avoid that one and on disk to avoid
    // (1), and ends up with (2).
    const auto taken = newFolder.getChildFile ("new song (1).rin");
    ASSERT_TRUE (taken.replaceWithText ("someone else's file"));

    editor->newRinFile();
    editor->newRinFile();
    EXPECT_EQ (listedPaths(), (juce::StringArray { newFolder.getChildFile ("new song.rin").getFullPathName(), newFolder.getChildFile ("new song (2).rin").getFullPathName() }));
    EXPECT_EQ (state().selectedTab.get(), 1);

    // A file that appears under the new file's name meanwhile is not written over by Save.
    const auto newSong = newFolder.getChildFile ("new song (2).rin");
    ASSERT_TRUE (newSong.replaceWithText ("appeared meanwhile"));
    shown().recording.artist_name = "Artist";
    shown().recording.title = "Fresh";
    const auto target = folder.getChildFile ("fresh.rin");
    // Needed because Save turns into Save As here: the name of the new file now belongs to content
    // the editor did not write, so another place has to be chosen.
    prompts.chosenFiles = { { target } };
    editor->saveRin (true);
    EXPECT_EQ (prompts.chooserTitles, (juce::StringArray { "Select File to Save RIN As..." }));
    EXPECT_EQ (prompts.chooserStarts[0], juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("new song (2).rin"))
        << "a new file's own name, in the home folder (no default folder is set)";
    EXPECT_EQ (newSong.loadFileAsString(), "appeared meanwhile");
    EXPECT_EQ (titleOnDisk (target), "Fresh");
    EXPECT_EQ (listedPaths(), (juce::StringArray { newFolder.getChildFile ("new song.rin").getFullPathName(), target.getFullPathName() }))
        << "the unwritten entry gives way to the written file";
    EXPECT_EQ (state().selectedRinFile.get(), target.getFullPathName());
    EXPECT_FALSE (modified());

    // Closing "new song.rin" frees its name again.
    editor->closeRinFile (newFolder.getChildFile ("new song.rin").getFullPathName());
    // The closed file was never written, so its name is free both in the list and on disk, and the
    // next new file gets it instead of a higher number.
    editor->newRinFile();
    EXPECT_EQ (state().selectedRinFile.get(), newFolder.getChildFile ("new song.rin").getFullPathName());

    // These were written to the folder for new files that the state names, not to the folder of
    // this test, so the test removes them itself.
    taken.deleteFile();
    newSong.deleteFile();
}

TEST_F (Editor, SaveAsOfAStoredFileKeepsBothEntries)
{
    const auto song = writeSong (folder.getChildFile ("song.rin"), "Artist", "Song");
    open (song);
    // The change is made before Save As, so it must turn up in the copy alone. The song on disk
    // keeps its old title, and no question comes about it.
    shown().recording.title = "Copy";
    const auto copy = folder.getChildFile ("copy.rin");
    prompts.chosenFiles = { { copy } };
    editor->saveRinAs();
    EXPECT_EQ (prompts.chooserStarts, juce::Array<juce::File> ({ song })) << "the dialog proposes the file's own name";

    EXPECT_EQ (listedPaths(), (juce::StringArray { song.getFullPathName(), copy.getFullPathName() }));
    EXPECT_EQ (state().selectedRinFile.get(), copy.getFullPathName());
    EXPECT_EQ (titleOnDisk (song), "Song");
    EXPECT_EQ (titleOnDisk (copy), "Copy");
    EXPECT_FALSE (modified());

    // Save with an empty Main Artist neither writes nor opens a dialog.
    shown().recording.artist_name = "";
    editor->saveRin (true);
    EXPECT_EQ (prompts.told[prompts.told.size() - 1], "Main Artist and Song Name required");
    // The one title is from the Save As above, so the refused save has opened no chooser.
    EXPECT_EQ (prompts.chooserTitles.size(), 1);
    EXPECT_EQ (zarn::loadRinFile (copy).rin.recording.artist_name.get(), "Artist");
}

TEST_F (Editor, TextStillBeingTypedIsCommittedBeforeSaveAndSwitch)
{
    const auto song = writeSong (folder.getChildFile ("song.rin"), "Artist", "Song");
    const auto other = writeSong (folder.getChildFile ("other.rin"), "Artist", "Other");
    open (song);
    // On the screen, where a field can be typed into.
    ScreenshotWindow window (*editor);
    state().selectedTab = 1;
    runPostedMessages();

    // A field of a page, bound to the song name and being edited.
    juce::Label field;
    field.setEditable (true);
    // The label writes to the song name when its text is committed. While its editor is open, what
    // is typed lives in the text box and the document does not know of it.
    field.getTextValue().referTo (shown().recording.title.getPropertyAsValue());
    editor->getContent().getPage (1).addAndMakeVisible (field);
    field.setBounds (10, 10, 200, 24);
    field.showEditor();
    ASSERT_NE (field.getCurrentTextEditor(), nullptr);
    // The false sends no change message, so the text stays in the box just as it does while a user
    // is still typing.
    field.getCurrentTextEditor()->setText ("Typed, not committed", false);

    EXPECT_FALSE (modified());
    // modified() looks at the document alone and still says no, so a check before leaving has to
    // use hasUnsavedInput(), which takes the open box into account.
    EXPECT_TRUE (editor->hasUnsavedInput()) << "leaving now would lose the typed text";

    editor->saveRin (true);
    EXPECT_EQ (titleOnDisk (song), "Typed, not committed");
    EXPECT_FALSE (modified());

    // The same again for a switch. The text has to be committed before the editor decides whether
    // to ask; otherwise the document would look unchanged and the text would be lost without a
    // question.
    field.showEditor();
    field.getCurrentTextEditor()->setText ("Typed again", false);
    prompts.answers = { answerCancel };
    open (other);
    EXPECT_EQ (prompts.asked, (juce::StringArray { "Save changes" })) << "the typed text counts as a change";
    EXPECT_TRUE (modified());
    EXPECT_EQ (shown().recording.title.get(), "Typed again");

    // The field is a local of this test, so it is taken off the page before it is destroyed.
    editor->getContent().getPage (1).removeChildComponent (&field);
}

namespace
{
/** The text box under the component that shows the text, or nullptr. */
juce::TextEditor* findBoxShowing (juce::Component& root, const juce::String& text)
{
    // The component given is tested before its children, and the whole text must match. The first
    // match wins, so a value looked for should appear in one box of the page.
    if (auto* box = dynamic_cast<juce::TextEditor*> (&root); box != nullptr && box->getText() == text)
        return box;

    for (auto* child : root.getChildren())
        if (auto* box = findBoxShowing (*child, text))
            return box;

    return nullptr;
}

/** A song with a value in one text field of every page. */
juce::File writeSongForEveryPage (const juce::File& file)
{
    // The values differ from field to field, such as "genre 1" and "lyrics 1", so that
    // findBoxShowing() can tell the right box by its text.
    zarn::Rin document;
    document.recording.artist_name = "Artist";
    document.recording.title = "Song";
    document.recording.genre = "genre 1";
    document.recording.lyrics = "lyrics 1";
    document.recording.private_notes = "notes 1";
    zarn::Equipment gear;
    gear.name = "gear 1";
    document.setEquipment ({ gear });
    zarn::Participant singer;
    singer.name = "Singer";
    singer.email = "mail 1";
    document.addParticipant (singer);
    EXPECT_TRUE (zarn::saveRinFile (document, file));
    return file;
}
} // namespace

TEST_F (Editor, TextTypedIntoAnyPageIsPartOfSaveAndOfTheUnsavedCheck)
{
    const auto song = writeSongForEveryPage (folder.getChildFile ("song.rin"));
    open (song);
    // The e-mail case below reaches its field through the expanded editor of the participant, so
    // the participant must not be collapsed.
    editor->getContent().getParticipantEditor().getListManager().setAllCollapsed (false);

    // stored reads the value from whichever document it is given, so the same function serves for
    // the one in the editor and for the one loaded back from the file.
    struct Case
    {
        const char* what;
        int page;
        std::function<juce::String (const zarn::Rin&)> stored;
    };

    const Case cases[] = {
        { "recording details: genre", 1, [] (const zarn::Rin& d) { return d.recording.genre.get(); } },
        { "participants: e-mail", 2, [] (const zarn::Rin& d) { return d.getParticipants()[0].email.get(); } },
        { "equipment: name", 3, [] (const zarn::Rin& d) { return d.getEquipment()[0].name.get(); } },
        { "lyrics", 4, [] (const zarn::Rin& d) { return d.recording.lyrics.get(); } },
        { "notes", 5, [] (const zarn::Rin& d) { return d.recording.private_notes.get(); } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto before = c.stored (shown());
        state().selectedTab = c.page;

        // A participant's text field makes its editor when the user first goes into it.
        if (c.page == 2)
            editor->getContent().getParticipantEditor().getEditor (0).getExpandedEditor()->getFields().email.editor->getTextEditor();

        juce::TextEditor* box = nullptr;
        // Waits until the page shows the old value in a box. The box is set inside the condition,
        // and without it there would be nothing to type into.
        ASSERT_TRUE (pumpMessagesUntil ([&] { return (box = findBoxShowing (editor->getContent().getPage (c.page), before)) != nullptr; }));

        // Typed, the box still focused: nothing has reached the document yet.
        box->moveCaretToEnd();
        // Traced for the genre: the box goes from "genre 1" to "genre 1 typed" while the document
        // still holds "genre 1".
        box->insertTextAtCaret (" typed");
        ASSERT_FALSE (modified());

        EXPECT_TRUE (editor->hasUnsavedInput());
        // Asking about unsaved input also commits it: the document has the typed text now, with no
        // save and no change of focus.
        EXPECT_EQ (c.stored (shown()), before + " typed");

        // Typed after that commit, so that saveRin() has to fetch the rest from the box by itself.
        // The file must end in " typed more".
        box->insertTextAtCaret (" more");
        prompts.told.clear();
        editor->saveRin (true);
        EXPECT_EQ (prompts.told, juce::StringArray ("File Saved"));
        EXPECT_EQ (c.stored (zarn::loadRinFile (song).rin), before + " typed more");
        EXPECT_FALSE (modified());
    }

    // Every way off the document asks about text still in a box, before anything else happens.
    auto& lyrics = editor->getContent().getLyricsEditor().getTextEditor().getEditor();
    // A second file in the list, not shown, gives "switch" something to switch to.
    const auto other = writeSong (folder.getChildFile ("other.rin"), "Artist", "Other");
    open (other, false);

    struct Leaving
    {
        const char* what;
        std::function<void()> run;
    };

    const Leaving ways[] = {
        { "leave or quit", [&] { editor->prepareToLeave ([] (bool) {}); } },
        { "close", [&] { editor->closeRinFile (song.getFullPathName()); } },
        { "close all", [&] { editor->closeAllRinFiles(); } },
        { "switch", [&] { editor->openRinFile (other.getFullPathName(), true, true); } },
        { "new", [&] { editor->newRinFile(); } },
    };

    for (const auto& way : ways)
    {
        SCOPED_TRACE (way.what);
        // "Cancel" keeps what was typed, so the lyrics grow by one "!" in each round, and the
        // expected text is read from the box instead of being written out.
        lyrics.insertTextAtCaret ("!");
        const auto typed = lyrics.getText();
        prompts.asked.clear();
        prompts.answers = { answerCancel };
        way.run();
        EXPECT_EQ (prompts.asked, juce::StringArray ("Save changes"));
        EXPECT_EQ (state().selectedRinFile.get(), song.getFullPathName());
        // The typed text has reached the document although the user cancelled, so it was committed
        // before the question was asked.
        EXPECT_EQ (shown().recording.lyrics.get(), typed);
    }
}

TEST_F (Editor, CommandsTheirKeysAndWhatTheyAsk)
{
    juce::Array<juce::CommandID> ids;
    editor->getAllCommands (ids);
    // The order counts in this comparison, so a command that is added or moved has to be entered
    // here too.
    EXPECT_EQ (ids, juce::Array<juce::CommandID> ({ CommandIds::newRin, CommandIds::saveRin, CommandIds::saveRinAs, CommandIds::loadRin, CommandIds::createAlbumFromRin }));

    auto* mappings = commandManager.getKeyMappings();
    const auto ctrl = juce::ModifierKeys::commandModifier;
    EXPECT_EQ (mappings->findCommandForKeyPress (juce::KeyPress ('s', ctrl, 0)), CommandIds::saveRin);
    EXPECT_EQ (mappings->findCommandForKeyPress (juce::KeyPress ('n', ctrl, 0)), CommandIds::newRin);
    EXPECT_EQ (mappings->findCommandForKeyPress (juce::KeyPress ('o', ctrl, 0)), CommandIds::loadRin);
    // 0 is what the mappings return for a key press that no command has. Save As is therefore a
    // command without this usual key.
    EXPECT_EQ (mappings->findCommandForKeyPress (juce::KeyPress ('s', ctrl | juce::ModifierKeys::shiftModifier, 0)), 0)
        << "no key reaches Save As";

    // Create Album with no file open: the required-information alert.
    EXPECT_TRUE (commandManager.invokeDirectly (CommandIds::createAlbumFromRin, false));
    EXPECT_EQ (prompts.told, (juce::StringArray { "Main Artist and Song Name required" }));

    // The operations menu's "New" runs the new-file command on the editor, wherever the focus is.
    EXPECT_TRUE (editor->getOperationsMenu().getButton (2).getTooltip().startsWith ("Saves the current RIN file ["));
    // With no first target set, the command manager has to look for one itself, and the click on
    // "New" must still reach the editor.
    commandManager.setFirstCommandTarget (nullptr);
    editor->getOperationsMenu().getButton (0).triggerClick();
    EXPECT_TRUE (pumpMessagesUntil ([&] { return listedPaths().size() == 1; }));
    EXPECT_TRUE (listedPaths()[0].endsWith ("new song.rin"));
}

namespace
{
/** Another program rewrites the file with another song name: of another size, or of the same
    size and modification time, so that only its bytes tell. */
void changeElsewhere (const juce::File& file, const juce::String& title, bool keepSizeAndTime)
{
    // Both are read before the write, because that changes them.
    const auto size = file.getSize();
    const auto time = file.getLastModificationTime();
    writeSong (file, "Artist", title);

    if (keepSizeAndTime)
    {
        // The bytes can only be as many when the new title is as long as the old. A failed
        // assertion here ends this helper and not the test that called it.
        ASSERT_EQ (file.getSize(), size);
        ASSERT_TRUE (file.setLastModificationTime (time));
    }
}

// The buttons of the "File changed on disk" question, numbered from 1 as the scripted answers
// expect them. Closing it with Escape is a further answer and has a value of its own.
enum ChangedOnDiskAnswer
{
    answerKeepMine = 1,
    answerReload = 2,
    answerSaveAsInstead = 3
};
} // namespace

TEST_F (Editor, AFileChangedOnDiskIsReplacedOnlyAfterAsking)
{
    const auto song = folder.getChildFile ("song.rin");
    const auto copy = folder.getChildFile ("copy.rin");

    // One answer and what it leaves behind: the title in the song file, the title shown, whether
    // changes are still open, and which file is selected. With "Save As" the song keeps the other
    // program's title and the copy is shown.
    struct Case
    {
        const char* name;
        int answer;
        bool sameSizeAndTime;
        const char* onDisk;
        const char* shownTitle;
        bool stillModified;
        const char* shownPath;
    };

    // "Song" and "Thei" are of one size: that change shows in the bytes alone.
    const Case cases[] = {
        { "Keep Mine", answerKeepMine, false, "Mine", "Mine", false, "song.rin" },
        { "Keep Mine, same size and time", answerKeepMine, true, "Mine", "Mine", false, "song.rin" },
        { "Reload", answerReload, false, "Theirs", "Theirs", false, "song.rin" },
        { "Reload, same size and time", answerReload, true, "Thei", "Thei", false, "song.rin" },
        { "Save As", answerSaveAsInstead, false, "Theirs", "Mine", false, "copy.rin" },
        { "Escape", answerEscape, false, "Theirs", "Mine", true, "song.rin" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Puts the first content back, and the copy is deleted next, so nothing an earlier case
        // wrote is taken for a result of this one.
        writeSong (song, "Artist", "Song");
        copy.deleteFile();
        open (song);
        shown().recording.title = "Mine";
        // The change comes after the file has been opened and edited, so the save meets bytes that
        // differ from those the editor read.
        changeElsewhere (song, c.sameSizeAndTime ? "Thei" : "Theirs", c.sameSizeAndTime);

        prompts.asked.clear();
        prompts.answers = { c.answer };
        // A chooser answer is ready in each case, but "Save As" alone may use it. That it is left
        // over in the others shows that no chooser was opened.
        prompts.chosenFiles = { { copy } };
        // Starts as true, so "Reload" and "Escape" have to report the false themselves.
        bool written = true;
        editor->saveRin (false, [&] (bool w) { written = w; });

        EXPECT_EQ (prompts.asked, juce::StringArray ("File changed on disk"));
        EXPECT_TRUE (prompts.askedMessages[0].contains ("song.rin"));
        EXPECT_EQ (titleOnDisk (song), c.onDisk);
        EXPECT_EQ (shown().recording.title.get(), c.shownTitle);
        EXPECT_EQ (modified(), c.stillModified);
        EXPECT_EQ (state().selectedRinFile.get(), folder.getChildFile (c.shownPath).getFullPathName());
        EXPECT_EQ (written, c.answer == answerKeepMine || c.answer == answerSaveAsInstead);
        EXPECT_EQ (prompts.chosenFiles.empty(), c.answer == answerSaveAsInstead);

        // What was just written or read is the file as the editor knows it: the next save asks
        // nothing. After Escape the file is still another program's, and the question comes again.
        prompts.asked.clear();
        prompts.answers = {};

        if (c.answer == answerEscape)
            prompts.answers = { answerKeepMine };

        shown().recording.title = "Again";
        editor->saveRin (false);
        EXPECT_EQ (prompts.asked.size(), c.answer == answerEscape ? 1 : 0);
        // The path comes from the state because the shown file differs: after "Save As" this save
        // goes to the copy, and otherwise to the song.
        EXPECT_EQ (titleOnDisk (juce::File (state().selectedRinFile.get())), "Again");

        editor->closeAllRinFiles();
    }
}

TEST_F (Editor, TheSaveOfTheUnsavedChangesQuestionAsksAboutAFileChangedOnDisk)
{
    const auto song = writeSong (folder.getChildFile ("song.rin"), "Artist", "Song");
    const auto other = writeSong (folder.getChildFile ("other.rin"), "Artist", "Other");

    // "Reload" writes nothing, so the switch the question was for does not happen.
    open (song);
    shown().recording.title = "Mine";
    changeElsewhere (song, "Theirs", false);
    // Two questions follow each other: "Save" answers the one about the unsaved changes, and the
    // write it starts then finds the changed file and asks the second.
    prompts.answers = { answerSave, answerReload };
    editor->openRinFile (other.getFullPathName(), true, true);
    EXPECT_EQ (prompts.asked, (juce::StringArray { "Save changes", "File changed on disk" }));
    EXPECT_EQ (state().selectedRinFile.get(), song.getFullPathName());
    // "Reload" gives up the edit, so the other program's title is shown and nothing is left to
    // save.
    EXPECT_EQ (shown().recording.title.get(), "Theirs");
    EXPECT_FALSE (modified());

    // "Keep Mine" writes the file and goes on.
    shown().recording.title = "Mine";
    // The reload made the file on disk the known one, so it has to be changed once more for the
    // second question to come again.
    changeElsewhere (song, "Theirs again", false);
    prompts.answers = { answerSave, answerKeepMine };
    editor->openRinFile (other.getFullPathName(), true, true);
    EXPECT_EQ (titleOnDisk (song), "Mine");
    EXPECT_EQ (state().selectedRinFile.get(), other.getFullPathName());
    EXPECT_TRUE (prompts.told.isEmpty());
}

TEST_F (Editor, TheProgramsOwnWritesIntoTheShownFileAreNoChangeMadeElsewhere)
{
    const auto song = writeSong (folder.getChildFile ("song.rin"), "Artist", "Song");
    // Writes a label in the way other parts of the program do, through the state. It loads the
    // file from disk and not the open document, so the unsaved title does not get into the file
    // this way.
    const auto writeLabel = [&] (const juce::String& label) {
        return state().writeListedFile (song.getFullPathName(), [&] {
            auto loaded = zarn::loadRinFile (song);
            loaded.rin.recording.record_label = label;
            return zarn::saveRinFile (loaded.rin, song);
        });
    };

    open (song);
    shown().recording.title = "Mine";
    // The bytes on disk now differ from those read on opening, yet the state took part in the
    // write, so the save below must not take them for a foreign change.
    ASSERT_TRUE (writeLabel ("Ours").wasOk());
    editor->saveRin (false);
    EXPECT_TRUE (prompts.asked.isEmpty()) << "the program's own write asks nothing";
    EXPECT_EQ (titleOnDisk (song), "Mine");

    // A change from elsewhere before the program's own write is still noticed.
    changeElsewhere (song, "Theirs", false);
    // This write keeps the title "Theirs" and adds the label. Noting the result as the program's
    // own would hide the foreign change beneath it, and the save would then replace it without
    // asking.
    ASSERT_TRUE (writeLabel ("Ours again").wasOk());
    prompts.answers = { answerEscape };
    shown().recording.title = "Mine again";
    editor->saveRin (false);
    EXPECT_EQ (prompts.asked, juce::StringArray ("File changed on disk"));
    // After Escape nothing is written, so the foreign title is still in the file and the edit
    // remains in the editor.
    EXPECT_EQ (titleOnDisk (song), "Theirs");
}
} // namespace zarn::test
