// The B4 form's representative panel and the profiles saved on this machine, the contract
// number kept across a restart, and a screenshot of the page with a rich form.

#include "zarn_AfmPageFixture.h"

#include "zarn_TextFit.h"
#include "UnionReports/Shared/zarn_FormValueTables.h"

namespace
{
using namespace zarn::test::afm;
using zarn::test::pumpMessagesUntil;
using zarn::test::runPostedMessages;

// Collects the box's entries in display order, so a test can compare the whole list at once and
// notice an extra, missing or reordered name.
juce::StringArray itemsOf (const juce::ComboBox& box)
{
    juce::StringArray items;

    // This index is a zero-based position, unlike the item ids passed to setSelectedId in these
    // tests, where 0 would mean no choice.
    for (int i = 0; i < box.getNumItems(); ++i)
        items.add (box.getItemText (i));

    return items;
}

// Fills the four fields as if they were typed: the second argument asks each control to send its
// change notice. The restart test reads the form state right after this call without running
// messages, so the values must reach the form synchronously.
void fillRepresentative (zarn::LabelRepEditor& panel, const char* company, const char* address, const char* name, const char* phone)
{
    panel.recordCompany.control.setText (company, true);
    panel.address.control.setText (address, true);
    panel.repName.control.setText (name, true);
    panel.repPhone.control.setText (phone, true);
}

// "Save Rep to Profile", then the name in the popover and OK.
void saveProfile (Page& page, const juce::String& name)
{
    // The panel is held by pointer and dereferenced unchecked, so the page has to be one that has
    // it, as the B4 page does.
    auto& panel = *page->getSessionDetails().representative;
    panel.saveButton.triggerClick();
    // triggerClick only posts the click, so the popover appears once messages have run. A fatal
    // assertion here ends this helper but not the test that called it.
    ASSERT_TRUE (pumpMessagesUntil ([&] { return page->getProfilePopover().isVisible(); }));
    page->getProfilePopover().nameEditor->setText (name, true);
    page->getProfilePopover().okButton->triggerClick();
    ASSERT_TRUE (pumpMessagesUntil ([&] { return ! page->getProfilePopover().isVisible(); }));
}
} // namespace

TEST (AfmRepresentative, ASavedProfileSurvivesARestartAndFillsThePanel)
{
    // The folder is declared outside the inner block because both pages, before and after the
    // restart, must work on the same data.
    zarn::test::TemporaryFolder data;
    const auto profilesFile = data.getChildFile ("UnionRepProfiles.ovd");

    {
        // Declared before the page so that it is destroyed after it; the page reports its notices
        // here.
        zarn::test::ScriptedPrompts prompts;
        zarn::UnionFormGenerator page (ReportTypes::afmB4Form(), {}, prompts, data.getFolder());
        auto& panel = *page.getSessionDetails().representative;
        EXPECT_EQ (panel.getProfileBox().getNumItems(), 0);

        fillRepresentative (panel, "Tidewater Records", "12 Pier Road", "Dana Wu", "555-0142");
        EXPECT_EQ (page.state.record_co_rep_phone.get(), "555-0142");

        // An empty name saves nothing; Cancel closes.
        panel.saveButton.triggerClick();
        ASSERT_TRUE (pumpMessagesUntil ([&] { return page.getProfilePopover().isVisible(); }));
        // onClick() runs the handler at once. With a posted click the next line would pass before
        // anything had happened.
        page.getProfilePopover().okButton->onClick();
        EXPECT_TRUE (page.getProfilePopover().isVisible());
        page.getProfilePopover().cancelButton->triggerClick();
        ASSERT_TRUE (pumpMessagesUntil ([&] { return ! page.getProfilePopover().isVisible(); }));
        EXPECT_EQ (page.getProfiles().names().size(), 0);

        // The popover is shown directly this time. The panel still holds the values filled in
        // above, and those are what the profile named "Tidewater" stores.
        page.getProfilePopover().setVisible (true);
        page.getProfilePopover().nameEditor->setText ("Tidewater", true);
        page.getProfilePopover().okButton->triggerClick();
        // The notice arrives after the click has been handled, so the list and the emptied name
        // field are looked at only from here on.
        ASSERT_TRUE (pumpMessagesUntil ([&] { return prompts.notices.size() == 1; }));
        EXPECT_EQ (prompts.notices[0], "Profiles updated");
        EXPECT_EQ (prompts.noticeMessages[0], "Representative profiles were updated successfully");
        EXPECT_EQ (itemsOf (panel.getProfileBox()), juce::StringArray ("Tidewater"));
        EXPECT_EQ (page.getProfilePopover().nameEditor->getText(), "");
    }

    ASSERT_TRUE (profilesFile.existsAsFile());

    // A second page on the same folder plays the restart. Its prompts start with no notices, so
    // the counts below begin at zero again.
    zarn::test::ScriptedPrompts prompts;
    zarn::UnionFormGenerator page (ReportTypes::afmB4Form(), {}, prompts, data.getFolder());
    auto& panel = *page.getSessionDetails().representative;
    ASSERT_EQ (itemsOf (panel.getProfileBox()), juce::StringArray ("Tidewater"));

    // Choosing the profile replaces all four fields, also those it leaves empty.
    panel.repPhone.control.setText ("999", true);
    // The phone was changed through its control and the company through the form state, so both
    // must be seen to give way to the profile's values.
    page.state.record_co = "Something Else";
    // Item ids start at 1, and the synchronous notification runs the box's change handler before
    // the call returns.
    panel.getProfileBox().setSelectedId (1, juce::sendNotificationSync);
    runPostedMessages();
    EXPECT_EQ (page.state.record_co.get(), "Tidewater Records");
    EXPECT_EQ (page.state.record_co_address_1.get(), "12 Pier Road");
    EXPECT_EQ (page.state.record_co_label_rep.get(), "Dana Wu");
    EXPECT_EQ (page.state.record_co_rep_phone.get(), "555-0142");

    // Editing a field by hand changes the form, not the profile.
    panel.repPhone.control.setText ("555-0000", true);
    EXPECT_EQ (page.state.record_co_rep_phone.get(), "555-0000");
    EXPECT_EQ (page.getProfiles().find ("Tidewater").phone.get(), "555-0142");

    // "Remove profile" acts on the chosen one, then shows no choice; the fields stay.
    panel.header.removeProfile->onClick();
    ASSERT_TRUE (pumpMessagesUntil ([&] { return prompts.notices.size() == 1; }));
    EXPECT_EQ (prompts.notices[0], "Profiles updated");
    EXPECT_EQ (panel.getProfileBox().getNumItems(), 0);
    EXPECT_EQ (page.state.record_co.get(), "Tidewater Records");

    // With nothing chosen it does nothing.
    panel.header.removeProfile->onClick();
    runPostedMessages();
    // The count means something only because the messages ran first; a late second notice would
    // otherwise slip past.
    EXPECT_EQ (prompts.notices.size(), 1);

    // A new store reads the file itself, which shows that the removal was written and not just
    // made in memory.
    const zarn::UnionRepProfileStore reloaded (profilesFile);
    EXPECT_TRUE (reloaded.names().isEmpty());
}

