// The AFM union form page driven through its buttons: loading and checking files, the studio
// import, the session details, the representative profiles, export and the form's JSON.

#include "zarn_AfmPageFixture.h"

#include "UnionReports/Shared/zarn_FormValueTables.h"
#include "UnionReports/Shared/zarn_UnionFormIds.h"
#include "zarn_JsonTestSupport.h"

namespace
{
using namespace zarn::test::afm;
using zarn::test::pumpMessagesUntil;
using zarn::test::runPostedMessages;

// Joins each musician's name and tune ids into one string, so a single array comparison checks the
// musicians, their order and their recordings together. "Maria Lopez/012" is one merged entry on
// recordings 0, 1 and 2, not three entries.
juce::StringArray namesOf (const juce::Array<zarn::UnionProfessional>& professionals)
{
    juce::StringArray names;

    for (const auto& professional : professionals)
        names.add (professional.employees_name.get() + "/" + professional.id_of_tunes.get());

    return names;
}

// Walks the box by index rather than by item ID, so the result shows what is offered and in which
// order, whatever is selected.
juce::StringArray itemsOf (const juce::ComboBox& box)
{
    juce::StringArray items;

    for (int i = 0; i < box.getNumItems(); ++i)
        items.add (box.getItemText (i));

    return items;
}

// Gives "track name" for each row in display order. The path is cut after its last slash because
// the folder belongs to the test's data and says nothing about the list; a path without a slash
// would stay whole.
juce::StringArray loadedEntries (zarn::UnionFormGenerator& page)
{
    juce::StringArray entries;
    auto& list = page.getLoadedRinsList().getButtonList();

    for (int i = 0; i < list.getNumButtons(); ++i)
        entries.add (list.getButton (i)->getFile().track_number.get() + " " + list.getButton (i)->getFile().path.get().fromLastOccurrenceOf ("/", false, false));

    return entries;
}

// Loads the album through "Load RIN(s)" and picks the studio.
void loadAlbumAndPickStudio (Page& page, const juce::Array<juce::File>& files)
{
    // The answer has to be queued before the click, since the click is what makes the page ask for
    // files.
    page.prompts.queueFiles (files);
    page->getOperationsMenu().loadRins.triggerClick();
    // Loading finishes later, so the helper waits until as many files are held as were selected.
    // It therefore suits only selections that load completely: at most five files, none of them
    // broken. A failed ASSERT leaves just this helper, and the calling test goes on.
    ASSERT_TRUE (pumpMessagesUntil ([&] { return page->state.rinFiles.size() == files.size(); }));

    auto& studio = page->getSessionDetails().studio.studio.control;
    ASSERT_EQ (itemsOf (studio), juce::StringArray ("Bayside Sound", "Other Room"));
    // The ID 1 picks the first studio, since a ComboBox keeps 0 for "nothing selected". The
    // notification is synchronous, and the posted messages are then run so that the controls have
    // caught up before the caller checks them.
    studio.setSelectedId (1, juce::sendNotificationSync);
    runPostedMessages();
}

// Everything a B4 or B9 form asks for, entered in the page's fields.
void completeForm (Page& page)
{
    auto& details = page->getSessionDetails();
    // This is a copy, but its fields still refer to the stored session time, so the assignments
    // below reach the page's state. It relies on the state holding a session time from the start.
    auto time = page->state.sessionTimes.getAll().getFirst();
    time.start_time = "10:00am";
    time.end_time = "1:00pm";
    time.recording_ids = "0,1";

    details.producer.producer.control.setSelectedId (1, juce::sendNotificationSync);
    details.contractNumber.controls.field.control.setText ("RP-0042", true);
    details.studio.localNumber.control.getComboBox().setSelectedId (2, juce::sendNotificationSync);

    // Only a B4 page has b4Types, so the pointer serves as the test for the kind of form. The
    // representative is touched only in this branch because it is a B4 panel too.
    if (details.b4Types != nullptr)
    {
        details.b4Types->productionType.control.setSelectedId (2, juce::sendNotificationSync);
        details.b4Types->paymentType.control.setSelectedId (3, juce::sendNotificationSync);
        details.representative->recordCompany.control.setText ("Tidewater Records", true);
        details.representative->address.control.setText ("12 Pier Road, Oakland", true);
        details.representative->repName.control.setText ("Dana Wu", true);
        details.representative->repPhone.control.setText ("555-0142", true);
    }
    else
    {
        details.b9Types->paymentType.control.setSelectedId (3, juce::sendNotificationSync);
    }

    // A form without a leader counts as incomplete. The index needs at least one musician:
    // juce::Array returns a default object when out of range, so without a chosen studio this
    // would set nothing and give no error.
    page->state.professionals.getAll()[0].is_leader = true;
    runPostedMessages();
}
} // namespace

