// The recording details page: every field bound to its property, a save and reload, the
// "WRITE TO ALL LOADED RINS" actions, the project identifier, the layout and a screenshot.

#include "zarn_EditorTestSupport.h"

namespace zarn::test
{
namespace
{
// One row of the table that drives the field test: text to type, where to type it and where it
// should end up. The accessors are functions, not stored references, so a row can be applied to
// whatever page and recording the test passes in.
struct TextField
{
    // Used for the failure trace, not to look up the field.
    const char* caption;
    std::function<juce::TextEditor&(RecordingEditor&)> editor;
    std::function<juce::String (zarn::Recording&)> stored;
    // Differs from the expected text where the editor formats its input. The expected text is
    // compared with both the editor and the stored property.
    const char* typed;
    const char* expected;
};

// Builds the table on the first call and hands out the same vector afterwards. The order matters
// in one place: the reload test waits for row 0 to read "Other", so the first row has to be a
// field that the other song fills with that text.
const std::vector<TextField>& textFields()
{
    using R = RecordingEditor;
    using Rec = zarn::Recording;
    // The GRid, ISRC and ISWC rows are typed bare and expected with separators: "USSKG1912345"
    // becomes "US-SKG-19-12345" and "T0345246801" becomes "T-034.524.680-1". The remaining rows
    // expect exactly what was typed, including the line break in the description.
    static const std::vector<TextField> fields {
        { "Main Artist", [] (R& p) -> juce::TextEditor& { return *p.getBasicInfo().mainArtist.editor; }, [] (Rec& r) { return r.artist_name.get(); }, "Ann", "Ann" },
        { "Song Name", [] (R& p) -> juce::TextEditor& { return *p.getBasicInfo().songName.editor; }, [] (Rec& r) { return r.title.get(); }, "Intro", "Intro" },
        { "Song Version", [] (R& p) -> juce::TextEditor& { return *p.getBasicInfo().songVersion.editor; }, [] (Rec& r) { return r.version.get(); }, "Live", "Live" },
        { "Song Genre", [] (R& p) -> juce::TextEditor& { return *p.getBasicInfo().songGenre.editor; }, [] (Rec& r) { return r.genre.get(); }, "Folk", "Folk" },
        { "Album/EP Name", [] (R& p) -> juce::TextEditor& { return *p.getReleaseDetails().albumTitle.editor; }, [] (Rec& r) { return r.albumRef.album.album_title.get(); }, "Days", "Days" },
        { "Album/EP Artist Name", [] (R& p) -> juce::TextEditor& { return *p.getReleaseDetails().albumArtist.editor; }, [] (Rec& r) { return r.albumRef.album.artist_name.get(); }, "Ann & Co", "Ann & Co" },
        { "Album/EP Version", [] (R& p) -> juce::TextEditor& { return *p.getReleaseDetails().albumVersion.editor; }, [] (Rec& r) { return r.albumRef.album.version.get(); }, "Deluxe", "Deluxe" },
        { "Album/EP Genre", [] (R& p) -> juce::TextEditor& { return *p.getReleaseDetails().albumGenre.editor; }, [] (Rec& r) { return r.albumRef.album.genre.get(); }, "Pop", "Pop" },
        { "Record Label", [] (R& p) -> juce::TextEditor& { return *p.getReleaseDetails().recordLabel.editor; }, [] (Rec& r) { return r.record_label.get(); }, "Label", "Label" },
        { "Track Number", [] (R& p) -> juce::TextEditor& { return *p.getReleaseDetails().trackNumber.editor; }, [] (Rec& r) { return r.albumRef.track_number.get(); }, "7", "7" },
        { "Disc Number", [] (R& p) -> juce::TextEditor& { return *p.getReleaseDetails().discNumber.editor; }, [] (Rec& r) { return r.albumRef.disc_number.get(); }, "2", "2" },
        { "UPC/EAN", [] (R& p) -> juce::TextEditor& { return *p.getReleaseDetails().upcEan.editor; }, [] (Rec& r) { return r.albumRef.album.upc_ean.get(); }, "012345678905", "012345678905" },
        { "GRid", [] (R& p) -> juce::TextEditor& { return p.getReleaseDetails().grid.getEditor(); }, [] (Rec& r) { return r.albumRef.album.grid.get(); }, "A12425GABC1234002M", "A1-2425G-ABC1234002-M" },
        { "Catalog ID", [] (R& p) -> juce::TextEditor& { return *p.getReleaseDetails().catalogId.editor; }, [] (Rec& r) { return r.albumRef.album.catalog_id.get(); }, "CAT-1", "CAT-1" },
        { "Key Signature", [] (R& p) -> juce::TextEditor& { return *p.getAdvancedInfo().keySignature.editor; }, [] (Rec& r) { return r.key_signature.get(); }, "C minor", "C minor" },
        { "Time Signature", [] (R& p) -> juce::TextEditor& { return *p.getAdvancedInfo().timeSignature.editor; }, [] (Rec& r) { return r.time_signature.get(); }, "3/4", "3/4" },
        { "Tempo", [] (R& p) -> juce::TextEditor& { return *p.getAdvancedInfo().tempo.editor; }, [] (Rec& r) { return r.tempo.get(); }, "96", "96" },
        { "Moods", [] (R& p) -> juce::TextEditor& { return *p.getAdvancedInfo().moods.editor; }, [] (Rec& r) { return r.moods.get(); }, "Calm", "Calm" },
        { "Original Artist", [] (R& p) -> juce::TextEditor& { return *p.getAdvancedInfo().originalArtist.editor; }, [] (Rec& r) { return r.original_artist.get(); }, "Bo", "Bo" },
        { "Orvane Description", [] (R& p) -> juce::TextEditor& { return *p.getDescription().description.editor; }, [] (Rec& r) { return r.notes.get(); }, "A song\nabout days", "A song\nabout days" },
        { "ISRC", [] (R& p) -> juce::TextEditor& { return p.getCodes().isrc.getEditor(); }, [] (Rec& r) { return r.isrc.get(); }, "USSKG1912345", "US-SKG-19-12345" },
        { "ISWC", [] (R& p) -> juce::TextEditor& { return p.getCodes().iswc.getEditor(); }, [] (Rec& r) { return r.iswc.get(); }, "T0345246801", "T-034.524.680-1" },
        { "Project ID", [] (R& p) -> juce::TextEditor& { return *p.getCodes().projectId.editor; }, [] (Rec& r) { return r.albumRef.album.project_id.get(); }, "p-1", "p-1" },
    };
    return fields;
}

// Selects an item by its visible text and notifies listeners before returning. It can select only
// what the box already lists, so a box whose items are filled later has to be ready first.
void chooseText (juce::ComboBox& box, const juce::String& text)
{
    // The index finds the item, but the selection goes by item id, as the two need not match. The
    // loop does not stop at a match, so with duplicate texts the last one stays selected.
    for (int i = 0; i < box.getNumItems(); ++i)
        if (box.getItemText (i) == text)
            box.setSelectedId (box.getItemId (i), juce::sendNotificationSync);

    // A failed assertion returns from this helper only. The calling test carries on, and its later
    // comparisons fail as well.
    ASSERT_EQ (box.getText(), text);
}

/** Fills the controls that are not text editors through their widgets. */
void fillChoices (RecordingEditor& page)
{
    // For the two dates and the duration, setting the text and calling updateValue are separate
    // steps, and both are done for each.
    auto& release = page.getReleaseDetails().releaseDate;
    release.setDateText ("2021-04-07");
    release.updateValue();
    auto& mastered = page.getAdvancedInfo().dateMastered;
    mastered.setDateText ("2021-03-01");
    mastered.updateValue();
    auto& duration = page.getAdvancedInfo().duration.component;
    duration.setDurationText ("00:03:45");
    duration.updateValue();

    chooseText (page.getCodes().updateType.component, "Update");

    // Both formats are chosen before any sample rate or bit depth, since the wanted rates belong
    // to different formats: "176.4k" goes with PCM(WAV) and "5.6" with DSD.
    auto& technical = page.getTechnicalInfo();
    chooseText (technical.sourceFormat.component.getFormatBox(), "PCM(WAV)");
    chooseText (technical.mixFormat.component.getFormatBox(), "DSD");
    // Lets work posted by the format choices finish, so that the rate and depth boxes are in their
    // final state before items are picked from them.
    runPostedMessages();
    chooseText (technical.sourceFormat.component.getSampleRateBox(), "176.4k");
    chooseText (technical.sourceFormat.component.getBitDepthBox(), "24-bit");
    chooseText (technical.mixFormat.component.getSampleRateBox(), "5.6");
    chooseText (technical.mixFormat.component.getBitDepthBox(), "1-bit");
    // triggerClick posts the click instead of performing it, so nothing has changed yet when it
    // returns. Button 0 stands for "Yes" and button 1 for "No".
    technical.containsSamples.component.getButton (0)->triggerClick();
    technical.explicitContent.component.getButton (1)->triggerClick();
    // Waits on the click posted last, which comes after the one for samples. The result is not
    // checked here: a timeout shows up when the caller compares the stored values.
    pumpMessagesUntil ([&] { return technical.explicitContent.component.getValueObject().toString() == "No"; });
}

// A snapshot of one setting as the document stores it and as the page shows it. The strings are
// copies, so a new list has to be made after a change.
struct Choice
{
    const char* what;
    juce::String stored;
    juce::String shown;
};

// The order has to match expectedChoices, because the two lists are compared by index. Format,
// rate and depth are joined with spaces into one string such as "DSD 5.6 1-bit", so a missing part
// also fails the comparison.
std::vector<Choice> choicesOf (RecordingEditor& page, zarn::Recording& r)
{
    auto& technical = page.getTechnicalInfo();
    // Each of these components holds three boxes, for format, sample rate and bit depth, which are
    // read together below.
    auto& source = technical.sourceFormat.component;
    auto& mix = technical.mixFormat.component;
    return {
        { "release date", r.release_date.get(), page.getReleaseDetails().releaseDate.getDateText() },
        { "date mastered", r.date_mastered.get(), page.getAdvancedInfo().dateMastered.getDateText() },
        { "duration", r.duration.get(), page.getAdvancedInfo().duration.component.getDurationText() },
        { "update type", r.notification_type.get(), page.getCodes().updateType.component.getText() },
        { "source format", r.source_format.get() + " " + r.source_samplerate.get() + " " + r.source_bitdepth.get(),
          source.getFormatBox().getText() + " " + source.getSampleRateBox().getText() + " " + source.getBitDepthBox().getText() },
        { "mix format", r.mix_format.get() + " " + r.mix_samplerate.get() + " " + r.mix_bitdepth.get(),
          mix.getFormatBox().getText() + " " + mix.getSampleRateBox().getText() + " " + mix.getBitDepthBox().getText() },
        { "contains samples", r.contains_samples.get(),
          technical.containsSamples.component.getButton (0)->getToggleState() ? "Yes" : "" },
        { "explicit", r.is_explicit.get(), technical.explicitContent.component.getButton (1)->getToggleState() ? "No" : "" },
    };
}

// The values set by fillChoices, in the order of choicesOf. The loops run to this list's size and
// index the other without a range check, so an entry added here needs one there too.
const std::vector<juce::String> expectedChoices { "2021-04-07", "2021-03-01", "00:03:45", "Update", "PCM(WAV) 176.4k 24-bit",
                                                  "DSD 5.6 1-bit", "Yes", "No" };

struct RecordingPage : public EditorFixture
{
    // Looked up through the editor on each call, so it needs a live editor.
    RecordingEditor& page() { return editor->getContent().getRecordingEditor(); }

