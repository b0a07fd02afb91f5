#include "zarn_ReportThreadsTestSupport.h"
#include "zarn_ScopedWorkingFolder.h"

#include "Exports/Files/zarn_ArchiveExtractor.h"
#include "Exports/Model/zarn_ReportBodies.h"
#include "Exports/Threads/zarn_SocialMediaImageGeneratorThread.h"

#include <algorithm>
#include <unistd.h>

namespace
{
// The unequal sides make a swapped width and height show up. Blue at (2, 1), the last pixel, is
// the one compared after decoding.
juce::Image smallImage()
{
    juce::Image image (juce::Image::RGB, 3, 2, true);
    image.setPixelAt (0, 0, juce::Colours::red);
    image.setPixelAt (2, 1, juce::Colours::blue);
    return image;
}

// Looks in the system's temporary folder, which other programs share, so the number is only useful
// compared with an earlier one.
int coverTemporaryFiles()
{
    return juce::File::getSpecialLocation (juce::File::tempDirectory).getNumberOfChildFiles (juce::File::findFiles, "cover-*");
}

/** A zip archive of the entries (stored path, content) written to the file. */
void writeZip (const juce::File& target, const std::vector<std::pair<juce::String, std::string>>& entries,
               const juce::File& symbolicLink = {}, const juce::String& linkEntry = {})
{
    juce::ZipFile::Builder builder;
    // A date the format can hold: JUCE's builder shifts a negative year offset for 1970.
    const juce::Time entryTime (2024, 0, 15, 12, 0);

    // The builder owns the streams and reads them only in writeToStream(); the true makes a stream
    // keep its own copy of the bytes until then.
    for (const auto& [path, content] : entries)
        builder.addEntry (new juce::MemoryInputStream (content.data(), content.size(), true), 6, path, entryTime);

    // JUCE stores a symbolic link as a link, not as the content it points to, which is what the
    // extractor has to recognise.
    if (symbolicLink != juce::File())
        builder.addFile (symbolicLink, 0, linkEntry);

    // The output stream would append to an archive left from the previous round of a loop.
    target.deleteFile();
    juce::FileOutputStream out (target);
    // A failed ASSERT leaves only this helper, so the caller carries on and its own checks have to
    // notice the broken archive.
    ASSERT_TRUE (out.openedOk());
    ASSERT_TRUE (builder.writeToStream (out, nullptr));
}

std::string bytesOf (const juce::File& file)
{
    juce::MemoryBlock data;
    file.loadFileAsData (data);
    return { static_cast<const char*> (data.getData()), data.getSize() };
}
} // namespace

// The rin path names a file that is not there and the item has no image, so the fixture shows what
// the body holds in place of both.
TEST_F (ReportThreadTest, ASocialImageBodyWithoutImageOrReadableRinIsExact)
{
    // A reply without a link ends the run after the POST, so lastRequest() is the body under test.
    // It is also the reason for the status 500 at the end.
    service.reply ("POST", reportPath, zarn::test::StandInReply::json (200, "{}"));

    SocialMediaImageGeneratorThread thread (nullptr);
    thread.reportId = 24;
    thread.item.rinPath = folder.getChildFile ("unreadable.rin").getFullPathName();
    thread.reportFolder = folder.getFolder();
    ASSERT_TRUE (runToCompletion (thread));

    EXPECT_EQ (juce::String (service.lastRequest().body), multiLineFixture ("social-body-without-image.json"));
    EXPECT_EQ (thread.status, 500);
}

