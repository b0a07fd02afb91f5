/*
 * Drives the SAG form page as a user would: files are loaded through the button, a studio is
 * chosen, fields are filled and the report is exported, while the tests compare page state,
 * visible components, recorded prompts and JSON. The order matters, because studios come from the
 * loaded files and professionals and producers from the chosen studio. Clicks, row removals and
 * step changes take effect later through the message loop, so the tests pump messages or wait for
 * a step before they look. The wizard step follows from the state, forward and backward.
 */
#include "zarn_SagFormTestSupport.h"

namespace
{
using zarn::SagFormGenerator;
using zarn::test::SagFixtureFiles;

// Captions come in list order, so comparing the result checks the sorting as well as the names.
juce::StringArray buttonCaptions (const zarn::LoadedRinButtonList& list)
{
    juce::StringArray captions;

    for (int i = 0; i < list.getNumButtons(); ++i)
        captions.add (list.getButton (i)->getCaptionText());

    return captions;
}

// Reads by index from 0, whereas the ids given to setSelectedId in these tests start at 1.
juce::StringArray itemTexts (const juce::ComboBox& box)
{
    juce::StringArray texts;

    for (int i = 0; i < box.getNumItems(); ++i)
        texts.add (box.getItemText (i));

    return texts;
}

// Two separately built object trees held in juce::var compare by identity, not content, so they
// are compared as text. The order of properties therefore counts too.
juce::String oneLine (const juce::var& json)
{
    return juce::JSON::toString (json, true);
}

// Holds the steps that several tests share. loadRichSetAndChooseStudio has to come first:
// fillSessionDetails picks from the producers, and completeJo from the professionals, that the
// chosen studio brings in.
class SagPage : public zarn::test::SagPageTest
{
protected:
    /** Loads the rich set, chooses Bayside Sound and waits for the session step. */
    void loadRichSetAndChooseStudio()
    {
        loadThroughButton (fixtures.richSet());
        // The studio box is filled from the loaded files, so the choice has to wait until the
        // session step is reached.
        ASSERT_TRUE (reaches<zarn::SagFormEditSessionInfoState>());
        chooseStudio (1);
        // Later steps address the three by index: Maria is 0, Sam 1 and Jo 2. A failed ASSERT ends
        // this helper, not the test that called it.
        ASSERT_EQ (page.getState().professionals.size(), 3);
    }

    /** Completes every session field: producer, first preset time, recording type. */
    void fillSessionDetails()
    {
        auto& session = page.getSessionEditorContainer();
        // The synchronous notification carries the choice into the page before the call returns,
        // so callers can check the result without pumping messages.
        session.producerEditor.producer.control.setSelectedId (1, juce::sendNotificationSync);
        session.sessionTimes.getRow (0)->timeRange.presetBox.setSelectedId (1, juce::sendNotificationSync);
        session.typeEditor.type.control.setSelectedId (2, juce::sendNotificationSync);
    }

    /** Gives Jo, the one professional the files left incomplete, an address and an SSN. */
    void completeJo()
    {
        // The entry works as a handle onto the page state: assigning its fields changes the form
        // itself, which shows up in the participant row, the wizard step and the JSON.
        auto jo = page.getState().professionals.getAll()[2];
        jo.address = "3 Dock Lane";
        jo.city = "Oakland";
        jo.state = "CA";
        jo.ssn = "5555";
    }
};
} // namespace

