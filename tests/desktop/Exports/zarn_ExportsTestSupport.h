#pragma once

#include "zarn_ReportThreadsTestSupport.h"

#include "Exports/Pages/zarn_ReportGeneratorWizard.h"

#include "zarn_ScriptedPrompts.h"
#include "zarn_ShellTestHelpers.h"

#include <map>

/** The last text of a list; empty when there is none. */
inline juce::String last (const juce::StringArray& texts)
{
    return texts.isEmpty() ? juce::String() : texts[texts.size() - 1];
}

/** What a test recording holds. */
struct ExportTrack
{
    juce::String title = "Song", artist = "The Band", album = "Long Player", track = "1";
};

/** A writer of a test recording: a role detail, an e-mail and publishers as (name, split). */
struct ExportWriter
{
    juce::String name, detail = "Songwriter", email;
    std::vector<std::pair<juce::String, juce::String>> publishers;
};

/** The wizard in a window on the desktop, scripted prompts, the stand-in service and a folder
    for RIN files and downloads. */
class ExportsTest : public ReportThreadTest
{
protected:
    void SetUp() override
    {
        ReportThreadTest::SetUp();
        window.setLookAndFeel (&theme); // the program's look, as the main window sets it
        window.setSize (1400, 1100);
        window.addToDesktop (0);
        window.setVisible (true);
        makeWizard (UnionReportPages::placeholders());
    }

    void TearDown() override
    {
        zarn::test::dismissAllAlerts();
        zarn::test::runPostedMessages();
        wizard.reset();
        window.removeFromDesktop();
        window.setLookAndFeel (nullptr);
        zarn::SignedInUser::setUser ({});
        ReportThreadTest::TearDown();
    }

    void makeWizard (UnionReportPages pages)
    {
        wizard.reset();
        wizard = std::make_unique<ReportGeneratorWizard> (prompts, std::move (pages));
        wizard->onTitleChanged = [this] (const juce::String& title) { titles.add (title); };
        wizard->openFolder = [this] (const juce::File& shown) { openedFolders.add (shown); return true; };
        wizard->setBounds (window.getLocalBounds());
        window.addAndMakeVisible (*wizard);
        zarn::test::runPostedMessages();
    }

    /** Ticks the kind's toggle and clicks NEXT, as a user would. */
    void chooseKind (int id)
    {
        auto* toggle = wizard->getTypePage().getToggle (id);
        ASSERT_NE (toggle, nullptr) << id;
        toggle->triggerClick();
        zarn::test::runPostedMessages();
        ASSERT_TRUE (wizard->getTypePage().getNextButton().isEnabled());
        wizard->getTypePage().getNextButton().triggerClick();
        zarn::test::runPostedMessages();
    }

    static void click (juce::Button& button)
    {
        button.triggerClick();
        zarn::test::runPostedMessages();
    }

    juce::File writeRin (const juce::String& fileName, const ExportTrack& t, const std::vector<ExportWriter>& writers = {})
    {
        zarn::Rin rin;
        rin.recording.title = t.title;
        rin.recording.artist_name = t.artist;
        rin.recording.albumRef.track_number = t.track;
        rin.recording.albumRef.album.album_title = t.album;

        // Publishers are parties of the document that the writers' references point at.
        std::map<juce::String, juce::String> publisherIndexes;
        int nextIndex = 1;

        for (const auto& w : writers)
            for (const auto& publisher : w.publishers)
                if (publisherIndexes.count (publisher.first) == 0)
                    publisherIndexes[publisher.first] = juce::String (100 + (int) publisherIndexes.size());

        for (const auto& [publisherName, index] : publisherIndexes)
        {
            zarn::Participant company;
            company.name = publisherName;
            company.order_index = index;
            company.roleList.add (zarn::Role ("Organization", "Publishing Company"));
            rin.addParticipant (company);
        }

        for (const auto& w : writers)
        {
            zarn::Participant person;
            person.name = w.name;
            person.email = w.email;
            person.order_index = juce::String (nextIndex++);
            person.roleList.add (zarn::Role ("Contributor", w.detail));

            for (const auto& [publisher, split] : w.publishers)
                person.publisherRefList.add (zarn::PublisherRef (publisherIndexes[publisher], publisher, split));

            rin.addParticipant (person);
        }

        const auto file = folder.getChildFile (fileName);
        EXPECT_TRUE (zarn::saveRinFile (rin, file).wasOk());
        return file;
    }

    /** A folder for the reports, apart from the RIN files. */
    juce::File reportsFolder (const juce::String& name = "reports")
    {
        auto made = folder.getChildFile (name);
        made.createDirectory();
        return made;
    }

    bool waitForNotice (const juce::String& title, int timeout = 15000)
    {
        return zarn::test::pumpMessagesUntil ([&] { return prompts.notices.contains (title); }, timeout);
    }

    /** Waits for one more question of this title than were asked before. */
    bool waitForQuestion (const juce::String& title, int timeout = 15000)
    {
        const auto asked = [&] { return (int) std::count (prompts.questions.begin(), prompts.questions.end(), title); };
        const auto seen = questionsSeen[title];

        if (! zarn::test::pumpMessagesUntil ([&] { return asked() > seen; }, timeout))
            return false;

        questionsSeen[title] = seen + 1;
        return true;
    }

    /** Types into an editor as a user would: the change reaches the editor's listeners. */
    static void type (juce::TextEditor& editor, const juce::String& text)
    {
        editor.setText (text, true);
        zarn::test::runPostedMessages();
    }

    /** Writes a PNG of the window into build/exports-screenshots. */
    void screenshot (const juce::String& name)
    {
        zarn::test::runPostedMessages();
        const auto shots = juce::File::getSpecialLocation (juce::File::currentExecutableFile)
                               .getParentDirectory()
                               .getParentDirectory()
                               .getChildFile ("exports-screenshots");
        shots.createDirectory();
        const auto file = shots.getChildFile (name + ".png");
        file.deleteFile();
        juce::FileOutputStream out (file);
        EXPECT_TRUE (juce::PNGImageFormat().writeImageToStream (window.createComponentSnapshot (window.getLocalBounds()), out));
    }

    zarn::test::ScriptedPrompts prompts;
    zarn::LightTheme theme;
    juce::Component window;
    std::unique_ptr<ReportGeneratorWizard> wizard;
    juce::StringArray titles;
    juce::Array<juce::File> openedFolders;
    std::map<juce::String, int> questionsSeen;
};

/** A union page standing in for the real ones: it hands over the form the test sets and
    counts what the wizard asks of it. */
class StandInUnionPage final : public UnionReportPage
{
public:
    explicit StandInUnionPage (const juce::String& name) : UnionReportPage (name) {}

    void reset() override { ++resets; }
    juce::var getFormJson() override { return form; }
    void rememberEnteredNumber() override { ++remembered; }

    juce::var form;
    int resets = 0;
    int remembered = 0;
};