// The encoding ignores the case of the extension but the MIME type does not: cover.PNG is encoded
// as a PNG and sent with an empty type. Other extensions, or none, give neither image nor type.
TEST_F (ReportThreadTest, ACoverImageIsSentAsBase64OfItsFormatWithTheMimeTypeOfItsExactExtension)
{
    const auto rin = zarn::test::dataFile ("union/union-track1.rin");

    const struct
    {
        const char* file;
        const char* mime;
        bool encoded;
        bool png;
    } cases[] = {
        { "cover.png", "image/png", true, true },
        { "cover.jpg", "image/jpeg", true, false },
        { "cover.jpeg", "image/jpeg", true, false },
        { "cover.PNG", "", true, true },
        { "cover.gif", "", false, false },
        { "cover", "", false, false },
    };

    const auto temporaryFilesBefore = coverTemporaryFiles();

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.file);
        SocialMediaImageGeneratorThread thread (nullptr);
        thread.reportId = 25;
        // No cover file is written: the path supplies just the extension, and the pixels come from
        // smallImage().
        thread.item = { rin.getFullPathName(), folder.getChildFile (c.file).getFullPathName(), smallImage() };

        const auto body = thread.makeBody();
        EXPECT_EQ ((int) body["report_requested"], 25);
        EXPECT_EQ (body["album_cover_mime_type"].toString(), c.mime);

        const auto base64 = body["album_cover_image"].toString();
        ASSERT_EQ (base64.isNotEmpty(), c.encoded);

        const auto* rins = body["rins"].getArray();
        ASSERT_NE (rins, nullptr);
        ASSERT_EQ (rins->size(), 1);
        // The rin entry has to be there in each case, including those where the cover is left out.
        EXPECT_EQ (juce::JSON::toString (rins->getReference (0)), juce::JSON::toString (ReportBodies::entryJsonOf (rin)));

        if (! c.encoded)
            continue;

        EXPECT_FALSE (base64.containsAnyOf ("\r\n"));
        juce::MemoryOutputStream decoded;
        ASSERT_TRUE (juce::Base64::convertFromBase64 (decoded, base64));
        const auto image = juce::ImageFileFormat::loadFrom (decoded.getData(), decoded.getDataSize());
        ASSERT_TRUE (image.isValid());
        EXPECT_EQ (image.getBounds(), smallImage().getBounds());
        juce::MemoryInputStream encodedStream (decoded.getData(), decoded.getDataSize(), false);
        // loadFrom() reads PNG and JPEG alike, so the PNG reader is asked separately which of the
        // two was sent.
        EXPECT_EQ (juce::PNGImageFormat().canUnderstand (encodedStream), c.png);

        // JPEG is lossy, so an exact colour can be expected of PNG only.
        if (c.png)
        {
            EXPECT_EQ (image.getPixelAt (2, 1), juce::Colours::blue);
        }
    }

    // An equal count means that makeBody() left no "cover-" file behind for any of the names
    // tried.
    EXPECT_EQ (coverTemporaryFiles(), temporaryFilesBefore);
}

// Makes three downloads into one folder: a plain image, a zip that is unpacked, and a zip whose
// extension is in capitals and which stays as it is.
TEST_F (ReportThreadTest, ASocialImageLinkIsUnescapedAndAnArchiveIsUnpackedBesideIt)
{
    SocialMediaImageGeneratorThread image (nullptr);
    serveReport ("/files/My%20Image.png", "png bytes", "image/png");
    image.reportId = 26;
    image.reportFolder = folder.getFolder();
    ASSERT_TRUE (runToCompletion (image));
    EXPECT_EQ (image.status, 200);
    EXPECT_EQ (image.targetFile, folder.getChildFile ("My Image.png"));

    const auto zip = folder.getChildFile ("source.zip");
    // The entry for the folder "sub/" comes after the file inside it, so unpacking must not rely
    // on folders being listed first.
    writeZip (zip, { { "square.png", "one" }, { "sub/story.png", "two" }, { "sub/", "" } });
    serveReport ("/files/images.zip", bytesOf (zip), "application/zip");
    zip.deleteFile();

    SocialMediaImageGeneratorThread archive (nullptr);
    archive.reportId = 24;
    archive.reportFolder = folder.getFolder();
    ASSERT_TRUE (runToCompletion (archive));
    EXPECT_EQ (archive.status, 200);
    // After unpacking, the target is the new folder, named after the archive without its
    // extension, and the archive itself is gone.
    EXPECT_EQ (archive.targetFile, folder.getChildFile ("images"));
    EXPECT_EQ (folder.getChildFile ("images/square.png").loadFileAsString(), "one");
    EXPECT_EQ (folder.getChildFile ("images/sub/story.png").loadFileAsString(), "two");
    EXPECT_FALSE (folder.getChildFile ("images.zip").exists());

    // Only the exact extension is unpacked.
    writeZip (zip, { { "square.png", "one" } });
    serveReport ("/files/upper.ZIP", bytesOf (zip), "application/zip");
    zip.deleteFile();

    SocialMediaImageGeneratorThread upper (nullptr);
    upper.reportId = 24;
    upper.reportFolder = folder.getFolder();
    ASSERT_TRUE (runToCompletion (upper));
    EXPECT_EQ (upper.targetFile, folder.getChildFile ("upper.ZIP"));
    EXPECT_TRUE (upper.targetFile.existsAsFile());
    EXPECT_FALSE (folder.getChildFile ("upper").exists());
}