TEST (AfmRepresentative, AFailedWriteSaysSoAndNamesTheSupportAddress)
{
    Page page (zarn::afmB4ReportTypeId);
    const auto file = page.data.getChildFile ("UnionRepProfiles.ovd");
    file.createDirectory(); // a folder in the file's place: no write can succeed

    fillRepresentative (*page->getSessionDetails().representative, "Co", "Addr", "Name", "Phone");
    saveProfile (page, "First");
    ASSERT_TRUE (pumpMessagesUntil ([&] { return page.prompts.notices.size() == 1; }));
    EXPECT_EQ (page.prompts.notices[0], "Profiles could not be updated");
    // Only the text around the address is compared, so the address can change without touching
    // this test.
    EXPECT_TRUE (page.prompts.noticeMessages[0].startsWith ("Representative profiles could not be updated. Contact "));
    EXPECT_TRUE (page.prompts.noticeMessages[0].endsWith (" if this problem persists."));

    // The profile stays for the rest of the page's life.
    EXPECT_EQ (page->getProfiles().names(), juce::StringArray ("First"));
}

// Mend: a save posted just before the page goes is never run on the destroyed store; the
// profile is written all the same, and no alert is shown for a page that is gone.
TEST (AfmRepresentative, ASavePostedBeforeThePageGoesNeitherRunsOnItNorLosesTheProfile)
{
    // The folder and the prompts outlive the page because both are examined after it is destroyed.
    zarn::test::TemporaryFolder data;
    zarn::test::ScriptedPrompts prompts;

    {
        zarn::UnionFormGenerator page (ReportTypes::afmB4Form(), {}, prompts, data.getFolder());
        fillRepresentative (*page.getSessionDetails().representative, "Co", "Addr", "Dana Wu", "555");
        page.getProfilePopover().nameEditor->setText ("Last", true);
        // The handler is called directly because a posted click would still be waiting when the
        // block ends, and the save would never have begun.
        page.getProfilePopover().okButton->onClick();
    }

    // Runs whatever the page left in the queue. A callback that still reached for the page or its
    // store would do so here.
    runPostedMessages();
    EXPECT_TRUE (prompts.notices.isEmpty());

    const zarn::UnionRepProfileStore reloaded (data.getChildFile ("UnionRepProfiles.ovd"));
    EXPECT_EQ (reloaded.names(), juce::StringArray ("Last"));
    EXPECT_EQ (reloaded.find ("Last").name.get(), "Dana Wu");
}

