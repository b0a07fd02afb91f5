#pragma once

#include "UnionReports/Sag/zarn_SagFormGenerator.h"

#include "zarn_ScriptedPrompts.h"
#include "zarn_TestSupport.h"

#include <gtest/gtest.h>

#include <map>

namespace zarn::test
{
/** RIN files of one album written for the SAG-AFTRA page: studios, vocalists connected to them,
    producers, and variants that fail the page's load checks. */
class SagFixtureFiles
{
public:
    static constexpr const char* bayside = "Bayside Sound";
    static constexpr const char* hilltop = "Hilltop Rooms";
    static constexpr const char* album = "Harbor Lights";

    static Participant studio (const juce::String& name, const juce::String& street, const juce::String& city,
                               const juce::String& date)
    {
        Participant p;
        p.name = name;
        p.address1 = street;
        p.city = city;
        p.state = "CA";
        p.post_code = "94607";
        p.participation_date = date;
        p.setRoles ({ Role ("Studio", "Tracking") });
        return p;
    }

    /** Someone with one role of the category, connected to the studio when one is named. */
    static Participant person (const juce::String& name, const juce::String& category, const juce::String& detail,
                               const juce::String& studioName)
    {
        Participant p;
        p.name = name;
        Role role (category, detail);

        if (studioName.isNotEmpty())
        {
            role.studioRef.name = studioName;
            role.studioRef.role = "Tracking";
        }

        p.setRoles ({ role });
        return p;
    }

    static Participant maria()
    {
        auto p = person ("Maria Lopez", "Voice", "Lead Vocals", bayside);
        p.legal_name = "Maria L. Lopez";
        p.address1 = "5 Elm Street";
        p.address2 = "Apt 2";
        p.city = "Berkeley";
        p.state = "CA";
        p.post_code = "94704";
        p.ssn = "123456789";
        p.is_featured = "Yes";
        p.participation_date = "2024-03-01";
        return p;
    }

    static Participant sam()
    {
        auto p = person ("Sam Reed", "Voice", "Background Vocals", bayside);
        p.address1 = "77 Hill Avenue";
        p.city = "Oakland";
        p.state = "CA";
        p.post_code = "94610";
        p.ssn = "4321";
        return p;
    }

    static Participant jo() { return person ("Jo Park", "Voice", "Background Vocals", bayside); }

    static Participant pat()
    {
        auto p = person ("Pat Kim", "Production", "Producer", bayside);
        p.address1 = "1 Bay Street";
        p.city = "Alameda";
        p.state = "CA";
        p.phone = "555-0199";
        return p;
    }

    static Participant quinn() { return person ("Quinn Hale", "Production", "Producer", hilltop); }

    /** The participants as the editor keeps them: numbered in order, each studio reference naming
        its studio's number. */
    static juce::Array<Participant> numbered (const juce::Array<Participant>& participants)
    {
        std::map<juce::String, juce::String> studioNumbers;

        for (int i = 0; i < participants.size(); ++i)
        {
            participants[i].order_index = juce::String (i + 1);

            for (const auto& role : participants[i].getRoles())
                if (role.category.get() == "Studio")
                    studioNumbers[participants[i].name.get()] = participants[i].order_index.get();
        }

        for (const auto& participant : participants)
            for (auto role : participant.getRoles())
                if (const auto found = studioNumbers.find (role.studioRef.name.get()); found != studioNumbers.end())
                    role.studioRef.order_index = found->second;

        return participants;
    }

    /** Writes a file of the album (unless another title is given) with the participants. */
    juce::File write (const juce::String& fileName, const juce::String& title, const juce::String& track,
                      const juce::Array<Participant>& participants, const juce::String& albumTitle = album,
                      const juce::String& artist = "The Lanterns")
    {
        Rin rin;
        rin.recording.title = title;
        rin.recording.artist_name = artist;
        rin.recording.record_label = "Tidewater Records";
        rin.recording.duration = "0:0" + track + ":25";
        rin.recording.albumRef.track_number = track;
        rin.recording.albumRef.album.album_title = albumTitle;
        rin.recording.albumRef.album.artist_name = artist;
        rin.setParticipants (numbered (participants));

        const auto file = folder.getChildFile (fileName);
        EXPECT_TRUE (saveRinFile (rin, file).wasOk()) << fileName;
        return file;
    }