// One bad entry refuses the whole archive, even when a good one such as "ok.txt" comes before it.
// The archive must then be the only thing left in the folder, with no partly filled folder beside
// it.
TEST (ArchiveExtractor, HostileArchivesAreNotUnpackedAndLeaveNothingBehind)
{
    zarn::test::TemporaryFolder root;
    const auto folder = root.getChildFile ("downloads");
    ASSERT_TRUE (folder.createDirectory());

    const auto linkSource = root.getChildFile ("link");
    ASSERT_EQ (::symlink ("/etc", linkSource.getFullPathName().toRawUTF8()), 0);

    struct Case
    {
        const char* what;
        std::vector<std::pair<juce::String, std::string>> entries;
        juce::String linkEntry;
        ArchiveExtractor::Limits limits;
    };

    // Limits holds a number of entries and then a size in bytes: 3 entries exceed 2, and 5000
    // bytes exceed 4096. The 5000 equal letters compress to far less than 4096, so it is the
    // unpacked size that counts. The last row has a folder name made of nothing but a format
    // character.
    const Case cases[] = {
        { "parent path", { { "ok.txt", "a" }, { "../evil.txt", "x" } }, {}, {} },
        { "parent path inside", { { "a/../../evil.txt", "x" } }, {}, {} },
        { "backslash parent path", { { "..\\evil.txt", "x" } }, {}, {} },
        { "absolute path", { { "/tmp/evil.txt", "x" } }, {}, {} },
        { "symbolic link", { { "ok.txt", "a" } }, "inside", {} },
        { "same name twice", { { "twice.txt", "a" }, { "twice.txt", "b" } }, {}, {} },
        { "too many entries", { { "1", "a" }, { "2", "b" }, { "3", "c" } }, {}, { 2, 1000 } },
        { "too large", { { "big.txt", std::string (5000, 'z') } }, {}, { 10, 4096 } },
        { "home folder", { { "ok.txt", "a" }, { "~/", "" }, { "~/evil.txt", "x" } }, {}, {} },
        { "home folder's child", { { "~/zarn-archive-test-evil/", "" } }, {}, {} },
        { "nothing left of a name", { { juce::String::fromUTF8 ("\xe2\x80\xae/evil.txt"), "x" } }, {}, {} },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto archive = folder.getChildFile ("pack.zip");
        writeZip (archive, c.entries, c.linkEntry.isNotEmpty() ? linkSource : juce::File(), c.linkEntry);

        EXPECT_EQ (ArchiveExtractor::extract (archive, c.limits), archive);
        EXPECT_TRUE (archive.existsAsFile());
        EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1);
        // Resolved from a new folder inside "downloads", "../evil.txt" would land in "downloads",
        // where the count above shows it. Resolved from "downloads" itself it would land here.
        EXPECT_FALSE (root.getChildFile ("evil.txt").exists());
        EXPECT_FALSE (juce::File ("/tmp/evil.txt").exists());
        EXPECT_FALSE (juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("zarn-archive-test-evil").exists());
        EXPECT_FALSE (juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("evil.txt").exists());
    }

    // A folder of the archive's name is never reused.
    const auto archive = folder.getChildFile ("pack.zip");
    writeZip (archive, { { "ok.txt", "a" } });
    // The name is taken by a file here, not a folder, and that is enough to move the unpacking to
    // "pack (1)".
    folder.getChildFile ("pack").replaceWithText ("a file of that name");
    EXPECT_EQ (ArchiveExtractor::extract (archive), folder.getChildFile ("pack (1)"));
    EXPECT_EQ (folder.getChildFile ("pack (1)/ok.txt").loadFileAsString(), "a");
    EXPECT_EQ (folder.getChildFile ("pack").loadFileAsString(), "a file of that name");
}

// A name that is no valid UTF-8 refuses the archive instead of being repaired, as a repaired name
// could differ from the one stored.
TEST (ArchiveExtractor, EntryNamesThatAreNotUtf8AreRefusedAndNothingIsMade)
{
    const struct
    {
        const char* what;
        std::string name;
    } cases[] = {
        { "a lone continuation byte", "a\xb1.png" }, // read by JUCE as "a1.png"
        { "in a folder's name", "d\xb1/x.png" },
        { "Latin-1", "caf\xe9.png" },
        { "a sequence cut off at the end", "x.png\xe2" }, // stepping over it passes the end
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        zarn::test::TemporaryFolder root;
        const auto folder = root.getChildFile ("downloads");
        ASSERT_TRUE (folder.createDirectory());

        // The builder takes UTF-8 only: a stand-in name of the same length is replaced in both
        // of the archive's headers.
        std::string standIn (c.name);
        // Each byte from 0x80 up becomes a q, so "caf\xe9.png" is written as "cafq.png" and the
        // lengths and offsets in the archive stay right when it is patched back. The cast is
        // needed where char is signed: such bytes are negative there and would not compare as 0x80
        // or more.
        std::replace_if (
            standIn.begin(), standIn.end(), [] (char b) { return (unsigned char) b >= 0x80; }, 'q');
        const auto archive = folder.getChildFile ("pack.zip");
        writeZip (archive, { { juce::String (standIn), "content" } });

        auto bytes = bytesOf (archive);
        int replaced = 0;

        for (auto at = bytes.find (standIn); at != std::string::npos; at = bytes.find (standIn, at + 1), ++replaced)
            bytes.replace (at, standIn.size(), c.name);

        // Any other count would mean that a header was missed or that the text also matched
        // elsewhere. The zip checksum covers the content and not the name, so the patched archive
        // is still well formed.
        ASSERT_EQ (replaced, 2);
        ASSERT_TRUE (archive.replaceWithData (bytes.data(), bytes.size()));

        EXPECT_EQ (ArchiveExtractor::extract (archive), archive);
        EXPECT_TRUE (archive.existsAsFile());
        EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1);
        EXPECT_EQ (root.getFolder().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1);
    }
}