    /** In a new song, the hour box left empty: the minutes (and seconds, when given) chosen give
        the stored text, the file's Duration and what reading the file gives back. */
    void checkDurationChosenInANewSong (const juce::String& minutes, const juce::String& seconds, const juce::String& stored,
                                        const juce::String& written, const juce::String& readBack)
    {
        const auto file = writeSong (folder.getChildFile ("song.rin"), "First", "Song");
        open (file);
        runPostedMessages();
        auto& duration = page().getAdvancedInfo().duration.component;
        // The choice notifies at once, so the duration is first built from minutes alone and then
        // again if seconds follow.
        chooseText (duration.getMinuteBox(), minutes);

        // Empty seconds mean that the box is left untouched, not that a zero is chosen.
        if (seconds.isNotEmpty())
            chooseText (duration.getSecondBox(), seconds);

        // The missing hour counts as zero in the stored text but is not filled into the box.
        EXPECT_EQ (duration.getHourBox().getText(), "");
        EXPECT_TRUE (pumpMessagesUntil ([&] { return shown().recording.duration.get() == stored; })) << shown().recording.duration.get();

        bool saved = false;
        // The flag is asserted straight after the call with no messages run between, so the
        // callback has to be called before saveRin returns.
        editor->saveRin (false, [&] (bool ok) { saved = ok; });
        ASSERT_TRUE (saved);
        // The raw text is checked as well, because reading the file back gives a converted value:
        // "PT00H03M42S" in the file is read as "00:03:42".
        EXPECT_TRUE (file.loadFileAsString().contains ("<Duration>" + written + "</Duration>"));
        EXPECT_EQ (zarn::loadRinFile (file).rin.recording.duration.get(), readBack);
    }