TEST (AfmRepresentative, TheContractNumberSentIsOfferedAfterARestart)
{
    zarn::test::TemporaryFolder data;

    {
        zarn::test::ScriptedPrompts prompts;
        zarn::UnionFormGenerator page (ReportTypes::afmB9Form(), {}, prompts, data.getFolder());
        page.getSessionDetails().contractNumber.controls.field.control.setText ("RP-0041", true);
        // Setting the field is not enough for the next page to offer the number; this call stores
        // it.
        page.rememberContractNumber();
    }

    zarn::test::ScriptedPrompts prompts;
    zarn::UnionFormGenerator page (ReportTypes::afmB9Form(), {}, prompts, data.getFolder());
    auto& controls = page.getSessionDetails().contractNumber.controls;
    EXPECT_EQ (controls.hint.getText(), "The last RPNo entered on this device was RP-0041");
    controls.addOne.triggerClick();
    runPostedMessages();
    // The number after RP-0041 keeps its prefix and leading zeros.
    EXPECT_EQ (page.state.rpno.get(), "RP-0042");
}

TEST (AfmPageScreens, ARichB4FormReadsWholeAndIsPictured)
{
    Page page (zarn::afmB4ReportTypeId, {});
    // The files must be queued before the click, since the load takes its answer from the prompts.
    page.prompts.queueFiles (writeFiles (page.data, album()));
    page->getOperationsMenu().loadRins.triggerClick();
    ASSERT_TRUE (pumpMessagesUntil ([&] { return page->state.rinFiles.size() == 3; }));
    page->getSessionDetails().studio.studio.control.setSelectedId (1, juce::sendNotificationSync);
    page->getSessionDetails().producer.producer.control.setSelectedId (1, juce::sendNotificationSync);
    page->getSessionDetails().b4Types->productionType.control.setSelectedId (2, juce::sendNotificationSync);
    fillRepresentative (*page->getSessionDetails().representative, "Tidewater Records", "12 Pier Road, Oakland", "Dana Wu", "555-0142");
    page->getProfiles().add ({ "Tidewater", "Dana Wu", "12 Pier Road", "555-0142", "Tidewater Records" });
    // The profile went straight into the store without the popover, so the test hands the panel
    // the new list of names itself.
    page->getSessionDetails().setRepresentativeProfileNames (page->getProfiles().names());
    page.settle();

    // Export too early: the marks show.
    page->getOperationsMenu().exportForm.triggerClick();
    pumpMessagesUntil ([&] { return page.prompts.notices.contains ("Required information is missing"); });

    EXPECT_TRUE (zarn::test::findTextThatDoesNotFit (*page).isEmpty()) << zarn::test::findTextThatDoesNotFit (*page).joinIntoString ("\n");

    // Pictures the page once it has come to rest. The image is returned whether or not a file is
    // written, so the pixel check works without the environment variable.
    const auto snapshot = [&] (const juce::String& name) {
        page.settle();
        const auto& bar = page->getContent().getProgress().getBar();
        // A bar caught in motion would make the picture depend on timing.
        EXPECT_TRUE (pumpMessagesUntil ([&bar] { return ! bar.isAnimating(); })) << "the progress bar's animation ends";
        const auto image = page->createComponentSnapshot (page->getLocalBounds());

        if (const auto* dir = std::getenv ("ZARN_AFM_SCREENSHOT_DIR"))
        {
            const auto file = juce::File (dir).getChildFile (name);
            // juce::FileOutputStream appends to an existing file, so an old picture has to go
            // first.
            file.deleteFile();
            juce::FileOutputStream out (file);
            juce::PNGImageFormat().writeImageToStream (image, out);
        }

        return image;
    };

    const auto details = snapshot ("afm-b4-session-details.png");
    EXPECT_EQ (details.getPixelAt (5, 5), juce::Colour (0xff1c1c1c));

    page->getViewport().setViewPosition (0, 700);
    snapshot ("afm-b4-session-details-lower.png");

    page->getNavigationMenu().participants.triggerClick();
    runPostedMessages();
    snapshot ("afm-b4-participants.png");
    // Compares addresses: the content must show the page's own participants section, not merely
    // one like it.
    EXPECT_EQ (page->getContent().getSection(), &page->getParticipants());

    // The page's share of the smallest window.
    page->setSize (700, 450);

    // Each section is brought up in turn, so both layouts are measured at the small size.
    for (auto* section : { &page->getNavigationMenu().participants, &page->getNavigationMenu().sessionDetails })
    {
        section->triggerClick();
        runPostedMessages();
        EXPECT_TRUE (zarn::test::findTextThatDoesNotFit (*page).isEmpty()) << zarn::test::findTextThatDoesNotFit (*page).joinIntoString ("\n");
    }
}