// The counterpart of the refusals: a name that is usable once cleaned is kept. "~nosuchuser" loses
// its tilde, the direction override before "gnp.exe" is dropped, and "dot.png." loses its last
// dot.
TEST (ArchiveExtractor, EntriesAreNamedAsDownloadsAreAndStayInsideTheNewFolder)
{
    zarn::test::TemporaryFolder root;
    const auto folder = root.getChildFile ("downloads");
    ASSERT_TRUE (folder.createDirectory());

    // JUCE reads "~name" as a path below the working folder.
    const zarn::test::ScopedWorkingFolder working (root.getFolder());
    // A stray "~nosuchuser" folder would appear in the working folder. If that were not root, the
    // two checks at the end would miss it.
    ASSERT_TRUE (working.isInPlace());

    const auto archive = folder.getChildFile ("pack.zip");
    // The escape ends at \xae because g is no hex digit.
    writeZip (archive, { { "~nosuchuser/y/", "" }, { "~nosuchuser/y/a.png", "a" }, { juce::String::fromUTF8 ("\xe2\x80\xaegnp.exe"), "b" }, { "dot.png.", "c" } });

    const auto unpacked = ArchiveExtractor::extract (archive);
    ASSERT_EQ (unpacked, folder.getChildFile ("pack"));
    EXPECT_EQ (unpacked.getChildFile ("nosuchuser/y/a.png").loadFileAsString(), "a");
    EXPECT_EQ (unpacked.getChildFile ("gnp.exe").loadFileAsString(), "b");
    EXPECT_EQ (unpacked.getChildFile ("dot.png").loadFileAsString(), "c");
    EXPECT_FALSE (root.getChildFile ("~nosuchuser").exists());
    EXPECT_EQ (root.getFolder().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1);
}

// The "~/" entry gets the archive refused. The user keeps the downloaded zip, but the thread
// reports a failure and gives no target file; the error text is built from the path of the kept
// zip.
TEST_F (ReportThreadTest, AnArchiveThatCanNotBeUnpackedIsKeptAndTheRequestSaysSo)
{
    const auto zip = folder.getChildFile ("source.zip");
    writeZip (zip, { { "square.png", "one" }, { "~/", "" } });
    serveReport ("/files/images.zip", bytesOf (zip), "application/zip");
    zip.deleteFile();

    SocialMediaImageGeneratorThread thread (nullptr);
    thread.reportId = 24;
    thread.reportFolder = folder.getFolder();
    ASSERT_TRUE (runToCompletion (thread));
    EXPECT_EQ (thread.status, ReportDownloadThread::downloadFailedStatus);
    EXPECT_EQ (thread.errorText, SocialMediaImageGeneratorThread::notUnpackedText (folder.getChildFile ("images.zip")));
    EXPECT_EQ (thread.targetFile, juce::File());
    EXPECT_TRUE (folder.getChildFile ("images.zip").existsAsFile());
    EXPECT_FALSE (folder.getChildFile ("images").exists());
}

// An empty result means that the entry is refused. Backslashes count as separators, and "." and
// doubled separators are dropped. A ".." refuses the path even where it would stay inside, as in
// "a/../b", and so does a part with nothing left after cleaning, such as "~" or a lone control
// character.
TEST (ArchiveExtractor, EntryPathsAreKeptRelative)
{
    const struct
    {
        const char* entry;
        const char* relative;
    } cases[] = {
        { "a.png", "a.png" },
        { "./a/./b.png", "a/b.png" },
        { "a\\b.png", "a/b.png" },
        { "a//b.png", "a/b.png" },
        { "../a", "" },
        { "/a", "" },
        { "\\a", "" },
        { "a/../b", "" },
        { "", "" },
        { "a/\x01", "" },
        { "~/x/", "" },
        { "~", "" },
        { "~nosuchuser/y/", "nosuchuser/y" },
        { "a/~b/.c", "a/b/c" },
        { "\xe2\x80\xaegnp.exe", "gnp.exe" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.entry);
        EXPECT_EQ (ArchiveExtractor::safeRelativePath (juce::String::fromUTF8 (c.entry)), juce::String::fromUTF8 (c.relative));
    }
}