    /** Files with distinct album, label, technical and numbering values, opened in order. */
    juce::Array<juce::File> openSongs (int count)
    {
        juce::Array<juce::File> files;

        for (int i = 1; i <= count; ++i)
        {
            zarn::Rin song;
            song.recording.artist_name = "Artist " + juce::String (i);
            song.recording.title = "Song " + juce::String (i);
            // A single digit follows the fixed zero, so count has to stay below 10: song 3 gets
            // 2020-01-03, while a tenth would get 2020-01-010.
            song.recording.release_date = "2020-01-0" + juce::String (i);
            song.recording.record_label = "Label " + juce::String (i);
            song.recording.mix_format = "Analog";
            song.recording.source_format = "DSD";
            song.recording.albumRef.track_number = juce::String (i);
            song.recording.albumRef.disc_number = "1";
            song.recording.albumRef.album.album_title = "Album " + juce::String (i);
            song.recording.albumRef.album.catalog_id = "CAT " + juce::String (i);
            const auto file = folder.getChildFile ("song" + juce::String (i) + ".rin");
            // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
            // returns a value.
            EXPECT_TRUE (zarn::saveRinFile (song, file));
            // The flag is true for the first song alone. That song stays the shown document while
            // the rest are added, so edits made through shown() belong to files[0].
            open (file, i == 1);
            files.add (file);
        }

        return files;
    }
};
} // namespace

TEST_F (RecordingPage, EveryFieldWritesItsPropertyAndASaveAndReloadKeepsIt)
{
    const auto file = writeSong (folder.getChildFile ("song.rin"), "First", "Song");
    open (file);
    runPostedMessages(); // the loaded values reach the fields before anything is typed
    // The test works on the page's own fields, so it stops here if the new recording wizard is
    // present.
    ASSERT_EQ (page().getNewRecordingWizard(), nullptr);
    // Kept across the later opens and read again after the reload, which relies on shown()
    // referring to the same object whichever file is open.
    auto& recording = shown().recording;

    for (const auto& field : textFields())
    {
        SCOPED_TRACE (field.caption);
        auto& text = field.editor (page());
        // Clears the loaded value and sends a change notification, so the empty state also passes
        // through the binding before the new text arrives.
        text.setText ({}, true);
        runPostedMessages(); // as between two key presses
        // Inserting at the caret passes through the editor's input filter, as typing does. The
        // formatted text is expected at once, while the property may need messages to run before
        // it follows.
        text.insertTextAtCaret (field.typed);
        EXPECT_EQ (text.getText(), field.expected);
        EXPECT_TRUE (pumpMessagesUntil ([&] { return field.stored (recording) == field.expected; }))
            << "written as typed: " << field.stored (recording);
    }

    fillChoices (page());

    // Only the stored half is compared before the save. The shown half is compared after the
    // reload, when the page has been filled from the file.
    for (size_t i = 0; i < expectedChoices.size(); ++i)
    {
        const auto choices = choicesOf (page(), recording);
        SCOPED_TRACE (choices[i].what);
        EXPECT_EQ (choices[i].stored, expectedChoices[i]);
    }

    EXPECT_TRUE (modified());
    bool saved = false;
    editor->saveRin (false, [&] (bool written) { saved = written; });
    ASSERT_TRUE (saved);

    // A different file first, so that every field is seen to change back.
    open (writeSong (folder.getChildFile ("other.rin"), "Other", "Other"));
    // Until the other song has reached the page, the editors may still hold the typed text, and
    // the checks after the reload could pass without anything having been loaded.
    EXPECT_TRUE (pumpMessagesUntil ([&] { return textFields()[0].editor (page()).getText() == "Other"; }));
    open (file);
    runPostedMessages();

    for (const auto& field : textFields())
    {
        SCOPED_TRACE (field.caption);
        EXPECT_EQ (field.editor (page()).getText(), field.expected);
        EXPECT_EQ (field.stored (recording), field.expected);
    }

    const auto choices = choicesOf (page(), recording);

    for (size_t i = 0; i < expectedChoices.size(); ++i)
    {
        SCOPED_TRACE (choices[i].what);
        EXPECT_EQ (choices[i].stored, expectedChoices[i]);
        EXPECT_EQ (choices[i].shown, expectedChoices[i]);
    }

    // Filling the fields from a file also changes their contents, and that must not count as an
    // edit.
    EXPECT_FALSE (modified());
}

// Minutes and seconds chosen with the hour box left empty: less than an hour, stored, written
// to the file and sent to the code services as such.
TEST_F (RecordingPage, ADurationWithoutHoursIsZeroHoursInTheDocumentAndTheFile)
{
    // The same duration has three forms: unpadded "0:3:42" in the document, "PT00H03M42S" in the
    // file and padded "00:03:42" when read back.
    checkDurationChosenInANewSong ("3 min", "42 sec", "0:3:42", "PT00H03M42S", "00:03:42");
}

// Minutes alone: the hour and the second boxes left empty are zero.
TEST_F (RecordingPage, ADurationOfMinutesAloneIsZeroHoursAndSeconds)
{
    checkDurationChosenInANewSong ("45 min", {}, "0:45:0", "PT00H45M00S", "00:45:00");
}

// Edits the open document without saving, writes one group of details to three files, and checks
// on disk that this group changed and the rest did not.
TEST_F (RecordingPage, WriteReleaseDetailsToAllLoadedFiles)
{
    const auto files = openSongs (3);
    auto& album = shown().recording.albumRef.album;
    album.project_id = "project-7";
    album.album_title = "Shared Album";
    // Removed and not set to empty, so the target files have to lose a property they hold, such as
    // "CAT 2", and not merely receive new values.
    album.tree.removeProperty (zarn::IDs::catalog_id, nullptr);
    shown().recording.record_label = "Shared Label";
    // Outside the release group. It has to stay off the disk during the group write and reach it
    // with the full save at the end.
    shown().recording.title = "Unsaved title";

    // The click is posted, so the files are still unchanged when this returns. The wait below
    // watches the last of the three files, as they are written in the order they were opened.
    page().getReleaseDetails().actionButton->triggerClick();
    pumpMessagesUntil ([&] { return zarn::loadRinFile (files[2]).rin.recording.record_label.get() == "Shared Label"; });

    for (int i = 0; i < files.size(); ++i)
    {
        SCOPED_TRACE (i);
        const auto n = juce::String (i + 1);
        // Read afresh from disk, for the open file too: files[0] is expected to hold the shared
        // album but still the title "Song 1".
        auto loaded = zarn::loadRinFile (files[i]);
        ASSERT_TRUE (loaded.loaded);
        auto& r = loaded.rin.recording;
        EXPECT_EQ (r.albumRef.album.project_id.get(), "project-7");
        EXPECT_EQ (r.albumRef.album.album_title.get(), "Shared Album");
        EXPECT_EQ (r.albumRef.album.catalog_id.get(), "") << "a property the open album lacks is removed";
        EXPECT_EQ (r.record_label.get(), "Shared Label");
        EXPECT_EQ (r.release_date.get(), "2020-01-0" + n) << "not copied";
        EXPECT_EQ (r.albumRef.track_number.get(), n);
        EXPECT_EQ (r.albumRef.disc_number.get(), "1");
        EXPECT_EQ (r.title.get(), "Song " + n) << "other unsaved edits are not written";
        EXPECT_EQ (r.mix_format.get(), "Analog") << "technical details are another group";
    }

    EXPECT_TRUE (modified()) << "the open document keeps its modified flag";
    EXPECT_TRUE (prompts.told.isEmpty());

    // The program wrote the open file itself: its save asks nothing about a change on disk.
    editor->saveRin (false);
    EXPECT_TRUE (prompts.asked.isEmpty());
    EXPECT_EQ (titleOnDisk (files[0]), "Unsaved title");
}

// With five files and the third read-only, the first two are written, the write stops, and the
// fourth and fifth stay as they were. A second run without the obstacle then reaches the end.
TEST_F (RecordingPage, WriteTechnicalDetailsStopsAtAFileThatIsNotWritten)
{
    const auto files = openSongs (5);
    editor->newRinFile(); // listed, never written: neither loaded nor made
    // Taken while the new file is still selected, since opening files[0] below changes the
    // selection. The path is used to check that the file is never created.
    const auto unwritten = state().selectedRinFile.get();
    // Queued before the open, because leaving the new unsaved file asks whether to save it.
    prompts.answers.push_back (answerDontSave);
    open (files[0]);

    shown().recording.mix_format = "";
    shown().recording.source_format = "PCM(WAV)";
    shown().recording.is_explicit = "Yes";
    ASSERT_TRUE (files[2].setReadOnly (true));
    // The whole text is kept, so any change to the file after the failing one is noticed, not just
    // one in the technical properties.
    const auto fourthBefore = files[3].loadFileAsString();

    // Called directly and not through a button, which makes the result available at once.
    EXPECT_FALSE (page().writeToAllLoadedRins (RecordingEditor::Group::technical));
    // Comparing the whole list shows that one message was given, although three files were left
    // unwritten.
    EXPECT_EQ (prompts.told, juce::StringArray ("Details could not be written to loaded files"));

    // Files written before the failure keep their new values; nothing is rolled back. Their labels
    // stay different because the label belongs to the release group.
    for (int i : { 0, 1 })
    {
        auto r = zarn::loadRinFile (files[i]).rin.recording;
        EXPECT_EQ (r.mix_format.get(), "") << i;
        EXPECT_EQ (r.source_format.get(), "PCM(WAV)") << i;
        EXPECT_EQ (r.is_explicit.get(), "Yes") << i;
        EXPECT_EQ (r.record_label.get(), "Label " + juce::String (i + 1)) << i;
    }

    EXPECT_EQ (zarn::loadRinFile (files[2]).rin.recording.mix_format.get(), "Analog");
    EXPECT_EQ (files[3].loadFileAsString(), fourthBefore);
    EXPECT_EQ (zarn::loadRinFile (files[4]).rin.recording.mix_format.get(), "Analog");
    EXPECT_FALSE (juce::File (unwritten).exists());

    files[2].setReadOnly (false);
    // Emptied so that the last check concerns the second run alone.
    prompts.told.clear();
    EXPECT_TRUE (page().writeToAllLoadedRins (RecordingEditor::Group::technical));
    EXPECT_EQ (zarn::loadRinFile (files[4]).rin.recording.mix_format.get(), "");
    EXPECT_FALSE (juce::File (unwritten).exists());
    EXPECT_TRUE (prompts.told.isEmpty());
}

TEST_F (RecordingPage, GenerateProjectIdFillsAVersionFourIdentifierOnce)
{
    open (writeSong (folder.getChildFile ("song.rin"), "A", "B"));
    runPostedMessages();
    auto& codes = page().getCodes();
    // The song has no project identifier yet, which is what makes the button available.
    ASSERT_TRUE (codes.actionButton->isEnabled());

    codes.generateProjectId();
    runPostedMessages();
    const auto id = shown().recording.albumRef.album.project_id.get();
    EXPECT_EQ (codes.projectId.editor->getText(), id);
    // 32 hexadecimal digits and four hyphens.
    EXPECT_EQ (id.length(), 36);
    // Groups of 8, 4, 4, 4 and 12 digits put the third group at index 8 + 1 + 4 + 1 = 14, where
    // the version digit stands. The fourth group starts five places later, at 19, and its first
    // digit carries the variant, one of 8, 9, a or b.
    EXPECT_EQ (id[14], '4');
    EXPECT_TRUE (juce::String ("89ab").containsChar (id[19]));
    EXPECT_TRUE (id.containsOnly ("0123456789abcdef-"));
    EXPECT_EQ (juce::StringArray::fromTokens (id, "-", {}).size(), 5);
    // Disabled while an identifier is present, so a second click cannot replace it.
    EXPECT_FALSE (codes.actionButton->isEnabled());
    EXPECT_NE (CodeSection::makeProjectId(), id);

    // Clearing the field with a notification empties the property too, which makes the button
    // available again.
    codes.projectId.editor->setText ({}, true);
    runPostedMessages();
    EXPECT_TRUE (pumpMessagesUntil ([&] { return codes.actionButton->isEnabled(); }));
}

TEST_F (RecordingPage, LayoutOfSectionsAndRows)
{
    open (writeSong (folder.getChildFile ("song.rin"), "A", "B"));
    runPostedMessages();
    RecordingEditor& p = page();
    // The last section ends at 1395 + 180 = 1575, and a margin of 50 below it gives 1625.
    EXPECT_EQ (p.getContentHeight(), 1625);
    p.setSize (1000, 1625);
    // Margins of 50 on both sides leave 900 of the 1000 for a section. The next one starts at 50 +
    // 180 + 25 = 255, with a gap of 25 between them.
    EXPECT_EQ (p.getBasicInfo().getBounds(), juce::Rectangle<int> (50, 50, 900, 180));
    EXPECT_EQ (p.getReleaseDetails().getBounds(), juce::Rectangle<int> (50, 255, 900, 425));
    EXPECT_EQ (p.getTechnicalInfo().getBounds(), juce::Rectangle<int> (50, 1395, 900, 180));

    auto& release = p.getReleaseDetails();
    // Positions of rows and buttons are relative to their section. The button keeps 25 from the
    // right and bottom edges: 575 + 300 = 875 of 900, and 350 + 50 = 400 of 425.
    EXPECT_EQ (release.albumTitle.getBounds(), juce::Rectangle<int> (25, 25, 500, 25));
    EXPECT_EQ (release.trackNumber.getBounds(), juce::Rectangle<int> (25, 235, 320, 25));
    EXPECT_EQ (release.actionButton->getBounds(), juce::Rectangle<int> (575, 350, 300, 50));
    EXPECT_EQ (p.getBasicInfo().mainArtist.getBounds(), juce::Rectangle<int> (25, 25, 680, 25));
    EXPECT_EQ (p.getDescription().description.getBounds(), juce::Rectangle<int> (20, 20, 690, 100));

    // With the same margins a section would be 200 wide. The main artist row leaves 220 of a 900
    // wide section free, so plain subtraction would give -20.
    p.setSize (300, 1625);
    EXPECT_EQ (p.getBasicInfo().mainArtist.getWidth(), 0) << "never negative";
    EXPECT_EQ (release.albumTitle.getWidth(), 0);
}

TEST_F (RecordingPage, ScreenshotWithARichDocument)
{
    auto window = std::make_unique<ScreenshotWindow> (*editor);

    open (dataFile ("editor/rich-recording.rin"));
    EXPECT_EQ (shown().recording.title.get(), "Morning Light");
    // The wizard may still be there just after opening, and the picture is meant to show the page
    // without it.
    EXPECT_TRUE (pumpMessagesUntil ([&] { return page().getNewRecordingWizard() == nullptr; }));
    runPostedMessages();
    EXPECT_EQ (page().getReleaseDetails().grid.getEditor().getText(), "A1-2425G-ABC1234002-M");

    const auto image = ScreenshotWindow::write (*editor, "editor-recording-page.png");
    EXPECT_EQ (image.getPixelAt (300, 20).getARGB(), 0xffe9e9e9u) << "the page shows";

    // The window was made around the editor, so it has to go first. The page must not be used
    // after this.
    window.reset();
    editor.reset();
}
} // namespace zarn::test
