#include "SignIn/zarn_ProfileImageDownloadThread.h"

#include "zarn_PictureFixtures.h"
#include "zarn_StandInService.h"
#include "zarn_TestSupport.h"

#include <gtest/gtest.h>

using zarn::test::StandInReply;

namespace
{
/** Counts "Set Profile Image" as the main component would receive it. */
struct PictureTarget final : public juce::ApplicationCommandTarget
{
    juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
    void getAllCommands (juce::Array<juce::CommandID>& c) override { c.add (CommandIds::setProfileImage); }
    void getCommandInfo (juce::CommandID, juce::ApplicationCommandInfo& info) override { info.setInfo ("Set Profile Image", {}, {}, 0); }
    bool perform (const InvocationInfo&) override
    {
        // Counts whatever arrives without looking at its ID, since getAllCommands offers a single
        // command. Returning true tells JUCE that the command was handled.
        ++invocations;
        return true;
    }

    // Grows over a whole test, so expected values are totals: 1 after a download, 2 after the kept
    // picture is used.
    int invocations = 0;
};

std::string pngBytes()
{
    juce::Image image (juce::Image::ARGB, 4, 4, true);
    juce::MemoryOutputStream out;
    juce::PNGImageFormat().writeImageToStream (image, out);
    // The size is passed along because a PNG has a zero byte right after its eight-byte signature,
    // where a copy of a null-terminated string would stop.
    return { static_cast<const char*> (out.getData()), out.getDataSize() };
}
} // namespace

TEST (ProfileImageDownloadThread, TheServicesFileNameIsMadeLegalAndStaysInTheProfileFolder)
{
    const juce::File folder ("/home/me/.config/Orvane/Trellisk/profile");

    // Each pair is the service's path and the expected local name. Only the last segment counts,
    // so "users/42/../../../../etc/passwd" gives "passwd", and illegal characters are dropped, so
    // "bad:na*me?.png" gives "badname.png". An empty name means no file at all.
    const std::pair<const char*, const char*> cases[] = {
        { "users/42/thumb.png", "thumb.png" },
        { "thumb.png", "thumb.png" },
        { "users/42/../../../../etc/passwd", "passwd" },
        { "users/42/bad:na*me?.png", "badname.png" },
        { "users/42/..", "" },
        { "users/42/", "" },
        { "", "" },
    };

    for (auto& [path, name] : cases)
    {
        SCOPED_TRACE (path);
        const auto file = ProfileImageDownloadThread::localFileFor (path, folder);

        // Tested apart because getChildFile with an empty name would give the folder itself, not
        // the empty File expected here.
        if (juce::String (name).isEmpty())
            EXPECT_EQ (file, juce::File());
        else
            EXPECT_EQ (file, folder.getChildFile (name));
    }
}

