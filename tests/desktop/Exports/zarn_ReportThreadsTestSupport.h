#pragma once

#include "../Api/zarn_ApiWrapperTestFixture.h"

#include "Exports/Threads/zarn_ReportDownloadThread.h"

#include <memory>

/** A stand-in service, a stored session, an application logger, a folder for downloads, and a
    way to run a request thread until its completion has run. */
class ReportThreadTest : public ApiWrapperTest
{
protected:
    /** Starts the thread without its window and pumps messages until its completion ran. */
    template <typename Thread>
    bool runToCompletion (Thread& thread, int timeoutMilliseconds = 10000)
    {
        completions = 0;
        thread.completion = [this] { ++completions; };
        thread.startThread();
        const bool done = zarn::test::pumpMessagesUntil ([this] { return completions > 0; }, timeoutMilliseconds);
        thread.waitForThreadToExit (10000);
        return done;
    }

    /** The stand-in's address of a raw path ("/files/x.pdf"). */
    juce::String address (const std::string& rawPath) const
    {
        return juce::String (service.baseUrl()) + juce::String (rawPath).substring (1);
    }

    /** Answers the report request with a link to the raw path, and the path with the bytes. */
    void serveReport (const std::string& rawPath, const std::string& bytes, const std::string& contentType = "application/pdf")
    {
        replyWithLink (address (rawPath));
        auto file = zarn::test::StandInReply::json (200, bytes);
        file.contentType = contentType;
        service.reply ("GET", rawPath, file);
    }

    void replyWithLink (const juce::String& link)
    {
        auto reply = juce::DynamicObject::Ptr (new juce::DynamicObject());
        reply->setProperty ("report_download_link", link);
        service.reply ("POST", reportPath, zarn::test::StandInReply::json (200, juce::JSON::toString (reply.get(), true).toStdString()));
    }

    /** The names in the download folder, hidden ones included. */
    juce::StringArray folderNames() const
    {
        juce::StringArray names;

        for (const auto& entry : folder.getFolder().findChildFiles (juce::File::findFilesAndDirectories, false))
            names.add (entry.getFileName());

        names.sort (false);
        return names;
    }

    std::vector<zarn::test::StandInRequest> requestsTo (const std::string& path) const
    {
        std::vector<zarn::test::StandInRequest> found;

        for (const auto& request : service.requests())
            if (request.path == path)
                found.push_back (request);

        return found;
    }

    /** A fixture of tests/data/exports with its lines ending in CR LF, as JUCE writes them. */
    static juce::String multiLineFixture (const juce::String& name)
    {
        return zarn::test::dataFile ("exports/" + name).loadFileAsString().replace ("\n", "\r\n");
    }

    static constexpr const char* reportPath = "/api/report-generator/request";

    int completions = 0;
    zarn::test::TemporaryFolder folder;
};
