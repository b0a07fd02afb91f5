/*
 * Exercises one row of the upload list: attaching and removing pictures, placing buttons and
 * thumbnails, computing digests and asking the page for image credits. The fixture builds the row
 * as a file row or a release row, with scripted prompts in place of the file chooser. A picture is
 * attached at once with a placeholder, and a reader thread delivers its digest and thumbnail
 * later, so tests pump messages until isReadingImages is false before they check either. The later
 * tests feed the reader a FIFO, an endless device and damaged or huge pictures, and check that its
 * thread ends with the row.
 */
#include "Application/zarn_CommandIds.h"
#include "Uploads/zarn_RinListEntry.h"
#include "Uploads/zarn_UploadIcons.h"

#include "zarn_PictureFixtures.h"
#include "zarn_ScriptedPrompts.h"
#include "zarn_UploadTestSupport.h"

#include <juce_cryptography/juce_cryptography.h>

#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace
{
/** A page that counts the "Prompt For Attribution" commands it receives. */
struct CountingPage : public juce::Component, public juce::ApplicationCommandTarget
{
    // Ends the command chain here, so a command that climbs from a row stops at this page.
    juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
    void getAllCommands (juce::Array<juce::CommandID>& c) override { c.add (CommandIds::promptForAttribution); }
    void getCommandInfo (juce::CommandID, juce::ApplicationCommandInfo& info) override { info.setInfo ("Test", {}, "General", 0); }
    bool perform (const InvocationInfo& info) override
    {
        // Every command is accepted, but only the credit prompt is counted.
        prompts += info.commandID == CommandIds::promptForAttribution ? 1 : 0;
        return true;
    }

    int prompts = 0;
};

int visibleThumbnails (const RinListEntry& row)
{
    // Looks at each thumbnail's own visible flag, which works for a row that is not on screen,
    // where isShowing would be false.
    int n = 0;

    for (auto* t : row.thumbnails)
        n += t->isVisible() ? 1 : 0;

    return n;
}
} // namespace

class RinListEntryTest : public ::testing::Test
{
protected:
    // Builds a file row or a release row, with the last flag the opposite of the first. The
    // positions checked in the tests follow from the 1200 by 50 size. The returned reference dies
    // with the next makeRow or row.reset().
    RinListEntry& makeRow (bool fileRow)
    {
        row = std::make_unique<RinListEntry> (commands, prompts, fileRow, true, ! fileRow, UploadIcons::soundwave());
        row->setBounds (0, 0, 1200, 50);
        return *row;
    }

    zarn::test::TemporaryFolder folder;
    juce::ApplicationCommandManager commands;
    zarn::test::ScriptedPrompts prompts;
    // Declared last so that the row is destroyed before the command manager and the prompts it
    // refers to.
    std::unique_ptr<RinListEntry> row;
};

TEST_F (RinListEntryTest, AFileRowHoldsOneImageAndShowsItsIconWithoutOne)
{
    auto& entry = makeRow (true);
    EXPECT_TRUE (entry.iconButton.isVisible());

    entry.addImage (writeUploadPng (folder.getFolder(), "a.png", juce::Colours::red).getFullPathName());
    // A file row has room for one picture, so the second replaces the first instead of joining it.
    entry.addImage (writeUploadPng (folder.getFolder(), "b.png", juce::Colours::green).getFullPathName());

    ASSERT_EQ (entry.images.size(), 1);
    EXPECT_EQ (entry.thumbnails.size(), 1);
    EXPECT_TRUE (entry.images[0].path.endsWith ("b.png"));
    EXPECT_FALSE (entry.iconButton.isVisible());

    click (entry.removeImageButton.button);
    zarn::test::pumpMessagesUntil ([&] { return entry.images.isEmpty(); });
    EXPECT_EQ (entry.thumbnails.size(), 0);
    EXPECT_TRUE (entry.iconButton.isVisible());
}

TEST_F (RinListEntryTest, AReleaseRowShowsSevenThumbnailsAndCountsTheRest)
{
    auto& entry = makeRow (false);
    // One path is added nine times below: a repeated picture is kept as an entry of its own.
    const auto image = writeUploadPng (folder.getFolder(), "c.png", juce::Colours::blue).getFullPathName();

    for (int i = 0; i < 9; ++i)
        entry.addImage (image);

    EXPECT_EQ (entry.images.size(), 9);
    EXPECT_EQ (visibleThumbnails (entry), 7);
    EXPECT_TRUE (entry.moreImages.isVisible());
    // Nine pictures less the seven shown.
    EXPECT_EQ (entry.moreImages.getCount(), 2);
    // A left margin of 10 and seven slots of 60 give 430, so the counter stands where an eighth
    // thumbnail would.
    EXPECT_EQ (entry.moreImages.getX(), 10 + 7 * 60);

    entry.removeLastImage();
    EXPECT_EQ (visibleThumbnails (entry), 7);
    EXPECT_EQ (entry.moreImages.getCount(), 1);

    // Down from eight pictures to seven, which all fit, so the counter goes away instead of
    // showing 0.
    entry.removeLastImage();
    EXPECT_FALSE (entry.moreImages.isVisible());
    // Seven pictures are still attached, but none of them is waiting for a credit.
    EXPECT_TRUE (entry.pendingImages.isEmpty());
}