TEST_F (SagPage, LoadedRinsListTracksInOrderWhileRecordingsKeepTheSelectionOrder)
{
    EXPECT_TRUE (reaches<zarn::SagFormSelectFilesState>());
    EXPECT_EQ (page.getContent().progress.getNumRows(), 1);
    EXPECT_EQ (page.getSessionEditorContainer().studioEditor.studio.control.getTextWhenNothingSelected(),
               "Select files for studios to appear");

    const auto files = fixtures.richSet();
    loadThroughButton (files);

    ASSERT_EQ (prompts.filesAsked.size(), 1);
    EXPECT_EQ (prompts.filesAsked[0].request.title, "Select RIN File(s)");
    EXPECT_EQ (prompts.filesAsked[0].request.patterns, "*.rin");
    EXPECT_TRUE (prompts.notices.isEmpty()) << prompts.notices.joinIntoString (", ");

    EXPECT_EQ (buttonCaptions (page.getLoadedRinsComponent().getList()),
               juce::StringArray ("night-drive.rin", "harbor-lights.rin", "low-tide.rin"));

    juce::StringArray recordings;

    for (const auto& recording : page.getState().recordings.getAll())
        recordings.add (juce::String (recording.recording_reference.get()) + ":" + recording.track_number.get() + ":"
                        + recording.title.get());

    // Each entry is reference:track:title. Low Tide was selected first, so it has reference 0
    // although its track number is 3, while the button list above puts it last by track.
    EXPECT_EQ (recordings, juce::StringArray ("0:3:Low Tide", "1:1:Night Drive", "2:2:Harbor Lights"));
    EXPECT_EQ (lastFilesChosen(), files);

    auto& state = page.getState();
    EXPECT_EQ (state.artist_name.get(), "The Lanterns");
    EXPECT_EQ (state.release_name.get(), SagFixtureFiles::album);
    EXPECT_EQ (state.record_co.get(), "Tidewater Records");

    auto& session = page.getSessionEditorContainer();
    EXPECT_EQ (itemTexts (session.studioEditor.studio.control), juce::StringArray (SagFixtureFiles::bayside, SagFixtureFiles::hilltop));
    EXPECT_EQ (session.studioEditor.studio.control.getTextWhenNothingSelected(), "Select studio");

    // The one session time offers every recording, all ticked.
    ASSERT_EQ (session.sessionTimes.getNumRows(), 1);
    EXPECT_EQ (session.sessionTimes.getRow (0)->trackSelector.getNumToggles(), 3);
    EXPECT_EQ (session.sessionTimes.getRow (0)->trackSelector.getToggle (1)->getButtonText(), "1 - Night Drive");
    // The ids are the recording references from 0, joined with commas, not the track numbers 1 to
    // 3.
    EXPECT_EQ (state.sessionTimes.getAll()[0].recording_ids.get(), "0,1,2");

    EXPECT_TRUE (reaches<zarn::SagFormEditSessionInfoState>());
    EXPECT_EQ (page.getContent().progress.getNumRows(), 4);
    EXPECT_EQ (page.getParticipantEditor().getTable().getHelpRow().getText(), "Select studio for professionals to appear");

    // "Close all" brings the empty page back.
    page.getLoadedRinsComponent().closeAllButton.triggerClick();
    EXPECT_TRUE (reaches<zarn::SagFormSelectFilesState>());
    EXPECT_EQ (page.getLoadedRinsComponent().getList().getNumButtons(), 0);
    EXPECT_EQ (state.recordings.size(), 0);
    // Closing the files empties the recordings but leaves one session time, so the editor still
    // has a row, now without toggles.
    EXPECT_EQ (state.sessionTimes.size(), 1);
    EXPECT_EQ (session.sessionTimes.getNumRows(), 1);
    EXPECT_EQ (session.sessionTimes.getRow (0)->trackSelector.getNumToggles(), 0);
    EXPECT_EQ (session.studioEditor.studio.control.getNumItems(), 0);
    EXPECT_EQ (session.studioEditor.studio.control.getTextWhenNothingSelected(), "Select files for studios to appear");
    EXPECT_EQ (page.getParticipantEditor().getTable().getHelpRow().getText(), "Select files and studio for professionals to appear");
}