TEST (ProfileImageDownloadThread, FetchesTheThumbnailOnceThenSetsThePicture)
{
    zarn::test::StandInService service;
    zarn::test::ScopedStandInEndpoints endpoints (service);
    const auto picture = pngBytes();
    service.reply ("GET", "/storage/users/42/thumb.png", StandInReply::text (200, picture));
    service.reply ("GET", "/storage/users/43/missing.png", StandInReply::text (404, "not found"));
    service.reply ("GET", "/storage/users/44/page.png", StandInReply::text (200, "<html><body>Sign in</body></html>"));

    const auto folder = ProfileImageDownloadThread::getProfileFolder();
    // A thumb.png left by an earlier run would count as already kept, and the first block would
    // see no download.
    folder.deleteRecursively();

    PictureTarget target;

    {
        ProfileImageDownloadThread thread;
        zarn::UserRecord user;
        user.thumbnailPath = "users/42/thumb.png";
        thread.start (user, &target);

        // Checked before any message is pumped: start fills in the path through the user reference
        // without waiting for the download.
        EXPECT_EQ (user.localImagePath, folder.getChildFile ("thumb.png").getFullPathName());
        ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return target.invocations == 1; }));
        juce::MemoryBlock kept;
        ASSERT_TRUE (folder.getChildFile ("thumb.png").loadFileAsData (kept));
        EXPECT_EQ (kept.getSize(), picture.size());
    }

    // Already there: no second request, the picture is set at once.
    service.clearRequests();

    {
        ProfileImageDownloadThread thread;
        zarn::UserRecord user;
        user.thumbnailPath = "users/42/thumb.png";
        thread.start (user, &target);
        ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return target.invocations == 2; }));
        EXPECT_EQ (service.requestCount(), 0u);
    }

    // An error page, or a page answered with 200, is not kept and sets nothing.
    for (const auto* path : { "users/43/missing.png", "users/44/page.png" })
    {
        SCOPED_TRACE (path);
        service.clearRequests();
        ProfileImageDownloadThread thread;
        zarn::UserRecord user;
        user.thumbnailPath = path;
        thread.start (user, &target);
        // No command is expected, so the end of the thread is awaited instead. Running the posted
        // messages afterwards lets a stray command be counted before the final check.
        ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return ! thread.isThreadRunning(); }));
        zarn::test::runPostedMessages();
    }

    EXPECT_EQ (target.invocations, 2);
    EXPECT_FALSE (folder.getChildFile ("missing.png").exists());
    EXPECT_FALSE (folder.getChildFile ("page.png").exists());
}

TEST (ProfileImageDownloadThread, APictureThatCannotBeDecodedIsNeitherKeptNorShownAgain)
{
    zarn::test::StandInService service;
    zarn::test::ScopedStandInEndpoints endpoints (service);
    const auto picture = pngBytes();
    const auto bomb = zarn::test::gifClaiming (65535, 65535);
    service.reply ("GET", "/storage/users/7/bomb.gif", StandInReply::text (200, std::string (static_cast<const char*> (bomb.getData()), bomb.getSize())));
    service.reply ("GET", "/storage/users/8/thumb.png", StandInReply::text (200, picture));

    const auto folder = ProfileImageDownloadThread::getProfileFolder();
    folder.deleteRecursively();
    ASSERT_TRUE (folder.createDirectory());
    PictureTarget target;

    // Posted messages run while the thread object still exists, and each call makes a new one, so
    // nothing carries over but the folder and the count.
    const auto fetch = [&] (const char* path) {
        ProfileImageDownloadThread thread;
        zarn::UserRecord user;
        user.thumbnailPath = path;
        thread.start (user, &target);
        EXPECT_TRUE (zarn::test::pumpMessagesUntil ([&] { return ! thread.isThreadRunning(); }));
        zarn::test::runPostedMessages();
    };

    // A picture that claims far more than it holds is not kept.
    fetch ("users/7/bomb.gif");
    EXPECT_EQ (target.invocations, 0);
    EXPECT_FALSE (folder.getChildFile ("bomb.gif").exists());

    // One kept before (by an earlier version, or damaged on disk) is removed and fetched again,
    // so the next start is clean.
    const auto kept = folder.getChildFile ("thumb.png");
    ASSERT_TRUE (kept.replaceWithData (bomb.getData(), bomb.getSize()));
    service.clearRequests();
    fetch ("users/8/thumb.png");
    // The single request shows that the damaged file was not accepted as kept; the size below
    // shows that it was replaced.
    EXPECT_EQ (service.requestCount(), 1u);
    EXPECT_EQ (target.invocations, 1);
    EXPECT_EQ (kept.getSize(), (juce::int64) picture.size());

    // A damaged one that the service no longer has is removed and nothing is shown.
    ASSERT_TRUE (kept.replaceWithData (bomb.getData(), 20));
    service.reply ("GET", "/storage/users/8/thumb.png", StandInReply::text (404, "not found"));
    fetch ("users/8/thumb.png");
    EXPECT_EQ (target.invocations, 1);
    EXPECT_FALSE (kept.exists());
}