// Follows one load from the chooser to the filled state, then changes the studio by hand. The
// studio changes come last because they remove the musicians that the earlier checks need.
TEST (AfmPage, LoadedFilesAreListedByTrackNumberAndTheFormIsFilled)
{
    Page page (zarn::afmB4ReportTypeId);
    const auto files = writeFiles (page.data, album());
    // Every call is recorded, not just the latest, so the size of 1 checked below proves one
    // callback for the whole selection rather than one for each file.
    juce::Array<juce::Array<juce::File>> told;
    page->onFilesChanged = [&] (const juce::Array<juce::File>& loaded) { told.add (loaded); };

    loadAlbumAndPickStudio (page, files);

    EXPECT_EQ (page.prompts.filesAsked.getFirst().request.title, "Select RIN File(s)");
    EXPECT_EQ (page.prompts.filesAsked.getFirst().request.patterns, "*.rin");
    ASSERT_EQ (told.size(), 1);
    EXPECT_EQ (told[0], files);
    EXPECT_TRUE (page.prompts.notices.isEmpty());

    // The tracks run 1, 2, 3 while the file names end in 1, 0, 2, so a list left in the order of
    // those endings would fail here.
    EXPECT_EQ (loadedEntries (*page), juce::StringArray ("1 Night-Drive-1.rin", "2 Low-Tide-0.rin", "3 Breakwater-2.rin"));
    EXPECT_EQ (page->state.name_of_artist_or_group.get(), "The Lanterns");
    EXPECT_EQ (page->state.release_name.get(), "Harbor Lights");
    EXPECT_EQ (page->state.record_co.get(), "Tidewater Records");

    // The studio's city and state, its musicians merged over the files (Maria is on all three,
    // in selection order 0, 1, 2), and the producer offered.
    EXPECT_EQ (page->state.city.get(), "Oakland");
    EXPECT_EQ (page->state.state.get(), "CA");
    EXPECT_EQ (page->state.date.get(), "2024-03-02");
    EXPECT_EQ (namesOf (page->state.professionals.getAll()), juce::StringArray ("Maria Lopez/012", "Sam Reed/1", "Pat Kim/1"));
    // Pat Kim is in this list and among the musicians above: being a producer does not take a
    // person out of the musicians.
    EXPECT_EQ (itemsOf (page->getSessionDetails().producer.producer.control), juce::StringArray ("Pat Kim"));

    // Choosing the producer fills the address.
    page->getSessionDetails().producer.producer.control.setSelectedId (1, juce::sendNotificationSync);
    runPostedMessages();
    EXPECT_EQ (page->state.producer_address.get(), "1 Bay Street, Alameda, CA");

    // The empty studio removes the musicians; a studio without musicians says so and is cleared.
    page->state.recording_studio = "";
    EXPECT_EQ (page->state.professionals.size(), 0);
    page->state.recording_studio = "Nowhere";
    // Exactly one notice is expected although the refused studio is then reset to empty: that
    // second change must not raise a notice of its own. The two spaces before the name are part of
    // the text.
    EXPECT_EQ (page.prompts.notices, juce::StringArray ("No performers found for studio:  Nowhere"));
    EXPECT_EQ (page->state.recording_studio.get(), "");
    EXPECT_EQ (page->state.professionals.size(), 0);
}

