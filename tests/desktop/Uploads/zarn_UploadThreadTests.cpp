#include "Uploads/zarn_RinListEntry.h"
#include "Uploads/zarn_UploadThread.h"

#include "zarn_UploadTestSupport.h"

#include <algorithm>
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
using zarn::test::StandInReply;
using zarn::test::StandInRequest;
using zarn::test::UploadStandIn;

// Counts the updates that reach the owner. AsyncUpdater delivers them on the message loop and
// merges triggers that are still pending, so the count stays 0 until messages are run, and several
// triggers in one run would show as 1.
struct Notifications : public juce::AsyncUpdater
{
    void handleAsyncUpdate() override { ++count; }
    int count = 0;
};

juce::var jsonOf (const StandInRequest& request)
{
    // The length is passed along because the body is raw bytes; decoding it as UTF-8 keeps names
    // outside ASCII intact.
    return juce::JSON::parse (juce::String::fromUTF8 (request.body.data(), (int) request.body.size()));
}

// The body must hold a non-empty "albums" array, since the first element is taken without a check.
juce::var firstAlbum (const StandInRequest& request)
{
    return jsonOf (request).getProperty ("albums", {})[0];
}

/** The hashid sent for the professional of that name; "<none>" when it was sent without. */
juce::String professionalHashid (const StandInRequest& request, const juce::String& name)
{
    const auto json = jsonOf (request);
    // The array pointer used below belongs to this value, so it has to stay alive through the
    // loop. Names are compared exactly: a test must ask for "ann lee" if that request spelled it
    // so, or it gets "<not sent>".
    const auto list = json.getProperty ("professionals", {});

    if (auto* professionals = list.getArray())
        for (const auto& p : *professionals)
            if (p.getProperty ("name", {}).toString() == name)
                return p.hasProperty ("hashid") ? p.getProperty ("hashid", {}).toString() : "<none>";

    return "<not sent>";
}

ReleaseImages releaseOf (const juce::File& image, const juce::String& digest, const juce::String& albumTitle)
{
    ReleaseImages release;
    release.images.add ({ image.getFullPathName(), digest });
    release.albumTitle = albumTitle;
    return release;
}

// Gives "METHOD path" for each request in the order of arrival. The query is left out, so tests
// that care about credits read it separately.
std::vector<std::string> targets (const std::vector<StandInRequest>& requests)
{
    std::vector<std::string> result;

    for (const auto& r : requests)
        result.push_back (r.method + " " + r.path);

    return result;
}
} // namespace

class UploadThreadTest : public ::testing::Test
{
protected:
    // The session is stored first because the requests take their user id and token headers from
    // it. Both files name the same artist and album, so the second can join the first one's
    // release, and "ann lee" repeats "Ann Lee" in lower case to show that participants match
    // regardless of case.
    void SetUp() override
    {
        storeUploadSession();
        first = writeUploadRin (folder.getFolder(), { "one.rin", "Song One", "Long Player", "The Band", "1", "1", "2024-05-01", { "Ann Lee", "Bo Ray" } });
        second = writeUploadRin (folder.getFolder(), { "two.rin", "Song Two", "Long Player", "The Band", "2", "1", "2024-05-01", { "ann lee" } });
        songImage = writeUploadPng (folder.getFolder(), "song.png", juce::Colours::red);
        cover = writeUploadPng (folder.getFolder(), "cover.png", juce::Colours::blue);
    }

    /** Two files of one release; an image for the first file, a cover for the release. */
    void prepareTwoFiles() { prepareTwoFiles (thread); }