TEST_F (RinListEntryTest, ButtonsStandFromTheRightInTheirOrder)
{
    auto& file = makeRow (true);
    // Buttons are 135 wide with gaps of 10, counted from the right edge: 1200 - 135 = 1065, then
    // 1065 - 145 = 920, then 920 - 145 = 775.
    EXPECT_EQ (file.removeRinButton.getBounds(), juce::Rectangle<int> (1065, 0, 135, 50));
    EXPECT_EQ (file.removeImageButton.getBounds(), juce::Rectangle<int> (920, 0, 135, 50));
    EXPECT_EQ (file.attachButton.getBounds(), juce::Rectangle<int> (775, 0, 135, 50));
    EXPECT_FALSE (file.linerNotesButton.isVisible());

    // Replaces the file row, so the file reference must not be used from here on.
    auto& release = makeRow (false);
    // Without a button to remove the RIN, the image button moves into the rightmost slot, and the
    // liner notes take the third one.
    EXPECT_EQ (release.removeImageButton.getX(), 1065);
    EXPECT_EQ (release.linerNotesButton.getX(), 775);
    EXPECT_FALSE (release.removeRinButton.isVisible());
}

TEST_F (RinListEntryTest, DigestsAreOverPixelsOrBytesAndZeroForAnUnreadableFile)
{
    const auto red = writeUploadPng (folder.getFolder(), "red.png", juce::Colours::red);
    const auto blue = writeUploadPng (folder.getFolder(), "blue.png", juce::Colours::blue);
    const auto text = folder.getChildFile ("notes.png");
    ASSERT_TRUE (text.replaceWithText ("not a picture"));

    const auto redDigest = RinListEntry::imageDigest (red.getFullPathName());
    EXPECT_EQ (redDigest.length(), 32);
    EXPECT_TRUE (redDigest.containsOnly ("0123456789abcdef"));
    EXPECT_NE (redDigest, RinListEntry::imageDigest (blue.getFullPathName()));
    EXPECT_NE (redDigest, juce::MD5 (red).toHexString()); // pixels, not the file's bytes

    // Text under a .png name cannot be decoded, so the digest falls back to the MD5 of the file's
    // bytes.
    EXPECT_EQ (RinListEntry::imageDigest (text.getFullPathName()), juce::MD5 (text).toHexString());
    // A file that cannot be read gives 32 zeros, which keeps the length of a real digest.
    EXPECT_EQ (RinListEntry::imageDigest (folder.getChildFile ("missing.png").getFullPathName()), juce::String::repeatedString ("0", 32));

    // A file that is not an image still counts as attached, shown as the placeholder.
    auto& entry = makeRow (true);
    entry.addImage (text.getFullPathName());
    EXPECT_EQ (entry.images.size(), 1);
    EXPECT_EQ (entry.thumbnails[0]->getImage().getWidth(), 512);
}

TEST_F (RinListEntryTest, EveryClosedChooserAsksForCreditsOnceTheRowIsPlaced)
{
    // The row will sit in a section inside the page. The section is not a command target, so the
    // command has to climb past it to reach the page.
    CountingPage page;
    juce::Component section;
    page.addAndMakeVisible (section);
    auto& entry = makeRow (false);

    // Not placed: no command.
    prompts.queueFiles ({});
    click (entry.attachButton.button);
    // There is no result to wait for here, so the queue is simply run before checking that no
    // command came.
    zarn::test::runPostedMessages();
    EXPECT_EQ (page.prompts, 0);

    section.addAndMakeVisible (entry);
    const auto image = writeUploadPng (folder.getFolder(), "d.png", juce::Colours::red);

    prompts.queueFiles ({ image, image });
    click (entry.attachButton.button);
    zarn::test::pumpMessagesUntil ([&] { return page.prompts == 1; });
    EXPECT_EQ (page.prompts, 1);
    // Pictures from the chooser are attached and also listed as pending until their credits have
    // been dealt with.
    EXPECT_EQ (entry.pendingImages.size(), 2);
    EXPECT_EQ (entry.images.size(), 2);
    EXPECT_EQ (prompts.filesAsked.getLast().request.title, "Select Image");
    EXPECT_EQ (prompts.filesAsked.getLast().request.patterns, "*.png;*.jpg;*.jpeg");

    // Cancelled: nothing attached, the prompt still comes.
    prompts.queueFiles ({});
    click (entry.attachButton.button);
    zarn::test::pumpMessagesUntil ([&] { return page.prompts == 2; });
    EXPECT_EQ (page.prompts, 2);
    EXPECT_EQ (entry.images.size(), 2);

    // The row belongs to the fixture and outlives the local section and page, so it is taken out
    // before they go.
    section.removeChildComponent (&entry);
}