    /** Tracks 3, 1 and 2 of the album, in that order: Maria sang on tracks 3 and 2, Sam on 1 and
        Jo (no address, no SSN) on 2; Pat produced all three, Quinn only at the other studio. */
    juce::Array<juce::File> richSet()
    {
        const auto baysideStudio = studio (bayside, "12 Pier Road", "Oakland", "2024-03-02");
        return { write ("low-tide.rin", "Low Tide", "3",
                        { baysideStudio, studio (hilltop, "9 Crest Way", "Berkeley", ""), maria(), pat(), quinn() }),
                 write ("night-drive.rin", "Night Drive", "1", { baysideStudio, sam(), pat() }),
                 write ("harbor-lights.rin", "Harbor Lights", "2", { baysideStudio, maria(), jo(), pat() }) };
    }

    TemporaryFolder folder;
};

/** The program's light theme as the default look-and-feel while it exists. */
struct ScopedSagLightTheme
{
    ScopedSagLightTheme() { juce::LookAndFeel::setDefaultLookAndFeel (&theme); }
    ~ScopedSagLightTheme() { juce::LookAndFeel::setDefaultLookAndFeel (nullptr); }

    LightTheme theme;
};

/** A SAG-AFTRA page in a window of its own, with scripted prompts and its own job number file. */
class SagPageTest : public ::testing::Test
{
protected:
    SagPageTest()
    {
        window.setSize (1300, 900);
        window.addAndMakeVisible (page);
        page.setBounds (window.getLocalBounds());
        window.addToDesktop (0);
        window.setVisible (true);
        pumpMessagesUntil ([this] { return page.getNavigationMenu().sessionDetailsButton.getToggleState(); });
    }

    ~SagPageTest() override { window.removeFromDesktop(); }

    /** The wizard's current step, once its evaluation has run. */
    template <typename Step>
    bool reaches (int timeout = 3000)
    {
        return pumpMessagesUntil ([this] {
            auto* manager = page.getContent().progress.getManager();
            return manager != nullptr && dynamic_cast<Step*> (&manager->getCurrentStep()) != nullptr;
        },
                                  timeout);
    }

    /** Runs what is posted and the wizard's evaluation, which waits 250 ms after the last change;
        false if it never came. */
    bool settle()
    {
        runPostedMessages();
        auto* manager = page.getContent().progress.getManager();
        const bool settled = pumpMessagesUntil ([manager] { return manager == nullptr || ! manager->isEvaluationPending(); });
        runPostedMessages();
        return settled;
    }

    /** Shows the participants' section through its menu button, as a user gets to it before
        typing there; false if it never showed. */
    bool showParticipants()
    {
        page.getNavigationMenu().participantsButton.triggerClick();
        return pumpMessagesUntil ([this] { return page.getContent().getShownSection() == &page.getParticipantEditor(); });
    }

    /** Loads through "Load RIN(s)" with the chooser answering the files. */
    void loadThroughButton (const juce::Array<juce::File>& files)
    {
        prompts.queueFiles (files);
        page.getOperationsMenu().loadButton.triggerClick();
        pumpMessagesUntil ([this] { return prompts.isScriptUsedUp() && filesChosen.size() > 0; });
        runPostedMessages();
    }

    void chooseStudio (int id)
    {
        page.getSessionEditorContainer().studioEditor.studio.control.setSelectedId (id, juce::sendNotificationSync);
    }

    juce::Array<juce::File> lastFilesChosen() const { return filesChosen.isEmpty() ? juce::Array<juce::File>() : filesChosen.getLast(); }

    ScopedSagLightTheme theme;
    SagFixtureFiles fixtures;
    ScriptedPrompts prompts;
    juce::Component window;
    SagFormGenerator page { prompts, {}, fixtures.folder.getChildFile ("jobno.ovd") };
    juce::Array<juce::Array<juce::File>> filesChosen;

    struct Hooks
    {
        explicit Hooks (SagPageTest& t)
        {
            t.page.onFilesChosen = [&t] (const juce::Array<juce::File>& files) { t.filesChosen.add (files); };
        }
    } hooks { *this };
};
} // namespace zarn::test