    // Takes the thread as a parameter, which hides the fixture's member of that name, so the retry
    // test can prepare its own threads with the same inputs.
    void prepareTwoFiles (UploadThread& thread)
    {
        thread.setRinPaths ({ first.getFullPathName(), second.getFullPathName() });
        // The last field ties the image to a RIN file by its file name; two.rin has no image of
        // its own.
        thread.setRecordingImages (juce::Array<RecordingImage> { RecordingImage { songImage.getFullPathName(), "songdigest", "one.rin" } });
        thread.setReleaseImages (juce::Array<ReleaseImages> { releaseOf (cover, "coverdigest", "Long Player") });
        // Two credits for the same path: the later one counts, so "Pat Photo" is sent and "Old
        // credit" is not.
        thread.setImageCredits (juce::Array<ImageCredit> { ImageCredit { cover.getFullPathName(), "Old credit", "" },
                                                           ImageCredit { cover.getFullPathName(), "Pat Photo", "https://example.com/pat" } });
        thread.setReleaseNotes (juce::Array<ReleaseNotes> { ReleaseNotes { "The Band", "Long Player", "Recorded live." } });
        thread.setVerification (R"({"published_details": "1"})");
        thread.setPublic ("0");
        thread.setLocked ("1");
        thread.setEmails (R"({"emails": "a@example.com,b@example.com"})");
        thread.setUserId ("17");
    }

    // The order of these members matters. The endpoints and routes refer to the service and the
    // thread holds a pointer to the owner, so those are built first, and destruction in reverse
    // order removes the thread before either of them.
    zarn::test::TemporaryFolder folder;
    zarn::test::StandInService service;
    zarn::test::ScopedStandInEndpoints endpoints { service };
    UploadStandIn routes { service };
    Notifications owner;
    UploadThread thread { &owner, nullptr };
    juce::File first, second, songImage, cover;
};

TEST_F (UploadThreadTest, HappyPathSendsEveryRequestInOrderWithItsFieldsHeadersAndFiles)
{
    prepareTwoFiles();
    thread.run();
    // Delivers the pending notification; without it the owner's count would still be 0.
    zarn::test::runPostedMessages();

    EXPECT_FALSE (thread.hasFailed());
    EXPECT_EQ (owner.count, 1);

    const auto requests = service.requests();
    // This has to be an ASSERT, because the checks below index into the list: 0 is the batch, 1 to
    // 3 belong to the first file and 4 to 6 to the second. The cover goes out once, after the last
    // file of its release, and not with both files.
    ASSERT_EQ (targets (requests), (std::vector<std::string> { "GET /api/batch/", "POST /api/surge/recordings", "POST /api/rin", "POST /api/images", "POST /api/surge/recordings", "POST /api/rin", "POST /api/images" }));

    for (const auto& request : requests)
    {
        SCOPED_TRACE (request.path);
        EXPECT_EQ (request.header ("Vellomar-User-Id"), "17");
        EXPECT_EQ (request.header ("Vellomar-User-Token"), "tok-upload");
    }

    // The recording posts: JSON with the batch header, the options, the user and the notes.
    for (auto index : { 1, 4 })
    {
        const auto& post = requests[(size_t) index];
        SCOPED_TRACE (index);
        EXPECT_EQ (post.header ("Vellomar-Batch-Id"), "42");
        EXPECT_NE (post.header ("Content-Type").find ("application/json"), std::string::npos);
        const auto json = jsonOf (post);
        EXPECT_EQ (json["user_id"].toString(), "17");
        EXPECT_EQ (json["verification"].toString(), R"({"published_details": "1"})");
        EXPECT_EQ (json["emails"].toString(), R"({"emails": "a@example.com,b@example.com"})");

        // One setPublic ("0") feeds three flags, and they appear both on the recording and on its
        // album.
        for (auto* key : { "is_public", "is_searchable", "is_viewable" })
        {
            EXPECT_EQ (json[key].toString(), "0") << key;
            EXPECT_EQ (firstAlbum (post)[key].toString(), "0") << key;
        }

        EXPECT_EQ (json["is_locked"].toString(), "1");
        EXPECT_EQ (firstAlbum (post)["is_locked"].toString(), "1");
        EXPECT_EQ (firstAlbum (post)["notes"].toString(), "Recorded live.");
    }

    EXPECT_EQ (jsonOf (requests[1])["title"].toString(), "Song One");
    EXPECT_EQ (jsonOf (requests[4])["title"].toString(), "Song Two");

    // The second recording joins the release and the participant the first one created.
    EXPECT_FALSE (firstAlbum (requests[1]).hasProperty ("hashid"));
    EXPECT_EQ (firstAlbum (requests[4])["hashid"].toString(), "album-1");
    EXPECT_EQ (professionalHashid (requests[1], "Ann Lee"), "<none>");
    // The id was created for "Ann Lee" in the first post and is reused for "ann lee" in the
    // second.
    EXPECT_EQ (professionalHashid (requests[4], "ann lee"), "pro-Ann Lee");

    // The RIN files go with the id of their recording.
    EXPECT_EQ (uploadField (requests[2], "recording"), "1");
    EXPECT_EQ (requests[2].partNames(), (std::vector<std::string> { "recording", "rin" }));
    EXPECT_EQ (requests[2].part ("rin")->fileName, "one.rin");
    EXPECT_EQ (requests[2].part ("rin")->content, first.loadFileAsString().toStdString());
    EXPECT_EQ (uploadField (requests[5], "recording"), "2");
    EXPECT_EQ (requests[5].part ("rin")->fileName, "two.rin");

    // The first file's image, without credit, then the release's cover with its latest credit.
    EXPECT_EQ (requests[3].partNames(), (std::vector<std::string> { "recording", "path_hash", "image" }));
    // The image post names the recording "rec-1", while the RIN post above names the same
    // recording "1"; the two endpoints take different ids from the recording's reply.
    EXPECT_EQ (uploadField (requests[3], "recording"), "rec-1");
    EXPECT_EQ (uploadField (requests[3], "path_hash"), "songdigest");
    EXPECT_EQ (requests[3].part ("image")->fileName, "song.png");
    // An image without a credit sends no attribution at all, not an empty one.
    EXPECT_EQ (requests[3].query, "");

    EXPECT_EQ (requests[6].partNames(), (std::vector<std::string> { "album", "path_hash", "image" }));
    EXPECT_EQ (uploadField (requests[6], "album"), "album-1");
    EXPECT_EQ (uploadField (requests[6], "path_hash"), "coverdigest");
    EXPECT_EQ (requests[6].part ("image")->fileName, "cover.png");
    // The match stops before the space in the name, and the next one before the colon of the link,
    // so neither depends on how those characters are encoded.
    EXPECT_NE (requests[6].query.find ("attribution=Pat"), std::string::npos) << requests[6].query;
    EXPECT_NE (requests[6].query.find ("attribution_link=https"), std::string::npos) << requests[6].query;
}