// Six files are selected and the second is unreadable. The cut to five comes before the broken
// file is dropped, so indices 0, 2, 3 and 4 remain and the sixth file does not move up to fill the
// gap.
TEST (AfmPage, MoreThanFiveFilesLoadTheFirstFiveAndBrokenFilesAreLeftOut)
{
    Page page (zarn::afmB4ReportTypeId);
    auto tracks = album();

    for (int i = 4; i <= 6; ++i)
        tracks.push_back ({ "Song " + juce::String (i), juce::String (i), "Harbor Lights", "The Lanterns", "0:02:00", { bayside, maria } });

    auto files = writeFiles (page.data, tracks);
    files.getReference (1).replaceWithText ("not a RIN file");
    juce::Array<juce::File> told;
    page->onFilesChanged = [&] (const juce::Array<juce::File>& loaded) { told = loaded; };

    page.prompts.queueFiles (files);
    page->getOperationsMenu().loadRins.triggerClick();
    // Waits for the callback instead of comparing counts as loadAlbumAndPickStudio does, because
    // fewer files are kept than were selected.
    ASSERT_TRUE (pumpMessagesUntil ([&] { return ! told.isEmpty(); }));

    // One notice in all: the file that cannot be read is left out without a message.
    EXPECT_EQ (page.prompts.notices, juce::StringArray ("More than 5 files selected"));
    EXPECT_EQ (page.prompts.noticeMessages[0], "Reports can only be generated for 5 recordings at a time");
    EXPECT_EQ (told, juce::Array<juce::File> (files[0], files[2], files[3], files[4]));
    EXPECT_EQ (page->state.recordings.size(), 4);
    // The recordings keep their place in the selection.
    EXPECT_EQ (page->state.recordings.getAll()[1].recording_reference.get(), 2);
}

