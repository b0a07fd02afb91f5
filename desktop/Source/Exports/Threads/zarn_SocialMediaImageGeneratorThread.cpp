/*
 * Sends a recording and its cover to the report generator and unpacks the archive that may come
 * back. The cover is written out again from the image in memory, through a temporary file, so the
 * bytes sent are a fresh encoding and not the original file. Trouble with the cover or the RIN
 * file doesn't stop the request; that part of the body is just left empty or null. Unpacking
 * happens after the download, before the completion is posted.
 */
#include "zarn_SocialMediaImageGeneratorThread.h"

#include "Exports/Files/zarn_ArchiveExtractor.h"
#include "Exports/Model/zarn_ReportBodies.h"

#include <cstdlib>
#include <unistd.h>

namespace
{
/** A file of its own with a random name in the temporary folder, deleted when this goes. */
struct ScopedTemporaryFile
{
    ScopedTemporaryFile()
    {
        auto pattern = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("cover-XXXXXX").getFullPathName().toStdString();
        // mkstemp creates the file and replaces the X characters in place, so pattern afterwards
        // holds the real path. On failure file stays null, which encodeCoverImage() checks.
        const auto descriptor = ::mkstemp (pattern.data());

        if (descriptor >= 0)
        {
            ::close (descriptor);
            file = juce::File (pattern);
        }
    }

    ~ScopedTemporaryFile()
    {
        // Tries up to five times, 50 ms apart, in case the file can't be deleted at once. A null
        // file skips the loop.
        for (int attempt = 0; attempt < 5 && file.existsAsFile(); ++attempt)
        {
            if (file.deleteFile())
                break;

            juce::Thread::sleep (50);
        }
    }

    juce::File file;
};

// The formats a cover is written back in, by its extension; JUCE writes no GIF.
std::unique_ptr<juce::ImageFileFormat> coverWriterFor (const juce::File& cover)
{
    if (cover.hasFileExtension ("png"))
        return std::make_unique<juce::PNGImageFormat>();

    if (cover.hasFileExtension ("jpg;jpeg"))
        return std::make_unique<juce::JPEGImageFormat>();

    return nullptr;
}
} // namespace

SocialMediaImageGeneratorThread::SocialMediaImageGeneratorThread (juce::Component* ownerComponent)
    : ReportDownloadThread ("Generating image...", ownerComponent)
{
}

SocialMediaImageGeneratorThread::~SocialMediaImageGeneratorThread()
{
    stopRequestAndDownload();
}

juce::String SocialMediaImageGeneratorThread::getMimeType() const
{
    const auto& path = item.coverImagePath;
    const auto dot = path.lastIndexOfChar ('.');
    // The dot must come after the last slash: "/a.b/cover" has none there and gives no extension,
    // while "/a/cover.png" gives ".png".
    const auto extension = dot > path.lastIndexOfChar ('/') ? path.substring (dot) : juce::String();

    if (extension == ".png")
        return "image/png";

    if (extension == ".jpg" || extension == ".jpeg")
        return "image/jpeg";

    return {};
}

juce::String SocialMediaImageGeneratorThread::encodeCoverImage() const
{
    // The path is checked first because juce::File expects an absolute one.
    if (! item.coverImage.isValid() || ! juce::File::isAbsolutePath (item.coverImagePath))
        return {};

    const auto format = coverWriterFor (juce::File (item.coverImagePath));

    if (format == nullptr)
        return {};

    ScopedTemporaryFile temporary;

    if (temporary.file == juce::File())
        return {};

    {
        // The inner block closes the stream before the file is read back.
        juce::FileOutputStream out (temporary.file, 32768);

        if (! out.openedOk() || ! format->writeImageToStream (item.coverImage, out))
            return {};

        // Flushing first lets the status check see errors from writing the last buffered bytes.
        out.flush();

        if (out.getStatus().failed())
            return {};
    }

    juce::MemoryBlock data;

    // Comparing sizes catches a short read, so a truncated image is never encoded.
    if (! temporary.file.loadFileAsData (data) || (juce::int64) data.getSize() != temporary.file.getSize())
        return {};

    return juce::Base64::toBase64 (data.getData(), data.getSize());
}

juce::var SocialMediaImageGeneratorThread::makeBody()
{
    juce::var rins;

    if (juce::File::isAbsolutePath (item.rinPath))
    {
        auto loaded = zarn::loadRinFile (juce::File (item.rinPath));

        // If loading fails, rins stays void and is sent as null.
        if (loaded.loaded)
            rins = juce::Array<juce::var> { ReportBodies::entryJson (loaded.rin) };
    }

    juce::DynamicObject::Ptr body = new juce::DynamicObject();
    body->setProperty ("report_requested", reportId);
    body->setProperty ("album_cover_image", encodeCoverImage());
    body->setProperty ("album_cover_mime_type", getMimeType());
    body->setProperty ("rins", rins);
    return body.get();
}

int SocialMediaImageGeneratorThread::performRequest()
{
    setProgress (-1.0);

    const auto reply = sendBody (false);

    if (reply.status != 200)
        return finishWithoutDownload (reply.status, replyText (reply.json, "message"));

    const auto link = downloadLink (reply);

    if (link.isEmpty())
        return finishWithoutDownload (downloadFailedStatus, defaultErrorText());

    startDownload (link);
    return 200;
}

juce::File SocialMediaImageGeneratorThread::extractArchive (const juce::File& archive)
{
    return ArchiveExtractor::extract (archive);
}

juce::String SocialMediaImageGeneratorThread::notUnpackedText (const juce::File& archive)
{
    return "The images were downloaded, but their archive could not be unpacked safely. It was kept as \""
        + archive.getFileName() + "\" in the chosen folder.";
}

juce::File SocialMediaImageGeneratorThread::afterDownload (const juce::File& saved, juce::String& failure)
{
    if (saved.getFileExtension() != ".zip")
        return saved;

    const auto unpacked = extractArchive (saved);

    // Getting the archive itself back means it wasn't unpacked. Setting failure makes
    // downloadFinished() end with status 500 and no target file.
    if (unpacked == saved)
        failure = notUnpackedText (saved);

    return unpacked;
}