namespace
{
// Runs the digest on a thread of its own; false when it has not returned within two seconds.
bool digestReturnsPromptly (const juce::String& path, juce::String& digest)
{
    // Shared ownership lets the detached thread finish its writes even after this function has
    // given up and returned.
    auto done = std::make_shared<std::atomic<bool>>();
    auto result = std::make_shared<juce::String>();

    std::thread ([path, done, result] {
        *result = RinListEntry::imageDigest (path);
        *done = true;
    }).detach();

    // 200 waits of 10 ms make the two seconds.
    for (int i = 0; i < 200 && ! *done; ++i)
        juce::Thread::sleep (10);

    digest = *result;
    return *done;
}
} // namespace

TEST_F (RinListEntryTest, OnlyRegularFilesAreReadAndRowsKeepOnlyThumbnails)
{
    const auto zeros = juce::String::repeatedString ("0", 32);
    const auto fifo = folder.getChildFile ("cover.png");
    // Opening a FIFO for reading blocks until a writer comes, so a digest that simply opened the
    // path would hang.
    ASSERT_EQ (::mkfifo (fifo.getFullPathName().toRawUTF8(), 0600), 0);
    const auto endless = folder.getChildFile ("endless.png");
    // The link gives /dev/zero a picture's name. Reading it never reaches an end, so waiting for
    // the end of the file would hang too.
    ASSERT_TRUE (juce::File ("/dev/zero").createSymbolicLink (endless, true));

    for (const auto& file : { fifo, endless })
    {
        SCOPED_TRACE (file.getFileName());
        juce::String digest;
        const auto returned = digestReturnsPromptly (file.getFullPathName(), digest);

        // Lets a reader blocked on the FIFO go.
        if (! returned && file == fifo)
            ::close (::open (fifo.getFullPathName().toRawUTF8(), O_WRONLY | O_NONBLOCK));

        // Comes after the FIFO has been released, because a failed assertion leaves the test at
        // once.
        ASSERT_TRUE (returned);
        EXPECT_EQ (digest, zeros);
    }

    // Attaching reads nothing on the message thread; the FIFO stays the placeholder.
    auto& entry = makeRow (false);
    entry.addImage (fifo.getFullPathName());

    // A large picture is kept as its thumbnail, with the digest of the whole picture.
    juce::Image large (juce::Image::RGB, 3000, 2000, true);
    // Paints the left half only; the rest stays black, as the image was created cleared.
    large.clear ({ 0, 0, 1500, 2000 }, juce::Colours::orange);
    const auto cover = folder.getChildFile ("large.png");
    {
        // The inner block closes the stream, so the picture is completely on disk before the row
        // is given its path.
        juce::FileOutputStream out (cover);
        ASSERT_TRUE (juce::PNGImageFormat().writeImageToStream (large, out));
    }

    entry.addImage (cover.getFullPathName());

    // Until the reader posts back, the row holds the path without a digest and shows the
    // placeholder: nothing of the picture was read on the message thread.
    ASSERT_EQ (entry.images.size(), 2);
    // Reliable because no messages have run since addImage, so a finished reader could not have
    // delivered its result yet.
    EXPECT_TRUE (entry.isReadingImages());
    EXPECT_TRUE (entry.images[1].digest.isEmpty());
    EXPECT_EQ (entry.thumbnails[1]->getImage().getWidth(), 512);

    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return ! entry.isReadingImages(); }, 20000));

    ASSERT_EQ (entry.images.size(), 2);
    EXPECT_EQ (entry.images[0].digest, zeros);
    EXPECT_EQ (entry.thumbnails[0]->getImage().getWidth(), 512);
    // The row keeps the small thumbnail, yet its digest equals one taken from the full 3000 by
    // 2000 picture.
    EXPECT_EQ (entry.images[1].digest, RinListEntry::imageDigest (cover.getFullPathName()));
    const auto thumbnail = entry.thumbnails[1]->getImage();
    EXPECT_EQ (thumbnail.getWidth(), RinListEntry::maxThumbnailSide);
    // The longer side becomes maxThumbnailSide, and 2000 / 3000 leaves the height at two thirds of
    // it.
    EXPECT_EQ (thumbnail.getHeight(), juce::roundToInt (RinListEntry::maxThumbnailSide * 2.0f / 3.0f));
}