// Each case is checked twice: first the bits computed directly from the loaded files, then the one
// alert the page shows for the same files. Several bits can be set together, but the user gets a
// single message.
TEST_F (SagPage, LoadChecksSetTheirBitsAndTheAlertFollowsThePriority)
{
    using P = zarn::test::SagFixtureFiles;
    const auto s = P::studio (P::bayside, "12 Pier Road", "Oakland", "");

    struct Case
    {
        const char* name;
        juce::Array<juce::File> files;
        int bits;
        juce::String title, message;
    };

    const juce::String missing ("The selected file(s) contain one or more recordings with a missing ");
    // The rows with two bits fix the priority: a missing album title is told before a missing
    // artist name, a missing artist name before several albums, and no vocalists before no
    // producers. In "no album title" one file has an album and the other an empty one, which sets
    // missingAlbumTitle but not severalAlbums, so an empty title does not count as a second album.
    // One file with a gap is enough to set its bit.
    const std::vector<Case> cases {
        { "two albums", { fixtures.write ("a1.rin", "A", "1", { s, P::maria(), P::pat() }), fixtures.write ("b1.rin", "B", "2", { s, P::maria(), P::pat() }, "Other Album") }, SagFormGenerator::severalAlbums, "Too many albums selected", "Reports must be generated for one album at a time" },
        { "no album title", { fixtures.write ("a2.rin", "A", "1", { s, P::maria(), P::pat() }), fixtures.write ("b2.rin", "B", "2", { s, P::maria(), P::pat() }, "") }, SagFormGenerator::missingAlbumTitle, "Missing information", missing + "album title" },
        { "no artist and no album title", { fixtures.write ("a3.rin", "A", "1", { s, P::maria(), P::pat() }, P::album, ""), fixtures.write ("b3.rin", "B", "2", { s, P::maria(), P::pat() }, "") }, SagFormGenerator::missingArtistName | SagFormGenerator::missingAlbumTitle, "Missing information", missing + "album title" },
        { "no artist", { fixtures.write ("a4.rin", "A", "1", { s, P::maria(), P::pat() }, P::album, "") }, SagFormGenerator::missingArtistName, "Missing information", missing + "artist name" },
        { "neither vocalists nor producers", { fixtures.write ("a5.rin", "A", "1", { s }) }, SagFormGenerator::noVocalists | SagFormGenerator::noProducers, "No vocalists found", "The selected file(s) do not contain any vocalists.\nReturn to Zedaruv Edivuro and enter any vocalists before generating a report" },
        { "no producers", { fixtures.write ("a6.rin", "A", "1", { s, P::maria() }) }, SagFormGenerator::noProducers, "No producers found", "The selected file(s) do not contain any producers.\nReturn to Zedaruv Edivuro and enter a producer before generating a report" },
        { "album differs and artist missing", { fixtures.write ("a7.rin", "A", "1", { s, P::maria(), P::pat() }), fixtures.write ("b7.rin", "B", "2", { s, P::maria(), P::pat() }, "Other", "") }, SagFormGenerator::severalAlbums | SagFormGenerator::missingArtistName, "Missing information", missing + "artist name" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // The checks below compare the whole arrays, so an alert left from the previous case would
        // fail this one.
        prompts.notices.clear();
        prompts.noticeMessages.clear();

        juce::Array<SagFormGenerator::LoadedRecording> loaded;

        for (const auto& file : c.files)
        {
            auto result = zarn::loadRinFile (file);
            ASSERT_TRUE (result.loaded);
            // The size is read before the element is added, so the references run 0, 1 and so on
            // in file order.
            loaded.add ({ result.rin, zarn::SagRecording (loaded.size(), result.rin.recording), file });
        }

        EXPECT_EQ (SagFormGenerator::checkLoadedSagRecordings (loaded), c.bits);

        loadThroughButton (c.files);
        EXPECT_EQ (prompts.notices, juce::StringArray (c.title));
        EXPECT_EQ (prompts.noticeMessages, juce::StringArray (c.message));
        // A refused load leaves nothing behind: no files, no buttons, no remembered selection and
        // no step forward. The next case relies on this, as it uses the same page.
        EXPECT_EQ (page.getState().rinFiles.size(), 0);
        EXPECT_EQ (page.getLoadedRinsComponent().getList().getNumButtons(), 0);
        EXPECT_TRUE (lastFilesChosen().isEmpty());
        EXPECT_TRUE (reaches<zarn::SagFormSelectFilesState>());
    }

    // An empty set gives no bit at all, not even noVocalists.
    EXPECT_EQ (SagFormGenerator::checkLoadedSagRecordings ({}), 0);
}

TEST_F (SagPage, AtMostEightFilesAreLoaded)
{
    using P = zarn::test::SagFixtureFiles;
    const auto s = P::studio (P::bayside, "12 Pier Road", "Oakland", "");
    juce::Array<juce::File> files;

    // Nine files are one over the limit. They are numbered in selection order, so the one left out
    // must be track9.rin.
    for (int i = 1; i <= 9; ++i)
        files.add (fixtures.write ("track" + juce::String (i) + ".rin", "Song " + juce::String (i), juce::String (i),
                                   { s, P::maria(), P::pat() }));

    loadThroughButton (files);
    // Unlike the failed checks in the previous test, too many files do not refuse the load: the
    // alert appears and the first eight still go in.
    EXPECT_EQ (prompts.notices, juce::StringArray ("More than 8 files selected"));
    EXPECT_EQ (prompts.noticeMessages, juce::StringArray ("Reports can only be generated for 8 recordings at a time"));

    const auto recordings = page.getState().recordings.getAll();
    ASSERT_EQ (recordings.size(), 8);

    for (int i = 0; i < 8; ++i)
    {
        EXPECT_EQ (recordings[i].recording_reference.get(), i);
        // References count from 0 and titles from 1, so reference 0 is Song 1 and reference 7 is
        // Song 8.
        EXPECT_EQ (recordings[i].title.get(), "Song " + juce::String (i + 1));
    }

    EXPECT_EQ (page.getLoadedRinsComponent().getList().getNumButtons(), 8);
    // The remembered selection must hold the eight files that were loaded, without the ninth.
    files.removeLast();
    EXPECT_EQ (lastFilesChosen(), files);
    EXPECT_EQ (page.getState().sessionTimes.getAll()[0].recording_ids.get(), "0,1,2,3,4,5,6,7");
}

TEST_F (SagPage, ChoosingAStudioImportsItsAddressVocalistsAndProducers)
{
    loadRichSetAndChooseStudio();
    auto& state = page.getState();

    // The address expected here is that of the chosen studio, although it lands in fields named
    // record_co_.
    EXPECT_EQ (state.record_co_address.get(), "12 Pier Road");
    EXPECT_EQ (state.record_co_city.get(), "Oakland");
    EXPECT_EQ (state.record_co_state.get(), "CA");
    EXPECT_EQ (state.record_co_post_code.get(), "94607");
    // Maria (first file) is connected to the studio and comes first: her date is taken.
    EXPECT_EQ (state.recording_date.get(), "2024-03-01");

    const auto professionals = state.professionals.getAll();
    ASSERT_EQ (professionals.size(), 3);
    EXPECT_EQ (professionals[0].name.get(), "Maria L. Lopez");
    // The references are joined without a separator here: "02" means recordings 0 and 2, Low Tide
    // and Harbor Lights. A session time writes its ids with commas instead. With at most eight
    // recordings a reference stays one digit, so the short form can be read back without doubt.
    EXPECT_EQ (professionals[0].recording_ids.get(), "02");
    EXPECT_EQ (professionals[1].name.get(), "Sam Reed");
    EXPECT_EQ (professionals[1].recording_ids.get(), "1");
    EXPECT_EQ (professionals[2].name.get(), "Jo Park");

    auto& producer = page.getSessionEditorContainer().producerEditor;
    EXPECT_EQ (itemTexts (producer.producer.control), juce::StringArray ("Pat Kim", "Quinn Hale"));
    EXPECT_EQ (producer.producer.control.getTextWhenNothingSelected(), "Select producer");

    // No messages are pumped before the checks, so this one choice has to bring name, address and
    // phone into the state before it returns.
    producer.producer.control.setSelectedId (1, juce::sendNotificationSync);
    EXPECT_EQ (state.producer.get(), "Pat Kim");
    EXPECT_EQ (state.producer_address.get(), "1 Bay Street, Alameda, CA");
    EXPECT_EQ (state.producer_phone.get(), "555-0199");

    auto& table = page.getParticipantEditor().getTable();
    EXPECT_EQ (table.getNumRows(), 3);
    EXPECT_FALSE (table.getHelpRow().isVisible());

    // A studio with no vocalist connected to it: the alert, and the choice is emptied.
    chooseStudio (2);
    // The whole list is compared, so this also shows that choosing the first studio raised no
    // alert.
    EXPECT_EQ (prompts.notices, juce::StringArray ("No vocalists found for studio:  Hilltop Rooms"));
    EXPECT_EQ (prompts.noticeMessages, juce::StringArray ("Select another studio, or return to 'Zedaruv Edivuro' and connect "
                                                          "at least one vocalist to the selected studio, and re-load the file."));
    EXPECT_EQ (state.recording_studio.get(), "");
    EXPECT_EQ (state.professionals.size(), 0);
    EXPECT_EQ (producer.producer.control.getNumItems(), 0);
    // The address is taken over even though the choice itself is emptied: the state now has no
    // studio name, but holds the second studio's address.
    EXPECT_EQ (state.record_co_address.get(), "9 Crest Way");
    EXPECT_EQ (table.getNumRows(), 0);
    EXPECT_TRUE (table.getHelpRow().isVisible());
}

// Builds the complete form through the page's own controls and state, then compares its JSON with
// a stored file. The odd second session time is there to show that the page reports what was
// chosen instead of reordering it.
TEST_F (SagPage, AFilledPageGivesTheReportJsonOfTheFixture)
{
    loadRichSetAndChooseStudio();
    fillSessionDetails();
    completeJo();
    page.getState().job_number = "JOB0100";

    // A second session time, its end before its start: kept as chosen.
    auto& session = page.getSessionEditorContainer();
    session.sessionTimes.getRow (0)->timeRange.onAdd();
    ASSERT_EQ (session.sessionTimes.getNumRows(), 2);
    auto& second = session.sessionTimes.getRow (1)->timeRange;
    // Choosing id 3 is what brings up the custom editor with its start and end boxes, so it has to
    // come before getCustomEditor() is used.
    second.presetBox.setSelectedId (3, juce::sendNotificationSync);
    ASSERT_NE (second.getCustomEditor(), nullptr);
    // The box ids count quarter hours from midnight, starting at 1: 2:00pm is 14 * 4 + 1 = 57 and
    // 1:00pm is 13 * 4 + 1 = 53.
    second.getCustomEditor()->startBox.setSelectedId (57, juce::sendNotificationSync); // 2:00pm
    second.getCustomEditor()->endBox.setSelectedId (53, juce::sendNotificationSync); // 1:00pm
    // triggerClick posts the click instead of running it, so the messages have to be pumped before
    // the JSON is read.
    session.sessionTimes.getRow (1)->trackSelector.getToggle (0)->triggerClick();
    zarn::test::runPostedMessages();

    const auto expected = juce::JSON::parse (zarn::test::dataFile ("sag/sag-page-form.json").loadFileAsString());
    ASSERT_TRUE (expected.isObject());
    EXPECT_EQ (oneLine (page.getFormJson()), oneLine (expected));
}

// Follows the marks through their whole life: an early export sets them, completing a field
// removes its own frame, and the menu dot goes with the last gap in its section. The callback must
// stay silent until nothing is missing.
TEST_F (SagPage, ExportingTooEarlyMarksWhatIsMissingAndNothingElse)
{
    auto& menu = page.getNavigationMenu();
    auto& load = page.getOperationsMenu().loadButton;
    auto& session = page.getSessionEditorContainer();
    bool exported = false;
    page.onExport = [&exported] { exported = true; };

    page.getOperationsMenu().exportButton.triggerClick();
    zarn::test::runPostedMessages();
    EXPECT_FALSE (exported);
    EXPECT_EQ (prompts.notices, juce::StringArray ("Required information is missing"));
    EXPECT_EQ (prompts.noticeMessages, juce::StringArray ("The highlighted fields must be completed before creating the report."));
    EXPECT_TRUE (load.isNotificationShown());
    EXPECT_TRUE (menu.sessionDetailsButton.isNotificationShown());
    EXPECT_FALSE (menu.participantsButton.isNotificationShown()); // no row to complete yet
    EXPECT_TRUE (session.studioEditor.studio.control.isHighlighted());
    EXPECT_TRUE (session.producerEditor.producer.control.isHighlighted());
    EXPECT_TRUE (session.sessionTimes.getRow (0)->timeRange.isHighlighted());
    EXPECT_TRUE (session.typeEditor.type.control.isHighlighted());

    // Loading and choosing a studio removes the marks for those two alone. The producer has not
    // been chosen yet and keeps its frame.
    loadRichSetAndChooseStudio();
    EXPECT_FALSE (load.isNotificationShown());
    EXPECT_FALSE (session.studioEditor.studio.control.isHighlighted());
    EXPECT_TRUE (session.producerEditor.producer.control.isHighlighted());

    // A second attempt is needed because the participant rows did not exist at the first one, so
    // there was nothing in them to mark.
    page.exportSessionReport();
    EXPECT_TRUE (menu.participantsButton.isNotificationShown());
    auto& table = page.getParticipantEditor().getTable();

    // Only Jo lacks information, and only the cells she lacks are framed.
    for (int i = 0; i < 2; ++i)
    {
        auto* row = table.getRow (i);
        EXPECT_FALSE (row->nameLabel.isHighlighted() || row->addressLabel.isHighlighted() || row->ssnLabel.isHighlighted()) << i;
    }

    auto* jo = table.getRow (2);
    EXPECT_FALSE (jo->nameLabel.isHighlighted());
    EXPECT_TRUE (jo->addressLabel.isHighlighted());
    EXPECT_TRUE (jo->ssnLabel.isHighlighted());

    // Filling fields takes their frames away at once, and the dots with the last of them.
    fillSessionDetails();
    EXPECT_FALSE (session.producerEditor.producer.control.isHighlighted());
    EXPECT_FALSE (session.sessionTimes.getRow (0)->timeRange.isHighlighted());
    EXPECT_FALSE (menu.sessionDetailsButton.isNotificationShown());
    EXPECT_TRUE (menu.participantsButton.isNotificationShown());

    // Address, city and state share one label, so its frame stays until the last of the three is
    // filled. The SSN has its own label, and the menu dot waits for both.
    auto joData = page.getState().professionals.getAll()[2];
    joData.address = "3 Dock Lane";
    joData.city = "Oakland";
    EXPECT_TRUE (jo->addressLabel.isHighlighted()); // the state is still missing
    joData.state = "CA";
    EXPECT_FALSE (jo->addressLabel.isHighlighted());
    EXPECT_TRUE (menu.participantsButton.isNotificationShown());
    joData.ssn = "5555";
    EXPECT_FALSE (jo->ssnLabel.isHighlighted());
    EXPECT_FALSE (menu.participantsButton.isNotificationShown());

    ASSERT_TRUE (reaches<zarn::SagFormReadyState>());
    page.getOperationsMenu().exportButton.triggerClick();
    // The click and the callback run through the message loop, so the test waits for the flag
    // instead of reading it at once.
    EXPECT_TRUE (zarn::test::pumpMessagesUntil ([&exported] { return exported; }));
}

// No wait stands between the last edit and the export click, so exporting must judge the form as
// it is at that moment and not by a wizard step that has yet to catch up.
TEST_F (SagPage, ExportRightAfterTheEditThatCompletesTheFormExports)
{
    loadRichSetAndChooseStudio();
    fillSessionDetails();
    auto jo = page.getState().professionals.getAll()[2];
    jo.address = "3 Dock Lane";
    jo.city = "Oakland";
    jo.state = "CA";

    // The session ends past midnight: kept and said beside the row, and the form completes.
    auto& session = page.getSessionEditorContainer();
    auto* row = session.sessionTimes.getRow (0);
    auto& range = row->timeRange;
    range.presetBox.setSelectedId (3, juce::sendNotificationSync);
    // By the same quarter-hour count, 10:00pm is 22 * 4 + 1 = 89 and 2:00am is 2 * 4 + 1 = 9.
    range.getCustomEditor()->startBox.setSelectedId (89, juce::sendNotificationSync); // 10:00pm
    range.getCustomEditor()->endBox.setSelectedId (9, juce::sendNotificationSync); // 2:00am
    // An end before the start is taken as the next day: the row gets a note, but the range counts
    // as complete and is not framed.
    EXPECT_EQ (row->getRangeNote(), zarn::SessionTimeEditor::nextDayNote);
    EXPECT_FALSE (range.isHighlighted());
    // Reaching the participants step shows that the session fields are complete and that Jo's SSN
    // alone holds the form back.
    ASSERT_TRUE (reaches<zarn::SagFormEditParticipantInfoState>());

    bool exported = false;
    page.onExport = [&exported] { exported = true; };

    // Jo's SSN is the last thing missing: typed, and export pressed at once, box still open.
    ASSERT_TRUE (showParticipants());
    auto* joRow = page.getParticipantEditor().getTable().getRow (2);
    ASSERT_NE (joRow, nullptr);
    joRow->ssnLabel.showEditor();
    auto* editor = joRow->ssnLabel.getCurrentTextEditor();
    ASSERT_NE (editor, nullptr);
    // The editor is not closed by the test, so the export itself has to bring the typed text into
    // the state. Otherwise the SSN would still be empty and the missing-information alert would
    // appear.
    editor->setText ("5555", true);
    page.getOperationsMenu().exportButton.triggerClick();
    EXPECT_TRUE (zarn::test::pumpMessagesUntil ([&exported] { return exported; }, 200));
    EXPECT_TRUE (prompts.notices.isEmpty()) << prompts.notices.joinIntoString (", ");
    EXPECT_EQ (page.getState().professionals.getAll()[2].ssn.get(), "5555");
}

// Changes the state in both directions and checks that the wizard lands on the first step with
// something missing, however many steps lie between. The bar counts from 0: select files 0,
// session 1, participants 2, ready 3.
TEST_F (SagPage, TheWizardMovesForwardAndBackOverSeveralSteps)
{
    loadRichSetAndChooseStudio();
    completeJo();
    auto& progress = page.getContent().progress;
    auto* bar = progress.getProgressBar();

    // Still in the session step: three of four sub-steps missing.
    ASSERT_TRUE (settle());
    ASSERT_TRUE (reaches<zarn::SagFormEditSessionInfoState>());
    EXPECT_EQ (bar->getCurrentStep(), 1);
    ASSERT_EQ (progress.getNumRows(), 4);
    EXPECT_TRUE (progress.getRow (0)->done);
    EXPECT_FALSE (progress.getRow (1)->done);

    // The last session field: one evaluation moves over the participants step to the end.
    fillSessionDetails();
    // Jo was completed beforehand, so nothing is missing in the participants step and the wizard
    // does not stop there.
    ASSERT_TRUE (reaches<zarn::SagFormReadyState>());
    EXPECT_EQ (bar->getCurrentStep(), 3);
    ASSERT_EQ (progress.getNumRows(), 1);
    EXPECT_EQ (progress.getRow (0)->text, "Hit 'Export Session Report' to generate the report");

    // An SSN cleared: back one step.
    page.getState().professionals.getAll()[1].ssn = "";
    ASSERT_TRUE (reaches<zarn::SagFormEditParticipantInfoState>());
    EXPECT_EQ (bar->getCurrentStep(), 2);
    EXPECT_TRUE (progress.getRow (0)->done);
    EXPECT_FALSE (progress.getRow (1)->done);

    // The producer cleared as well: back to the session step, its producer line not done.
    page.getState().producer = "";
    // Sam's SSN is still empty at this point, so two steps are unfinished and the earlier one
    // wins.
    ASSERT_TRUE (reaches<zarn::SagFormEditSessionInfoState>());
    EXPECT_EQ (bar->getCurrentStep(), 1);
    EXPECT_FALSE (progress.getRow (1)->done);

    // Both back: forward over two steps again.
    page.getState().producer = "Pat Kim";
    page.getState().professionals.getAll()[1].ssn = "4321";
    ASSERT_TRUE (reaches<zarn::SagFormReadyState>());

    // The files closed: back over every step to the first.
    page.getLoadedRinsComponent().closeAllButton.triggerClick();
    ASSERT_TRUE (reaches<zarn::SagFormSelectFilesState>());
    EXPECT_EQ (progress.getProgressBar()->getCurrentStep(), 0);
}

TEST_F (SagPage, ChangesWithinAQuarterSecondGiveOneEvaluation)
{
    loadRichSetAndChooseStudio();
    // Lets the evaluation caused by loading and choosing finish first, or it would be counted
    // together with the one measured here.
    ASSERT_TRUE (settle());
    auto* manager = page.getContent().progress.getManager();
    const auto before = manager->getNumUpdates();

    // The three writes follow each other without pumping messages, so they fall within one delay.
    // If each had its own evaluation, the count would rise by 3 and not by 1.
    for (auto* text : { "JOB1", "JOB2", "JOB3" })
        page.getState().job_number = text;

    ASSERT_TRUE (settle());
    EXPECT_EQ (manager->getNumUpdates(), before + 1);
}

TEST_F (SagPage, ARowIsRemovedAfterItsClickAndTheLastOneNever)
{
    loadRichSetAndChooseStudio();
    auto& table = page.getParticipantEditor().getTable();
    auto& list = page.getState().professionals;

    // A SafePointer turns null when its component is deleted, so the test can tell a row that is
    // still alive from one that is gone without touching freed memory.
    juce::Component::SafePointer<zarn::SagParticipantTableRow> first (table.getRow (0));
    // The callback is called directly and runs at once. The removal it asks for is posted, because
    // deleting the row here would destroy the button whose callback is still running.
    first->removeButton.onClick();
    EXPECT_NE (first, nullptr); // not deleted inside its own click
    EXPECT_EQ (list.size(), 3);
    zarn::test::runPostedMessages();
    EXPECT_EQ (first, nullptr);
    ASSERT_EQ (list.size(), 2);
    EXPECT_EQ (list.getAll()[0].name.get(), "Sam Reed");
    EXPECT_EQ (table.getNumRows(), 2);

    // Both remaining rows asked to go before either request ran: one stays.
    table.getRow (0)->removeButton.onClick();
    // The limit has to be checked when a request runs, not when the button is clicked. Both clicks
    // see two participants and would pass. Run in turn, the first request takes the list from 2 to
    // 1 and the second is refused with the alert.
    table.getRow (1)->removeButton.onClick();
    zarn::test::runPostedMessages();
    EXPECT_EQ (list.size(), 1);
    EXPECT_EQ (table.getNumRows(), 1);
    EXPECT_EQ (prompts.notices, juce::StringArray ("Cannot delete participant"));
    EXPECT_EQ (prompts.noticeMessages, juce::StringArray ("At least one participant must be present to generate a report"));

    table.getRow (0)->removeButton.onClick();
    zarn::test::runPostedMessages();
    EXPECT_EQ (list.size(), 1);
    EXPECT_EQ (table.getNumRows(), 1);
    // The notices were not cleared, so the second one comes from this refused removal.
    EXPECT_EQ (prompts.notices.size(), 2);
}

// The full number may exist in the state and nowhere a person or a file could pick it up: label,
// tooltip, log, alerts and JSON are all searched for it.
TEST_F (SagPage, AnSsnShowsAsBulletsAndItsLastFourAndGoesNowhereElse)
{
    // The capture has to exist before the files are loaded, so that lines logged while loading and
    // switching studios are searched too.
    zarn::test::ScopedLogCapture log;
    loadRichSetAndChooseStudio();
    chooseStudio (2); // an alert on the way
    chooseStudio (1);
    ASSERT_TRUE (showParticipants());

    auto& table = page.getParticipantEditor().getTable();
    auto* maria = table.getRow (0);
    ASSERT_NE (maria, nullptr);
    EXPECT_EQ (maria->ssnLabel.getText(), zarn::EditableSSNLabel::maskedText ("123456789"));
    EXPECT_TRUE (maria->ssnLabel.getText().endsWith ("6789"));
    EXPECT_FALSE (maria->ssnLabel.getText().contains ("12345"));
    EXPECT_EQ (maria->ssnLabel.getTooltip(), "");

    // Typing a new number: bullets while editing, then the masked form.
    maria->ssnLabel.showEditor();
    auto* editor = maria->ssnLabel.getCurrentTextEditor();
    ASSERT_NE (editor, nullptr);
    // A password character other than 0 makes the text editor draw that character in place of what
    // is typed.
    EXPECT_NE (editor->getPasswordCharacter(), 0);
    editor->setText ("987654321", true);
    // The argument false keeps the typed text instead of discarding it, so the new number goes
    // into the state.
    maria->ssnLabel.hideEditor (false);
    zarn::test::runPostedMessages();
    EXPECT_EQ (page.getState().professionals.getAll()[0].ssn.get(), "987654321");
    // Masking just the last four digits gives the same text as masking the full number, so the
    // label shows nothing that depends on the other five.
    EXPECT_EQ (maria->ssnLabel.getText(), zarn::EditableSSNLabel::maskedText ("4321"));

    // The session fields are still empty, so this raises the missing-information alert, whose text
    // is then among the messages searched.
    page.exportSessionReport();
    const auto json = page.getFormJson();
    EXPECT_EQ (json["professionals"][0]["ssn"].toString(), "XXX-XX-4321");

    // The first five digits are searched for on their own as well, so a partly shown number also
    // fails. The last four are left out because they are meant to be visible.
    for (const auto* secret : { "123456789", "12345", "987654321", "98765" })
    {
        for (const auto& line : log.lines())
            EXPECT_FALSE (line.contains (secret)) << line;

        for (const auto& text : prompts.noticeMessages)
            EXPECT_FALSE (text.contains (secret)) << text;

        EXPECT_FALSE (juce::JSON::toString (json).contains (secret));
        EXPECT_FALSE (maria->ssnLabel.getTooltip().contains (secret));
    }
}

namespace
{
/** Writes the page as a PNG where ZARN_SAG_SCREENSHOT_DIR names a folder. */
void snapshot (juce::Component& page, const juce::String& name)
{
    const auto image = page.createComponentSnapshot (page.getLocalBounds());
    // The corner pixel is checked whether or not a folder is named, so an ordinary run still
    // proves that the page paints its background.
    EXPECT_EQ (image.getPixelAt (5, 5), juce::Colour (0xff1c1c1c));

    if (const auto* dir = std::getenv ("ZARN_SAG_SCREENSHOT_DIR"))
    {
        const auto file = juce::File (dir).getChildFile (name + ".png");
        // juce::FileOutputStream writes on from the end of an existing file, so an older picture
        // has to go first or the new one would be appended to it.
        file.deleteFile();
        juce::FileOutputStream out (file);
        EXPECT_TRUE (juce::PNGImageFormat().writeImageToStream (image, out));
    }
}
} // namespace

TEST_F (SagPage, SnapshotsOfTheSessionAndParticipantSteps)
{
    snapshot (page, "sag-empty");

    loadRichSetAndChooseStudio();
    fillSessionDetails();
    page.getState().job_number = "JOB0100";
    auto& session = page.getSessionEditorContainer();
    session.sessionTimes.getRow (0)->timeRange.onAdd();
    auto& second = session.sessionTimes.getRow (1)->timeRange;
    second.presetBox.setSelectedId (3, juce::sendNotificationSync);
    second.getCustomEditor()->startBox.setSelectedId (57, juce::sendNotificationSync);
    second.getCustomEditor()->endBox.setSelectedId (53, juce::sendNotificationSync);
    // Jo is left incomplete here, so this export does not go through but frames her missing cells,
    // and the pictures show the marks.
    page.exportSessionReport();
    ASSERT_TRUE (settle());
    page.resized();
    snapshot (page, "sag-session-details");

    // The click is posted, so the test waits until the participants section is the one shown
    // before it takes the picture.
    page.getNavigationMenu().participantsButton.triggerClick();
    zarn::test::pumpMessagesUntil ([this] { return page.getContent().getShownSection() == &page.getParticipantEditor(); });
    ASSERT_TRUE (settle());
    snapshot (page, "sag-participants");
}