TEST_F (UploadThreadTest, EachFailingRequestStopsTheRunThereWithItsMessage)
{
    struct Case
    {
        const char* name;
        std::string path;
        // Counts requests to that path from 1, so 2 on the recordings path lets the first file
        // through and fails the second.
        int occurrence;
        StandInReply reply;
        // Includes the failing request itself. For "second recording 400" that is the batch, three
        // requests for the first file and the failing post, 5 in all.
        size_t requestsSent;
        // Does not simply follow the status: 500 and 400 with a message set it, while 401, 404 and
        // 422 do not, and neither does a 503 whose body is no JSON or a lost connection.
        bool serverError;
        juce::String message;
    };

    // The last row shows that a status of 200 is not enough: an empty reply to a recording post
    // stops the run as well, before the RIN file is sent.
    const Case cases[] = {
        { "first recording 422", UploadStandIn::recordingsPath, 1, StandInReply::json (422, R"({"message": "Title missing"})"), 2, false, "Title missing" },
        { "first RIN 500", UploadStandIn::rinPath, 1, StandInReply::json (500, R"({"message": "Storage down"})"), 3, true, "Storage down" },
        { "first image 401", UploadStandIn::imagesPath, 1, StandInReply::json (401, R"({"message": "Signed out"})"), 4, false, "Signed out" },
        { "second recording 400", UploadStandIn::recordingsPath, 2, StandInReply::json (400, R"({"message": "Bad entry"})"), 5, true, "Bad entry" },
        { "second RIN 500", UploadStandIn::rinPath, 2, StandInReply::json (500, R"({"message": "Full"})"), 6, true, "Full" },
        { "release image 404", UploadStandIn::imagesPath, 2, StandInReply::json (404, R"({"message": "No album"})"), 7, false, "No album" },
        { "reply without message", UploadStandIn::rinPath, 1, StandInReply::text (503, "down"), 3, false, "" },
        { "connection lost on the RIN", UploadStandIn::rinPath, 1, StandInReply::closeConnection(), 3, false, "" },
        { "connection lost on the image", UploadStandIn::imagesPath, 1, StandInReply::closeConnection(), 4, false, "" },
        { "empty recording reply", UploadStandIn::recordingsPath, 1, StandInReply::json (200, ""), 2, false, "" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Every case gets its own service, routes and thread, so the occurrence count, the request
        // count and what a thread remembers from a failed run all start from nothing.
        zarn::test::StandInService fresh;
        zarn::test::ScopedStandInEndpoints freshEndpoints (fresh);
        UploadStandIn freshRoutes (fresh);
        freshRoutes.answerAt (c.path, c.occurrence, c.reply);
        Notifications notified;
        UploadThread run (&notified, nullptr);

        run.setRinPaths ({ first.getFullPathName(), second.getFullPathName() });
        run.setRecordingImages (juce::Array<RecordingImage> { RecordingImage { songImage.getFullPathName(), "d1", "one.rin" } });
        run.setReleaseImages (juce::Array<ReleaseImages> { releaseOf (cover, "d2", "Long Player") });
        run.run();
        zarn::test::runPostedMessages();

        EXPECT_TRUE (run.hasFailed());
        EXPECT_EQ (notified.count, 1);
        EXPECT_EQ (run.isServerError(), c.serverError);
        EXPECT_EQ (run.getMessage(), c.message);
        EXPECT_EQ (fresh.requestCount(), c.requestsSent);
    }
}

TEST_F (UploadThreadTest, LocalProblemsStopTheRunBeforeAnyRequestForThatFile)
{
    const auto broken = folder.getChildFile ("broken.rin");
    ASSERT_TRUE (zarn::test::dataFile ("uploads/broken.rin").copyFileTo (broken));

    // A RIN file that does not load: the first file goes out whole, nothing for the broken one.
    thread.setRinPaths ({ first.getFullPathName(), broken.getFullPathName(), second.getFullPathName() });
    thread.run();

    EXPECT_TRUE (thread.hasFailed());
    EXPECT_FALSE (thread.isServerError());
    EXPECT_TRUE (thread.getMessage().contains ("broken.rin")) << thread.getMessage();
    EXPECT_EQ (targets (service.requests()), (std::vector<std::string> { "GET /api/batch/", "POST /api/surge/recordings", "POST /api/rin" }));

    // An image that can't be read fails before its request (the first file went out already).
    service.clearRequests();
    thread.setRinPaths ({ second.getFullPathName() });
    // This file was never created. The image is tied to two.rin, so the run reaches it after that
    // file's recording and RIN post.
    thread.setRecordingImages (juce::Array<RecordingImage> { RecordingImage { folder.getChildFile ("gone.png").getFullPathName(), "d", "two.rin" } });
    thread.run();

    EXPECT_TRUE (thread.hasFailed());
    EXPECT_TRUE (thread.getMessage().contains ("gone.png")) << thread.getMessage();
    EXPECT_EQ (service.requests().back().path, UploadStandIn::rinPath);

    // A FIFO in an image's place fails the same way, without waiting for a writer.
    service.clearRequests();
    // Opening a FIFO for reading normally blocks until a writer opens it, so a plain open in the
    // upload would hang here.
    const auto fifo = folder.getChildFile ("pipe.png");
    ASSERT_EQ (::mkfifo (fifo.getFullPathName().toRawUTF8(), 0600), 0);
    thread.setRecordingImages (juce::Array<RecordingImage> { RecordingImage { fifo.getFullPathName(), "d", "two.rin" } });
    // Runs on another thread so that the wait can have a limit. The future from std::async waits
    // for its task when destroyed, so a run that stayed blocked would hang the test at its end;
    // opening the write end below releases it.
    auto run = std::async (std::launch::async, [this] { thread.run(); });
    const auto returned = run.wait_for (std::chrono::seconds (10)) == std::future_status::ready;

    // Lets a run blocked on the FIFO go.
    if (! returned)
        ::close (::open (fifo.getFullPathName().toRawUTF8(), O_WRONLY | O_NONBLOCK));

    // The thread's state may be read from here on only because the run has ended; otherwise both
    // threads would touch it at once.
    ASSERT_TRUE (returned);
    EXPECT_TRUE (thread.hasFailed());
    EXPECT_TRUE (thread.getMessage().contains ("pipe.png")) << thread.getMessage();
    const auto requests = service.requests();
    // Looks through all requests and not just the last one, so the check holds whatever the run
    // sent before it came to the image.
    EXPECT_TRUE (std::none_of (requests.begin(), requests.end(),
                               [] (const StandInRequest& r) { return r.path == UploadStandIn::imagesPath; }));
}

// The batch is requested before the list of files is looked at, so an empty list costs one request
// and then fails with an empty message.
TEST_F (UploadThreadTest, WithoutFilesOnlyTheBatchIsAskedAndTheRunFails)
{
    thread.run();

    EXPECT_TRUE (thread.hasFailed());
    EXPECT_FALSE (thread.isServerError());
    EXPECT_EQ (thread.getMessage(), "");
    EXPECT_EQ (targets (service.requests()), (std::vector<std::string> { "GET /api/batch/" }));
}

// A failed batch request is not fatal: the id stays 0, the header is left out and the recordings
// are still posted. Request 1 is the recording, right after the batch.
TEST_F (UploadThreadTest, AFailedBatchRequestLeavesTheRecordingsWithoutTheBatchHeader)
{
    routes.answerAt (UploadStandIn::batchPath, 1, StandInReply::json (500, "{}"));
    thread.setRinPaths ({ first.getFullPathName() });
    thread.run();

    EXPECT_FALSE (thread.hasFailed());
    EXPECT_EQ (thread.getBatchId(), 0);
    EXPECT_FALSE (service.requests()[1].hasHeader ("Vellomar-Batch-Id"));
}

TEST_F (UploadThreadTest, ARetrySendsOnlyWhatTheFailedRunDidNotPublish)
{
    const std::string batch = "GET /api/batch/", recording = "POST /api/surge/recordings", rin = "POST /api/rin",
                      image = "POST /api/images";

    struct Case
    {
        const char* name;
        std::string path;
        int occurrence;
        // The complete list for the second run. If the second RIN post fails, the first file and
        // the second recording are already published, so batch, RIN and image remain; the batch is
        // asked for again in all cases.
        std::vector<std::string> retried;
    };

    const Case cases[] = {
        { "first recording", UploadStandIn::recordingsPath, 1, { batch, recording, rin, image, recording, rin, image } },
        { "first RIN", UploadStandIn::rinPath, 1, { batch, rin, image, recording, rin, image } },
        { "first image", UploadStandIn::imagesPath, 1, { batch, image, recording, rin, image } },
        { "second recording", UploadStandIn::recordingsPath, 2, { batch, recording, rin, image } },
        { "second RIN, connection lost", UploadStandIn::rinPath, 2, { batch, rin, image } },
        { "release image", UploadStandIn::imagesPath, 2, { batch, image } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        zarn::test::StandInService fresh;
        zarn::test::ScopedStandInEndpoints freshEndpoints (fresh);
        UploadStandIn freshRoutes (fresh);
        // The second RIN post loses its connection and the others get a 500, so a retry is tried
        // both after an error reply and after no reply.
        freshRoutes.answerAt (c.path, c.occurrence, c.path == UploadStandIn::rinPath && c.occurrence == 2 ? StandInReply::closeConnection() : StandInReply::json (500, R"({"message": "later"})"));
        Notifications notified;
        UploadThread run (&notified, nullptr);

        prepareTwoFiles (run);
        run.run();
        ASSERT_TRUE (run.hasFailed());

        // The wizard sets the same inputs again for the retry.
        fresh.clearRequests();
        // Setting the same inputs again must not clear what the thread remembers as published, or
        // the retry would send everything twice.
        prepareTwoFiles (run);
        run.run();

        EXPECT_FALSE (run.hasFailed());
        const auto requests = fresh.requests();
        EXPECT_EQ (targets (requests), c.retried);

        // What goes again still points at what the failed run published.
        for (const auto& request : requests)
        {
            // False just for the first case, where the failed run published nothing, so there are
            // no earlier ids to compare with.
            const auto firstWasPublished = c.path != UploadStandIn::recordingsPath || c.occurrence != 1;

            // In "first RIN", for example, Song Two is first posted by the retry, yet it must
            // carry the album and participant ids that the failed run received for Song One.
            if (firstWasPublished && request.path == UploadStandIn::recordingsPath && jsonOf (request)["title"].toString() == "Song Two")
            {
                EXPECT_EQ (firstAlbum (request)["hashid"].toString(), "album-1");
                EXPECT_EQ (professionalHashid (request, "ann lee"), "pro-Ann Lee");
            }
        }

        if (juce::String (c.name) == "first image")
        {
            // The retry starts with batch and image, so index 1 is the image post, and it has to
            // use the recording id from the failed run.
            EXPECT_EQ (uploadField (requests[1], "recording"), "rec-1");
        }
    }

    // A run that succeeds forgets what was published: the next upload sends everything.
    prepareTwoFiles();
    thread.run();
    ASSERT_FALSE (thread.hasFailed());
    service.clearRequests();
    prepareTwoFiles();
    thread.run();
    // Seven again: one batch and three requests for each of the two files. Had the success not
    // cleared the memory, fewer would arrive.
    EXPECT_EQ (service.requests().size(), 7u);
}

TEST_F (UploadThreadTest, ReleasesLinkOnlyOnAnExactArtistAndTitle)
{
    // The album title differs from "Long Player" in case alone. Unlike participants, releases are
    // compared exactly, so this one must start a new album.
    const auto otherCase = writeUploadRin (folder.getFolder(), { "three.rin", "Song Three", "long player", "The Band", "3", "1", "", {} });
    thread.setRinPaths ({ first.getFullPathName(), otherCase.getFullPathName() });
    thread.run();

    ASSERT_FALSE (thread.hasFailed());
    // No images are set, so the requests are batch, recording, RIN, recording, RIN, and index 3 is
    // the second recording.
    EXPECT_FALSE (firstAlbum (service.requests()[3]).hasProperty ("hashid"));
}

// The cover is given both for the recording and for its release, with the same digest, and goes
// out once under the album. The release "Other Title" matches no file in the run, so its image is
// not sent, which leaves four requests.
TEST_F (UploadThreadTest, AnImageChosenForTheReleaseAndARecordingIsSentOnceAsTheReleaseImage)
{
    thread.setRinPaths ({ first.getFullPathName() });
    thread.setRecordingImages (juce::Array<RecordingImage> { RecordingImage { cover.getFullPathName(), "d", "one.rin" } });
    thread.setReleaseImages (juce::Array<ReleaseImages> { releaseOf (songImage, "s", "Other Title"), releaseOf (cover, "d", "Long Player") });
    thread.run();

    ASSERT_FALSE (thread.hasFailed());
    const auto requests = service.requests();
    ASSERT_EQ (targets (requests), (std::vector<std::string> { "GET /api/batch/", "POST /api/surge/recordings", "POST /api/rin", "POST /api/images" }));
    EXPECT_EQ (uploadField (requests[3], "album"), "album-1");
    EXPECT_EQ (requests[3].part ("image")->fileName, "cover.png");
}
