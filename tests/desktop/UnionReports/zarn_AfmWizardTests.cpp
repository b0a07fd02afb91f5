// The AFM page's wizard: its steps' hints for B4 and B9, their progress and the manager that
// moves the progress bar forward and back as the form is filled and emptied.

#include "UnionReports/Afm/zarn_UnionFormProgressComponent.h"
#include "UnionReports/Afm/zarn_UnionLoadCheck.h"
#include "UnionReports/Shared/zarn_FormValueTables.h"

#include "zarn_TestSupport.h"

#include <gtest/gtest.h>

namespace
{
// Keeps the hints' order but drops their done flags, so the wording can be compared whatever the
// progress.
juce::StringArray textsOf (const juce::Array<zarn::SubStep>& subSteps)
{
    juce::StringArray texts;

    for (const auto& subStep : subSteps)
        texts.add (subStep.text);

    return texts;
}

// A form that is complete for the first three steps.
void fillForm (zarn::UnionFormGeneratorState& form)
{
    form.rinFiles.add (zarn::RinFile ("/a.rin", "1", "Album"));
    form.recording_studio = "Bayside Sound";
    // B4 counts the production and payment types together, while B9 wants the payment type and the
    // producer. Setting all three completes the session step for either kind.
    form.production_type = "1";
    form.payment_type = "3";
    form.producer_name = "Pat Kim";

    // A new form already holds one session time. The local variable is a handle on it, so the
    // assignments below change the form itself and not a detached copy.
    auto time = form.sessionTimes.getAll().getFirst();
    time.start_time = "10:00am";
    time.end_time = "1:00pm";

    zarn::UnionProfessional musician;
    musician.employees_name = "Maria Lopez";
    musician.home_address = "5 Elm Street";
    musician.city = "Berkeley";
    musician.state = "CA";
    // Four digits are needed for the hint to count as done; the tests shorten this to three to
    // undo it.
    musician.social_security_number = "6789";
    musician.is_leader = true;
    form.professionals.add (musician);
}
} // namespace

TEST (AfmWizardSteps, TheSessionStepAsksB4ForThreeThingsAndB9ForFour)
{
    zarn::UnionFormGeneratorState b4, b9;
    b4.reportTypeId = zarn::afmB4ReportTypeId;
    b9.reportTypeId = zarn::afmB9ReportTypeId;

    // B4 puts its two types into one hint and B9 lists producer and payment separately, which
    // gives three hints against four and so sets each hint's share of the progress.
    EXPECT_EQ (textsOf (zarn::EnterSessionInfoState (b4).getSubSteps()),
               juce::StringArray ("Select the studio where the session took place", "Select session start and end times",
                                  "Select the production and payment types"));
    EXPECT_EQ (textsOf (zarn::EnterSessionInfoState (b9).getSubSteps()),
               juce::StringArray ("Select the studio where the session took place", "Select session start and end times",
                                  "Select the session producer", "Select the payment type"));

    EXPECT_EQ (textsOf (zarn::EnterParticipantInfoState (b4).getSubSteps()),
               juce::StringArray ("Select the session leader in the Participants tab",
                                  "Enter name, address, city and state for all participants",
                                  "Enter the last 4 SSN digits for all participants"));

    EXPECT_EQ (textsOf (zarn::ReadyState (b4).getSubSteps()),
               juce::StringArray ("Hit 'Export AFM B4' or 'Export AFM Producers B4' to generate the report"));
    EXPECT_EQ (textsOf (zarn::ReadyState (b9).getSubSteps()),
               juce::StringArray ("Hit 'Export AFM B9' or 'Export AFM Producers B9' to generate the report"));

    // The type id picks the suffix: 18 gives B4 and 19 gives B9, while -1, which is neither, also
    // ends up as B9.
    EXPECT_EQ (zarn::afmExportButtonText ("Export AFM", 18), "Export AFM B4");
    EXPECT_EQ (zarn::afmExportButtonText ("Export AFM Producers", 19), "Export AFM Producers B9");
    EXPECT_EQ (zarn::afmExportButtonText ("Export AFM", -1), "Export AFM B9");
}

