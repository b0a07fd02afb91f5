/*
 * Fetches a link on a separate thread and leaves either one complete, named file in the folder or
 * none. run calls download, where each piece of the body passes through the sink into a
 * PartialFile; status, content type and the final close are checked before placeWithoutReplacing
 * gives the file its name. An early return leaves the removal of what was written to PartialFile's
 * destructor. The outcome then goes to the finish callback, unless the thread was told to stop.
 */
#include "zarn_ReportDownload.h"

#include "zarn_ReportFileNames.h"

#include <zarn_cloud/zarn_cloud.h>

#include <cerrno>
#include <unistd.h>

namespace
{
/** The file a download is written to until it is complete: a random hidden name in the target
    folder, made exclusively, and deleted unless it was given its real name. */
struct PartialFile
{
    explicit PartialFile (const juce::File& folder)
    {
        juce::Random random;

        // Only a taken name is worth another random one; an error such as a missing or read-only
        // folder would recur, so it ends the loop at once.
        for (int attempt = 0; attempt < 16 && descriptor < 0; ++attempt)
        {
            file = folder.getChildFile ("." + juce::String::toHexString (random.nextInt64()) + ".part");
            descriptor = ReportFileNames::createExclusively (file);

            if (descriptor < 0 && errno != EEXIST)
                break;
        }

        // Forgets the last name tried: it may belong to someone else's file, which the destructor
        // would otherwise unlink.
        if (descriptor < 0)
            file = juce::File();
    }

    ~PartialFile()
    {
        close();

        if (file != juce::File())
            ::unlink (file.getFullPathName().toRawUTF8());
    }

    bool write (const char* data, size_t numBytes)
    {
        return ReportFileNames::writeAll (descriptor, data, numBytes);
    }

    bool close()
    {
        // May be called twice, by download and again by the destructor; the second call finds -1
        // and does nothing.
        if (descriptor < 0)
            return true;

        const auto result = ::close (descriptor);
        // Reset even when closing failed, because the system may reuse the number and a second
        // close would then hit another file.
        descriptor = -1;
        return result == 0;
    }

    bool isOpen() const noexcept { return descriptor >= 0; }

    juce::File file;
    int descriptor = -1;
};
} // namespace

ReportDownload::ReportDownload (const juce::String& linkToFetch, const juce::File& targetFolder, const juce::String& name,
                                std::function<void (juce::int64, juce::int64)> onProgress,
                                std::function<void (const Outcome&)> onFinished)
    : juce::Thread ("Report Download"),
      link (linkToFetch),
      folder (targetFolder),
      fileName (name),
      progress (std::move (onProgress)),
      finished (std::move (onFinished))
{
}

ReportDownload::~ReportDownload()
{
    // The wait has no time limit: the thread uses this object's members and callbacks, so it must
    // have ended before they go.
    signalThreadShouldExit();
    stopThread (-1);
}

void ReportDownload::start()
{
    startThread();
}

bool ReportDownload::isAllowedLink (const juce::String& link)
{
    return link.isNotEmpty() && zarn::ApiEndpoints::isAllowedAddress (link, zarn::ApiEndpoints::current().allowsLoopbackHttp);
}

juce::String ReportDownload::linkRefusedText()
{
    return "The report could not be downloaded: its link is not a secure address.";
}

juce::String ReportDownload::cutOffText()
{
    return "The report download was cut off before it was complete. Try again.";
}

juce::String ReportDownload::notSavedText()
{
    return "The report could not be saved in the chosen folder.";
}

juce::String ReportDownload::tooLargeText()
{
    return "The report could not be downloaded: it is larger than expected.";
}

juce::String ReportDownload::wrongKindText()
{
    return "The report could not be downloaded: the service sent something other than the report. Try again later.";
}

bool ReportDownload::contentTypeDisagrees (const juce::String& contentType, const juce::String& fileName)
{
    // Parameters and case don't count: "Text/HTML; charset=utf-8" becomes "text/html".
    const auto type = contentType.upToFirstOccurrenceOf (";", false, false).trim().toLowerCase();
    // Keeps the dot, so "Report.PDF" gives ".pdf"; a name without a dot gives the whole name,
    // which matches none of the extensions below.
    const auto extension = fileName.fromLastOccurrenceOf (".", true, false).toLowerCase();

    if (type == "text/html" || type == "application/xhtml+xml")
        return extension != ".html" && extension != ".htm" && extension != ".xhtml";

    if (type == "application/json")
        return extension != ".json";

    return false;
}

void ReportDownload::run()
{
    const auto outcome = download();

    // A download stopped because its owner is going away reports nothing.
    if (! threadShouldExit() && finished)
        finished (outcome);
}

ReportDownload::Outcome ReportDownload::download()
{
    Outcome outcome;

    if (! isAllowedLink (link))
    {
        zarn::AppLogger::write (zarn::AppLogger::warn, "Download refused: the link is not an https address", link);
        outcome.failure = linkRefusedText();
        return outcome;
    }

    PartialFile partial (folder);

    if (! folder.isDirectory() || ! partial.isOpen())
    {
        outcome.failure = notSavedText();
        return outcome;
    }

    juce::int64 received = 0;
    bool tooLarge = false;
    bool writeFailed = false;

    // No identity headers: the link's host learns nothing about the user.
    zarn::HttpExchange exchange;
    exchange.address = link;
    exchange.keepsBytes = true;
    exchange.bodySink = [&] (const char* data, size_t numBytes, juce::int64 announced) {
        outcome.replyBegan = true;

        // Tested before writing, so the file never grows past the cap of 268435456 bytes. An
        // announced length above it is refused at the first piece; an unknown length of -1 passes
        // and only the running count limits it.
        if (received + (juce::int64) numBytes > maxDownloadBytes || announced > maxDownloadBytes)
        {
            tooLarge = true;
            return false;
        }

        if (! partial.write (data, numBytes))
        {
            writeFailed = true;
            return false;
        }

        // Counted only after a successful write, so progress never reports bytes that aren't in
        // the file.
        received += (juce::int64) numBytes;

        if (progress)
            progress (received, announced);

        return true;
    };

    const auto reply = exchange.perform();
    outcome.status = reply.status;

    // The sink's own reasons come first: a body it refused may also count as not received, and
    // would otherwise be reported as cut off.
    if (tooLarge)
        outcome.failure = tooLargeText();
    else if (writeFailed)
        outcome.failure = notSavedText();
    else if (! reply.received && outcome.replyBegan)
        outcome.failure = cutOffText();

    // A complete reply with another status, such as 404, returns here with failure empty, so the
    // caller has status and the null file to go by.
    if (! reply.received || reply.status != 200 || outcome.failure.isNotEmpty())
        return outcome;

    if (contentTypeDisagrees (reply.headers.getValue ("Content-Type", {}), fileName))
    {
        zarn::AppLogger::write (zarn::AppLogger::warn, "Download refused: its content type is not the report's",
                                reply.headers.getValue ("Content-Type", {}));
        outcome.failure = wrongKindText();
        return outcome;
    }

    // Closing can bring up a write error that write itself did not report, so it has to succeed
    // before the file gets its real name.
    if (! partial.close())
    {
        outcome.failure = notSavedText();
        return outcome;
    }

    outcome.file = ReportFileNames::placeWithoutReplacing (partial.file, folder, fileName);

    // When placing fails, partial keeps its file and the destructor removes it.
    if (outcome.file == juce::File())
        outcome.failure = notSavedText();
    else
        partial.file = juce::File(); // its name is gone with the placing

    return outcome;
}