// Each case loads a good album first, so that the failing load has something to clear. A failed
// check empties the page, while a cancelled chooser keeps it; the host is told an empty list in
// both.
TEST (AfmPage, AFailedCheckOrACancelTellsTheHostNoFiles)
{
    // One selection that must be refused: the report type of the page, the tracks to write as
    // files, and the exact notice expected.
    struct Case
    {
        const char* name;
        int kind;
        std::vector<Track> tracks;
        const char* title;
        const char* message;
    };

    // Each case is set up to be stopped by one check. The second lacks both the album title and
    // the artist but expects the album message, which fixes the order of those two checks. The
    // last uses a track without a producer, which is refused here but loads on B4 at the end of
    // the test.
    const Case cases[] {
        { "two albums", 18, { album()[0], { "Other", "1", "Second Album", "The Lanterns", "0:01:00", { bayside, maria } } }, "Too many albums selected", "Reports must be generated for one album at a time" },
        { "no artist and no album title", 18, { { "Other", "1", "", "", "0:01:00", { bayside, maria } } }, "Missing information", "The selected file(s) contain one or more recordings with a missing album title" },
        { "no artist", 18, { { "Other", "1", "X", "", "0:01:00", { bayside, maria } } }, "Missing information", "The selected file(s) contain one or more recordings with a missing artist name" },
        { "no participants", 18, { { "Other", "1", "X", "A", "0:01:00", {} } }, "No participants found", "The selected file(s) do not contain any participants.\nReturn to Zedaruv Edivuro and enter participants before generating a report" },
        { "no producer on B9", 19, { album()[0] }, "No producer found", "The selected file(s) do not contain any producers.\nReturn to Zedaruv Edivuro and enter a producer before generating a report" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        Page page (c.kind);
        const auto good = writeFiles (page.data, album());
        juce::Array<juce::Array<juce::File>> told;
        page->onFilesChanged = [&] (const juce::Array<juce::File>& loaded) { told.add (loaded); };

        page.prompts.queueFiles (good);
        page->getOperationsMenu().loadRins.triggerClick();
        ASSERT_TRUE (pumpMessagesUntil ([&] { return told.size() == 1; }));
        EXPECT_EQ (told[0].size(), 3);

        page.prompts.queueFiles (writeFiles (page.data, c.tracks));
        page->getOperationsMenu().loadRins.triggerClick();
        // A refused load still calls the host, with an empty list, so the second call marks the
        // end of the check.
        ASSERT_TRUE (pumpMessagesUntil ([&] { return told.size() == 2; }));

        EXPECT_EQ (told[1], juce::Array<juce::File>());
        EXPECT_EQ (page.prompts.notices, juce::StringArray (c.title));
        EXPECT_EQ (page.prompts.noticeMessages[0], c.message);
        // Nothing of the good album may survive: the state, the studio choices and the visible
        // list are cleared together, or the page would show files that the host no longer has.
        EXPECT_EQ (page->state.rinFiles.size(), 0);
        EXPECT_EQ (page->state.recordings.size(), 0);
        EXPECT_TRUE (page->getLoadedRins().isEmpty());
        EXPECT_EQ (page->getSessionDetails().studio.studio.control.getNumItems(), 0);
        EXPECT_EQ (page->getLoadedRinsList().getButtonList().getNumButtons(), 0);
    }

    // A cancelled chooser leaves the page as it was and tells the host no files.
    Page page (zarn::afmB4ReportTypeId);
    const auto files = writeFiles (page.data, album());
    juce::Array<juce::Array<juce::File>> told;
    page->onFilesChanged = [&] (const juce::Array<juce::File>& loaded) { told.add (loaded); };
    page.prompts.queueFiles (files);
    page->getOperationsMenu().loadRins.triggerClick();
    // An empty answer stands for a cancelled chooser. Both clicks are made before the wait, so the
    // answers must be used in the order they were queued: files for the first call, the cancel for
    // the second.
    page.prompts.queueFiles ({});
    page->getOperationsMenu().loadRins.triggerClick();
    ASSERT_TRUE (pumpMessagesUntil ([&] { return told.size() == 2; }));
    EXPECT_TRUE (told[1].isEmpty());
    EXPECT_EQ (page->state.rinFiles.size(), 3);

    // On B4 the same files without a producer load.
    Page b4 (zarn::afmB4ReportTypeId, writeFiles (page.data, { album()[0] }));
    EXPECT_EQ (b4->state.rinFiles.size(), 1);
    EXPECT_TRUE (b4.prompts.notices.isEmpty());
}

// Puts a B4 and a B9 page side by side, so that each rule about panels and required fields is
// checked against its counterpart.
TEST (AfmPage, TheSessionDetailsDifferBetweenB4AndB9)
{
    Page b4 (zarn::afmB4ReportTypeId);
    Page b9 (zarn::afmB9ReportTypeId);
    auto& b4Details = b4->getSessionDetails();
    auto& b9Details = b9->getSessionDetails();

    ASSERT_EQ (b4Details.getPanels().size(), 6);
    EXPECT_EQ (b4Details.getPanels()[4], b4Details.representative.get());
    EXPECT_EQ (b4Details.getPanels()[5], b4Details.b4Types.get());
    ASSERT_EQ (b9Details.getPanels().size(), 5);
    EXPECT_EQ (b9Details.getPanels()[4], b9Details.b9Types.get());
    // The session times are asked for their own height because it depends on their content; the
    // other terms are fixed and add up to 735.
    EXPECT_EQ (b9Details.getContentHeight(), 270 + 75 + b9Details.sessionTimes.getContentHeight() + 115 + 75 + 4 * 25 + 100);
    EXPECT_EQ (b4Details.representative->getContentHeight(), 275);

    EXPECT_EQ (b4->getOperationsMenu().exportForm.getCaptionText(), "Export AFM B4");
    EXPECT_EQ (b4->getOperationsMenu().exportProducers.getCaptionText(), "Export AFM Producers B4");
    EXPECT_EQ (b9->getOperationsMenu().exportProducers.getCaptionText(), "Export AFM Producers B9");

    // The producer is required on B9 only; a check with onlyClear frames nothing.
    auto& b4Producer = b4Details.producer.producer.control;
    auto& b9Producer = b9Details.producer.producer.control;
    EXPECT_FALSE (b4Details.producer.highlightMissingFields (false));
    EXPECT_FALSE (b4Producer.isHighlighted());
    // The return value says whether something is missing in either mode; the argument only decides
    // whether new frames may be drawn. The quiet check must come first, as the loud one below
    // leaves frames behind.
    EXPECT_TRUE (b9Details.highlightMissingFields (true));
    EXPECT_FALSE (b9Producer.isHighlighted());
    EXPECT_TRUE (b9Details.highlightMissingFields (false));
    EXPECT_TRUE (b9Producer.isHighlighted());
    EXPECT_TRUE (b9Details.b9Types->paymentType.control.isHighlighted());

    // A filled choice loses its frame on the quiet check; the rest stays framed.
    b9->state.payment_type = "3";
    b4->state.payment_type = "3";
    runPostedMessages();
    EXPECT_EQ (b9Details.b9Types->paymentType.control.getText(), "Symphonic");
    EXPECT_EQ (b4Details.b4Types->paymentType.control.getSelectedId(), 3);
    EXPECT_TRUE (b9Details.highlightMissingFields (true));
    EXPECT_FALSE (b9Details.b9Types->paymentType.control.isHighlighted());
    EXPECT_TRUE (b9Producer.isHighlighted());

    // Empty representative fields and contract number are never missing.
    b4->state.production_type = "1";
    b4->state.recording_studio = "";
    EXPECT_TRUE (b4Details.highlightMissingFields (true)) << "the studio is still missing";

    // The AFM local: an item's text selects it, another number is shown as it is.
    auto& local = b4Details.studio.localNumber.control;
    b4->state.afm_local_no = "47 (Los Angeles)";
    runPostedMessages();
    EXPECT_EQ (local.getComboBox().getSelectedId(), 1);
    b4->state.afm_local_no = "302";
    runPostedMessages();
    // ID 0 means that no item is selected, yet the box still shows the number, so a local outside
    // the list is not lost.
    EXPECT_EQ (local.getComboBox().getSelectedId(), 0);
    EXPECT_EQ (local.getComboBox().getText(), "302");
    // In this direction no messages are needed: the synchronous selection stores the item's whole
    // text, not its ID.
    local.getComboBox().setSelectedId (2, juce::sendNotificationSync);
    EXPECT_EQ (b4->state.afm_local_no.get(), "257 (Nashville)");
}

// Goes from a refused export through a completed form to an accepted one and a reset. Each mark
// has to disappear through filling its field, without a second press on export.
TEST (AfmPage, ExportBeforeTheLastStepMarksWhatIsMissingAndTheMarksGoOnceFilled)
{
    Page page (zarn::afmB4ReportTypeId);
    int generated = 0;
    page->onGenerate = [&] { ++generated; };
    auto& navigation = page->getNavigationMenu();

    page->getOperationsMenu().exportProducers.triggerClick();
    runPostedMessages();
    EXPECT_EQ (generated, 0);
    EXPECT_EQ (page.prompts.notices, juce::StringArray ("Required information is missing"));
    EXPECT_EQ (page.prompts.noticeMessages[0], "The highlighted fields must be completed before creating the report.");
    EXPECT_TRUE (page->getOperationsMenu().loadRins.isNotificationShown());
    EXPECT_TRUE (navigation.sessionDetails.isNotificationShown());
    EXPECT_TRUE (page->getSessionDetails().studio.studio.control.isHighlighted());
    // A refused export must leave the form type empty; it becomes "producer" only with the
    // accepted export below.
    EXPECT_EQ (page->state.form_type.get(), "");

    loadAlbumAndPickStudio (page, writeFiles (page.data, album()));
    page.settle();
    EXPECT_FALSE (page->getOperationsMenu().loadRins.isNotificationShown());
    EXPECT_FALSE (page->getSessionDetails().studio.studio.control.isHighlighted());
    EXPECT_TRUE (navigation.sessionDetails.isNotificationShown()) << "types and times are still missing";

    completeForm (page);
    page.settle();
    EXPECT_FALSE (navigation.sessionDetails.isNotificationShown());
    EXPECT_FALSE (navigation.participants.isNotificationShown());
    // The step is identified by its class, since a cast to the wrong one gives null. The wizard
    // has to be at this step for the next export to generate.
    ASSERT_NE (dynamic_cast<zarn::ReadyState*> (&page->currentStep()), nullptr);

    page->getOperationsMenu().exportProducers.triggerClick();
    ASSERT_TRUE (pumpMessagesUntil ([&] { return generated == 1; }));
    EXPECT_EQ (page->state.form_type.get(), "producer");
    // The count is still 1 from the first attempt, so the accepted export showed no notice.
    EXPECT_EQ (page.prompts.notices.size(), 1);

    // "Close all" empties the page and starts the wizard again.
    page->getLoadedRinsList().getCloseAllButton().triggerClick();
    runPostedMessages();
    EXPECT_EQ (page->state.rinFiles.size(), 0);
    EXPECT_EQ (page->state.professionals.size(), 0);
    // One session time remains after the reset, not none, so there is still one to edit;
    // completeForm depends on that as well.
    EXPECT_EQ (page->state.sessionTimes.size(), 1);
    EXPECT_EQ (page->state.recording_studio.get(), "");
    EXPECT_NE (dynamic_cast<zarn::SelectFilesState*> (&page->currentStep()), nullptr);
    EXPECT_EQ (page->getContent().getProgress().getBar().getCurrentStep(), 0);
}

TEST (AfmPage, ASessionPastMidnightCompletesTheFormAndOnlyAnEmptyRangeIsRefusedWithItsReason)
{
    Page page (zarn::afmB4ReportTypeId);
    int generated = 0;
    page->onGenerate = [&] { ++generated; };
    loadAlbumAndPickStudio (page, writeFiles (page.data, album()));
    completeForm (page);

    auto& rows = page->getSessionDetails().sessionTimes;
    // The pointer is used across both changes of time below, so the row has to be updated in place
    // and not rebuilt when its times change.
    auto* row = rows.getRow (0);
    ASSERT_NE (row, nullptr);
    auto time = page->state.sessionTimes.getAll().getFirst();

    // 10:00 PM to 2:00 AM ends the next day: kept, said beside the row, and the form completes.
    time.start_time = "10:00pm";
    // An end earlier on the clock than the start is read as the next day, so this session lasts
    // four hours.
    time.end_time = "2:00am";
    page.settle();
    EXPECT_EQ (row->getRangeNote(), zarn::SessionTimeEditor::nextDayNote);
    page->getOperationsMenu().exportForm.triggerClick();
    ASSERT_TRUE (pumpMessagesUntil ([&] { return generated == 1; }));
    EXPECT_TRUE (page.prompts.notices.isEmpty());
    EXPECT_EQ (page->getFormJson()["session_times"][0]["end_time"].toString(), "2:00am");

    // The same start and end is no session: refused, framed, and the row says why.
    time.end_time = "10:00pm";
    // No messages are run between the edit and the click, so the export has to check the current
    // times itself and cannot rely on the step reached earlier.
    page->getOperationsMenu().exportForm.triggerClick();
    runPostedMessages();
    EXPECT_EQ (generated, 1);
    EXPECT_EQ (page.prompts.notices, juce::StringArray ("Required information is missing"));
    EXPECT_TRUE (row->timeRange.isHighlighted());
    EXPECT_EQ (row->getRangeNote(), zarn::SessionTimeEditor::emptyRangeNote);
}

// Empty address parts are skipped together with their separator: "1 Bay Street, Alameda, CA"
// becomes "Alameda, CA", without a leading comma.
TEST (AfmPage, AProducerWithoutAStreetGetsTheAddressPartsThereAre)
{
    Page page (zarn::afmB9ReportTypeId);
    auto tracks = album();

    // The street is removed from every track that lists the producer, because one left on a single
    // track could still supply the full address.
    for (auto& track : tracks)
        for (auto& person : track.people)
            if (person.name == pat.name)
                person.address = {};

    loadAlbumAndPickStudio (page, writeFiles (page.data, tracks));
    page->getSessionDetails().producer.producer.control.setSelectedId (1, juce::sendNotificationSync);
    runPostedMessages();
    EXPECT_EQ (page->state.producer_address.get(), "Alameda, CA");
    EXPECT_EQ (page->getSessionDetails().producer.address.control.getText(), "Alameda, CA");
}

TEST (AfmPage, TheFormJsonOfAFilledPageEqualsItsFixture)
{
    for (const int kind : { zarn::afmB4ReportTypeId, zarn::afmB9ReportTypeId })
    {
        SCOPED_TRACE (kind);
        Page page (kind);
        loadAlbumAndPickStudio (page, writeFiles (page.data, album()));
        completeForm (page);
        page->getSessionDetails().producer.producer.control.setSelectedId (1, juce::sendNotificationSync);
        page.settle();

        int generated = 0;
        page->onGenerate = [&] { ++generated; };
        page->getOperationsMenu().exportForm.triggerClick();
        ASSERT_TRUE (pumpMessagesUntil ([&] { return generated == 1; }));

        const auto fixture = zarn::test::dataFile (kind == zarn::afmB4ReportTypeId ? "union/afm-b4-page.json" : "union/afm-b9-page.json");
        // Taken after the export was accepted, so the comparison covers a form that passed all the
        // page's checks.
        const auto actual = page->getFormJson();

        // ZARN_WRITE_JSON_FIXTURES=1 writes a missing fixture from the actual form, for review.
        if (! fixture.existsAsFile() && std::getenv ("ZARN_WRITE_JSON_FIXTURES") != nullptr)
            fixture.replaceWithText (juce::JSON::toString (actual) + "\n");

        // Both sides are written as one line, so the fixture's layout does not matter. A missing
        // fixture that was not just written parses to nothing and fails. An existing one is not
        // overwritten, so it has to be deleted before it can be written anew.
        EXPECT_EQ (zarn::test::oneLineJson (actual), zarn::test::oneLineJson (juce::JSON::parse (fixture.loadFileAsString())));
    }
}

TEST (AfmPage, AContentComponentCentresItsProgressAtMost800Wide)
{
    zarn::UnionFormGeneratorState state;
    zarn::UnionFormGenerator::ContentComponent content (state);

    // The progress is centred: (1200 - 800) / 2 = 200 and (900 - 800) / 2 = 50. The second width
    // is the narrowest at which 800 fits with 50 free on each side.
    for (const auto& [width, x, w] : { std::tuple { 1200, 200, 800 }, std::tuple { 900, 50, 800 } })
    {
        SCOPED_TRACE (width);
        content.setSize (width, 600);
        EXPECT_EQ (content.getProgress().getBounds(), juce::Rectangle<int> (x, 25, w, 135));
    }

    // 25 above the progress plus its height of 135.
    EXPECT_EQ (content.getContentHeight(), 160);

    // Too narrow for the hint's line: it wraps over more lines and the progress grows to hold them.
    content.setSize (120, 600);
    content.setSize (120, content.getContentHeight());
    // The margins of 50 are kept, which leaves 120 - 100 = 20. The height is taken out of the
    // comparison because it depends on how the font wraps.
    EXPECT_EQ (content.getProgress().getBounds().withHeight (0), juce::Rectangle<int> (50, 25, 20, 0));
    EXPECT_GT (content.getProgress().getHeight(), 135);
    EXPECT_EQ (content.getProgress().getBottom(), content.getContentHeight());

    zarn::Labeled<zarn::AfmLocalNumberEditor> local ("AFM Local Number");
    local.setSize (600, 25);
    // The caption takes 225 while there is room. At a total width of 200 it takes everything and
    // the control gets 0, not a negative width.
    EXPECT_EQ (local.caption.getWidth(), 225);
    local.setSize (200, 25);
    EXPECT_EQ (local.caption.getWidth(), 200);
    EXPECT_EQ (local.control.getWidth(), 0);
}

TEST (AfmPage, OtherAfmLocalTakesUpTo20DigitsTypedIntoTheBox)
{
    // Declared before the editor, which works on it by reference, so that it is destroyed after
    // the editor.
    zarn::UnionFormGeneratorState form;
    zarn::SessionStudioEditor studio (form);
    studio.setSize (800, zarn::SessionStudioEditor::contentHeight);
    // On the screen, as the box is when a user chooses in it: its text box takes the focus.
    studio.addToDesktop (0);
    studio.setVisible (true);
    auto& box = studio.localNumber.control.getComboBox();
    form.afm_local_no = "47 (Los Angeles)";
    runPostedMessages();
    ASSERT_EQ (box.getSelectedId(), 1);

    box.setSelectedId (zarn::AfmLocalNumberEditor::otherItemId, juce::sendNotificationSync);
    runPostedMessages();

    juce::Label* label = nullptr;

    // ComboBox does not hand out its text box, so it is looked up among the children. Its editor
    // exists only while text is being edited, so finding one proves that choosing the "other" item
    // opened the box for typing.
    for (auto* child : box.getChildren())
        if (auto* l = dynamic_cast<juce::Label*> (child))
            label = l;

    ASSERT_NE (label, nullptr);
    auto* editor = label->getCurrentTextEditor();
    ASSERT_NE (editor, nullptr);
    EXPECT_EQ (editor->getText(), "");
    EXPECT_EQ (form.afm_local_no.get(), "47 (Los Angeles)") << "nothing is stored before a number is typed";

    // Letters are dropped one by one rather than the whole insertion being refused: "3a0b2" leaves
    // 302. Of the next 20 digits only the first 17 fit, which makes 20 in total.
    editor->insertTextAtCaret ("3a0b2");
    editor->insertTextAtCaret ("12345678901234567890");
    EXPECT_EQ (editor->getText(), "30212345678901234567");

    // Passing false keeps the typed text when the editor closes; true would discard it and nothing
    // would be stored.
    label->hideEditor (false);
    runPostedMessages();
    EXPECT_EQ (form.afm_local_no.get(), "30212345678901234567");
    EXPECT_EQ (box.getSelectedId(), 0);
    studio.removeFromDesktop();
}

TEST (AfmParticipants, OneMusicianLeadsAndWithoutALeaderEveryTickIsFramed)
{
    Page page (zarn::afmB4ReportTypeId);
    loadAlbumAndPickStudio (page, writeFiles (page.data, album()));
    page->getNavigationMenu().participants.triggerClick();
    runPostedMessages();

    auto& table = page->getParticipants().getTable();
    ASSERT_EQ (table.getNumRows(), 3);
    EXPECT_EQ (table.getRow (0)->background, juce::Colour (0xffe9e9e9));
    EXPECT_EQ (table.getRow (1)->background, juce::Colour (0xfff7eefc));
    EXPECT_EQ (table.getRow (2)->background, juce::Colour (0xffe9e9e9));
    EXPECT_EQ (table.getRow (0)->scaleBox.getText(), "Single");
    EXPECT_EQ (page->state.professionals.getAll()[0].scale_type.get(), "Single");

    // No leader: the tables' check frames every tick, even with everything else filled.
    EXPECT_TRUE (table.highlightMissing (false));

    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE (table.getRow (i)->isLeaderHighlighted());

    // The messages are run after each click, so the first musician really is leader before the
    // second takes over. Clicking both at once would not show that the earlier tick is removed.
    table.getRow (0)->leaderCell.toggle.triggerClick();
    runPostedMessages();
    table.getRow (1)->leaderCell.toggle.triggerClick();
    runPostedMessages();

    const auto musicians = page->state.professionals.getAll();
    EXPECT_FALSE (musicians[0].is_leader.get());
    EXPECT_TRUE (musicians[1].is_leader.get());
    EXPECT_FALSE (table.getRow (0)->leaderCell.toggle.getToggleState());
    // With a leader set, this check finds nothing missing, and the frame also goes from row 2,
    // which was never clicked.
    EXPECT_FALSE (table.checkLeader (true));
    EXPECT_FALSE (table.getRow (2)->isLeaderHighlighted());

    // The last four SSN digits are required.
    musicians[2].social_security_number = "123";
    EXPECT_TRUE (table.highlightMissing (false));
    EXPECT_TRUE (table.getRow (2)->ssnLabel.isHighlighted());
    EXPECT_FALSE (table.getRow (0)->ssnLabel.isHighlighted());
}

// Mend: an SSN is shown as bullets and its last four digits only, and reaches no alert, log,
// tooltip or request in full.
TEST (AfmParticipants, AFullSsnIsNeverShownLoggedOrSent)
{
    // Created before the page, so that whatever is logged during loading is captured too.
    zarn::test::ScopedLogCapture log;
    Page page (zarn::afmB9ReportTypeId);
    loadAlbumAndPickStudio (page, writeFiles (page.data, album()));
    completeForm (page);
    page->state.professionals.getAll()[0].social_security_number = "123456789";
    page->getNavigationMenu().participants.triggerClick();
    page.settle();

    auto& row = *page->getParticipants().getTable().getRow (0);
    EXPECT_TRUE (row.ssnLabel.getText().endsWith ("6789"));

    juce::StringArray shown;
    // Visits the whole component tree, hidden parts included. The three checks are separate
    // because one component can match several: a juce::Label also has a tooltip. It is a
    // std::function because a lambda held in auto could not call itself.
    std::function<void (juce::Component&)> collect = [&] (juce::Component& c) {
        if (auto* label = dynamic_cast<juce::Label*> (&c))
            shown.add (label->getText());

        if (auto* editor = dynamic_cast<juce::TextEditor*> (&c))
            shown.add (editor->getText());

        if (auto* tip = dynamic_cast<juce::TooltipClient*> (&c))
            shown.add (tip->getTooltip());

        for (auto* child : c.getChildren())
            collect (*child);
    };
    collect (*page);

    page->getOperationsMenu().exportForm.triggerClick();
    runPostedMessages();

    const auto json = juce::JSON::toString (page->getFormJson());
    EXPECT_TRUE (json.contains ("XXX-XX-6789"));

    // Looks for the first five digits, since the last four may be shown. The "|" between joined
    // texts keeps digits of neighbouring entries from running together into a false match.
    for (const auto& text : { shown.joinIntoString ("|"), json, log.lines().joinIntoString ("|"),
                              page.prompts.notices.joinIntoString ("|") + page.prompts.noticeMessages.joinIntoString ("|") })
        EXPECT_FALSE (text.contains ("12345")) << text;
}