// Completes one form bit by bit and evaluates the session step after each change. Every hint
// weighs the same, a half-met hint adds nothing, and -1 is kept for the case where an earlier step
// is not complete.
TEST (AfmWizardSteps, EachHintCountsItsShareAndAnEarlierGapGivesMinusOne)
{
    for (const int kind : { zarn::afmB4ReportTypeId, zarn::afmB9ReportTypeId })
    {
        SCOPED_TRACE (kind);
        zarn::UnionFormGeneratorState form;
        form.reportTypeId = kind;
        // The share of one hint, which is a quarter only for B9; B4's three hints make it a third.
        const double quarter = kind == zarn::afmB9ReportTypeId ? 0.25 : 1.0 / 3.0;

        zarn::EnterSessionInfoState session (form);
        EXPECT_EQ (zarn::evaluateStep (session), -1.0) << "no file loaded yet";

        form.rinFiles.add (zarn::RinFile ("/a.rin", "1", "Album"));
        EXPECT_EQ (zarn::evaluateStep (session), 0.0);

        form.payment_type = "1";
        EXPECT_EQ (zarn::evaluateStep (session), kind == zarn::afmB9ReportTypeId ? quarter : 0.0)
            << "B4 needs the production type too";

        form.production_type = "2";
        form.recording_studio = "Bayside Sound";
        // For B4 the types hint is now met, giving 1/3. For B9 the production type adds nothing,
        // so it stays at the 0.25 earned by the payment type.
        EXPECT_EQ (zarn::evaluateStep (session), kind == zarn::afmB9ReportTypeId ? quarter : quarter) << "a studio without musicians is not done";

        // An empty musician is enough for the studio hint. With the times set as well, B9 has
        // three of four hints, 0.75, and B4 has all three.
        form.professionals.add (zarn::UnionProfessional());
        auto time = form.sessionTimes.getAll().getFirst();
        time.start_time = "10:00am";
        time.end_time = "12:00pm";
        EXPECT_EQ (zarn::evaluateStep (session), kind == zarn::afmB9ReportTypeId ? 0.75 : 1.0);

        form.producer_name = "Pat Kim";
        // The producer is B9's last hint; B4 does not ask for one and stays at 1.0.
        EXPECT_EQ (zarn::evaluateStep (session), 1.0);
    }

    zarn::UnionFormGeneratorState form;
    fillForm (form);
    zarn::EnterParticipantInfoState participants (form);
    EXPECT_EQ (zarn::evaluateStep (participants), 1.0);

    form.professionals.getAll()[0].is_leader = false;
    // Three equal hints with the leader now missing leave 2/3; the short number below takes away
    // another third. The comparison allows for rounding, as thirds are not exact in binary.
    EXPECT_DOUBLE_EQ (zarn::evaluateStep (participants), 2.0 / 3.0);

    form.professionals.getAll()[0].social_security_number = "678";
    EXPECT_DOUBLE_EQ (zarn::evaluateStep (participants), 1.0 / 3.0);
}

TEST (AfmWizardSteps, AnUnchangedProgressIsNotReportedAgain)
{
    zarn::UnionFormGeneratorState form;
    zarn::SelectFilesState step (form);
    int reports = 0;
    step.onProgressChanged = [&] { ++reports; };

    zarn::evaluateStep (step);
    zarn::evaluateStep (step);
    // The first evaluation counts as a change even though no file is loaded. The second gives the
    // same value and stays silent.
    EXPECT_EQ (reports, 1);

    form.rinFiles.add (zarn::RinFile ("/a.rin", "1", "Album"));
    EXPECT_EQ (zarn::evaluateStep (step), 1.0);
    EXPECT_EQ (reports, 2);
}

TEST (AfmWizardProgress, OneUpdateMovesOverEveryCompleteStepAndBackOneAtATime)
{
    zarn::UnionFormGeneratorState form;
    form.reportTypeId = zarn::afmB4ReportTypeId;
    zarn::UnionFormProgressComponent progress (form);
    progress.setSize (800, 300);
    auto& manager = progress.getManager();
    int changes = 0;
    progress.onChange = [&] { ++changes; };

    // The cast gives null for any other step class, so this identifies the current step by its
    // type.
    EXPECT_NE (dynamic_cast<zarn::SelectFilesState*> (&manager.currentStep()), nullptr);
    EXPECT_EQ (progress.getNumRows(), 1);
    EXPECT_EQ (progress.getContentHeight(), 160);

    // Many changes in a burst: one update, which goes all the way to the last step.
    fillForm (form);
    // Waiting for a change as well as for an idle manager keeps the test from going on before the
    // update has run, or while another is still due.
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return changes > 0 && ! manager.isEvaluationPending(); }));
    // One more round of messages lets a surplus update show itself in the count below.
    zarn::test::runPostedMessages();
    EXPECT_NE (dynamic_cast<zarn::ReadyState*> (&manager.currentStep()), nullptr);
    // One change for each step passed: files to session, session to participants, participants to
    // ready. The bar's index is zero-based, so the fourth step is 3.
    EXPECT_EQ (changes, 3);
    EXPECT_EQ (progress.getBar().getCurrentStep(), 3);
    EXPECT_EQ (progress.getNumRows(), 1);

    // No leader: the last step is -1 and the wizard steps back once, to two thirds.
    form.professionals.getAll()[0].is_leader = false;
    // The wait accepts more than four changes, so that a step too many fails the exact check below
    // instead of running into the time limit.
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return changes >= 4 && ! manager.isEvaluationPending(); }));
    zarn::test::runPostedMessages();
    EXPECT_EQ (changes, 4);
    ASSERT_NE (dynamic_cast<zarn::EnterParticipantInfoState*> (&manager.currentStep()), nullptr);
    EXPECT_EQ (progress.getBar().getCurrentStep(), 2);
    EXPECT_EQ (progress.getNumRows(), 3);
    // Rows follow the order of the hints: row 0 is the leader, now open, and row 1 the names and
    // addresses, still complete.
    EXPECT_TRUE (progress.getRow (1)->subStep.done);
    EXPECT_FALSE (progress.getRow (0)->subStep.done);

    // No files: back twice, to the first step.
    form.rinFiles.replaceAll ({});
    // Without files the session step is -1 too, so the wizard goes from step 2 to 1 to 0, taking
    // the count from 4 to 6.
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return changes == 6; }));
    EXPECT_NE (dynamic_cast<zarn::SelectFilesState*> (&manager.currentStep()), nullptr);
    EXPECT_EQ (progress.getBar().getCurrentStep(), 0);
}