namespace
{
/** The threads of this process with the given name (the framework's pool threads are "Pool"). */
int threadsNamed (const juce::String& name)
{
    int n = 0;

    // Linux lists each thread of the process as a folder here, with its name in "comm". The name
    // ends in a line break, hence the trim.
    for (const auto& task : juce::RangedDirectoryIterator (juce::File ("/proc/self/task"), false, "*", juce::File::findDirectories))
        n += task.getFile().getChildFile ("comm").loadFileAsString().trim() == name ? 1 : 0;

    return n;
}
} // namespace

TEST_F (RinListEntryTest, ADamagedOrHugeCoverStaysAttachedWithTheDigestOfItsBytes)
{
    const auto png = zarn::test::encoded (juce::PNGImageFormat(), juce::Image (juce::Image::RGB, 10, 10, true));
    const auto jpeg = zarn::test::encoded (juce::JPEGImageFormat(), juce::Image (juce::Image::RGB, 16, 16, true));
    auto flipped = zarn::test::encoded (juce::PNGImageFormat(), juce::Image (juce::Image::RGB, 40, 40, true));
    // XOR with a value other than zero always changes the byte, so the data is sure to differ
    // while its length stays the same.
    flipped[flipped.getSize() / 2] = (char) (flipped[flipped.getSize() / 2] ^ 0x5a);

    // The covers are half a file, one changed byte, the bare 8-byte PNG signature, and three built
    // with sides around 65,500, over four billion pixels each, which a reader must not try to
    // allocate.
    const std::pair<const char*, juce::MemoryBlock> covers[] = {
        { "half.png", juce::MemoryBlock (png.getData(), png.getSize() / 2) },
        { "flipped.png", flipped },
        { "signature.png", juce::MemoryBlock (png.getData(), 8) },
        { "huge.png", zarn::test::pngClaiming (png, 65535, 65535) },
        { "huge.jpg", zarn::test::jpegClaiming (jpeg, 65500, 65500) },
        { "huge.gif", zarn::test::gifClaiming (65535, 65535) },
    };

    // A release row, since a file row would keep only the last of the six.
    auto& entry = makeRow (false);

    for (auto& [name, data] : covers)
    {
        const auto file = folder.getChildFile (name);
        ASSERT_TRUE (file.replaceWithData (data.getData(), data.getSize()));
        entry.addImage (file.getFullPathName());
    }

    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return ! entry.isReadingImages(); }));
    ASSERT_EQ (entry.images.size(), (int) std::size (covers));

    for (int i = 0; i < entry.images.size(); ++i)
    {
        SCOPED_TRACE (covers[i].first);
        // None of these yields a picture, so each digest is over the bytes as written and the
        // placeholder stays.
        EXPECT_EQ (entry.images[i].digest, juce::MD5 (covers[i].second).toHexString());
        EXPECT_EQ (entry.thumbnails[i]->getImage().getWidth(), 512);
    }
}

TEST_F (RinListEntryTest, TheRowsPictureReaderStopsWithTheRow)
{
    // Other pool threads may already be running, so the checks compare against this count and not
    // against zero.
    const auto before = threadsNamed ("Pool");
    const auto cover = folder.getChildFile ("cover.png");
    const auto png = zarn::test::encoded (juce::PNGImageFormat(), juce::Image (juce::Image::RGB, 300, 200, true));
    ASSERT_TRUE (cover.replaceWithData (png.getData(), png.getSize()));

    // Gone with a picture in hand, and gone after its pictures were read: no reader is left
    // to outlive the framework when the program quits.
    for (const auto waits : { false, true })
    {
        SCOPED_TRACE (waits ? "read" : "in hand");
        auto& entry = makeRow (true);
        entry.addImage (cover.getFullPathName());

        // A new thread takes its name as it starts.
        EXPECT_TRUE (zarn::test::pumpMessagesUntil ([&] { return threadsNamed ("Pool") == before + 1; }));

        if (waits)
        {
            ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return ! entry.isReadingImages(); }));
        }

        // Destroys the row and with it the reader; entry refers to nothing from here on.
        row.reset();

        // The thread is stopped; the system lets its task go a moment after.
        EXPECT_TRUE (zarn::test::pumpMessagesUntil ([&] { return threadsNamed ("Pool") == before; }));
        // Delivers whatever the reader posted before it stopped, which must not reach the
        // destroyed row.
        zarn::test::runPostedMessages();
    }
}