TEST (AfmLoadCheck, EveryProblemHasItsBit)
{
    // Builds one loaded file. The producer flag matters only when a participant is added, since it
    // just chooses that person's role group.
    const auto loaded = [] (const char* artist, const char* album, bool participant, bool producer) {
        zarn::Rin rin;
        rin.recording.artist_name = artist;
        rin.recording.albumRef.album.album_title = album;

        if (participant)
        {
            zarn::Participant person;
            person.name = "Someone";
            person.setRoles ({ zarn::Role (producer ? "Production" : "Voice", "x") });
            rin.addParticipant (person);
        }

        return zarn::LoadedUnionRin { rin, zarn::UnionRecording (0, rin.recording) };
    };

    // The same files are checked under both report types, and b4 and b9 are the problem bits
    // expected for each.
    struct Case
    {
        const char* name;
        juce::Array<zarn::LoadedUnionRin> files;
        int b4, b9;
    };

    // Problems add up as bits, and 16, the missing producer, is raised for B9 only. Files are
    // judged together: in the second row one file has no participants, yet nothing is reported. A
    // missing album title gives 2 but not 4, because an empty title is not compared with the
    // others.
    const Case cases[] {
        { "nothing loaded", {}, 0, 0 },
        { "one album with a producer", { loaded ("A", "X", true, true), loaded ("A", "X", false, false) }, 0, 0 },
        { "no producer", { loaded ("A", "X", true, false) }, 0, 16 },
        { "two albums", { loaded ("A", "X", true, true), loaded ("A", "Y", true, true) }, 4, 4 },
        { "no album title, no comparison", { loaded ("A", "X", true, true), loaded ("A", "", true, true) }, 2, 2 },
        { "no artist, no one at all", { loaded ("", "X", false, false) }, 1 | 8, 1 | 8 | 16 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto b4 = zarn::checkLoadedUnionRins (c.files, zarn::afmB4ReportTypeId);
        const auto b9 = zarn::checkLoadedUnionRins (c.files, zarn::afmB9ReportTypeId);
        EXPECT_EQ (b4.problems, c.b4);
        EXPECT_EQ (b9.problems, c.b9);
        // No problem bits is not the same as ok: an empty list has none and is still refused.
        EXPECT_EQ (b4.ok, ! c.files.isEmpty() && c.b4 == 0);
        EXPECT_EQ (b9.ok, ! c.files.isEmpty() && c.b9 == 0);
    }
}

TEST (AfmLoadCheck, AStudioInSeveralFilesIsOfferedOnceAsFoundFirst)
{
    const auto studio = [] (const char* name, const char* city) {
        zarn::Participant participant;
        participant.name = name;
        participant.city = city;
        participant.setRoles ({ zarn::Role ("Studio", "Recording Studio") });
        return participant;
    };

    zarn::Rin first, second;
    first.addParticipant (studio ("Bayside Sound", "Oakland"));
    // The same name in another city counts as the same studio, so this entry must be dropped and
    // Oakland kept.
    second.addParticipant (studio ("Bayside Sound", "Elsewhere"));
    second.addParticipant (studio ("Other Room", "Berkeley"));

    // Someone without a studio role must not be offered as a studio.
    zarn::Participant singer;
    singer.name = "Maria";
    singer.setRoles ({ zarn::Role ("Voice", "Lead Vocals") });
    second.addParticipant (singer);

    juce::Array<zarn::Participant> listed;
    // Each call is given what is already listed and returns only what is new, so its result has to
    // be added before the next file is looked at. The second call skips Bayside Sound and the
    // singer and adds Other Room, which makes two.
    listed.addArray (zarn::newStudioParticipants (first, listed));
    listed.addArray (zarn::newStudioParticipants (second, listed));

    ASSERT_EQ (listed.size(), 2);
    EXPECT_EQ (listed[0].city.get(), "Oakland");
    EXPECT_EQ (listed[1].name.get(), "Other Room");
}
