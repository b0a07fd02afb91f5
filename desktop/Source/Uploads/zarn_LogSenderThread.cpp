/*
 * Carries the session log through one pass on a background thread: mask the text, write it to a
 * private temporary file, post that file, delete it. The two static helpers hold no state, while
 * run shares the request handle and the status with the object. The object therefore has to
 * outlive the thread.
 */
#include "zarn_LogSenderThread.h"

#include "../Api/zarn_ApiWrapper.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

LogSenderThread::LogSenderThread()
    : ProgressWindowThread ("Sending...", nullptr),
      curl (zarn::CurlRequest::create())
{
}

LogSenderThread::~LogSenderThread()
{
    // A timeout of -1 waits without limit, because run still uses curl and httpStatus, which are
    // destroyed after this body.
    stopThread (-1);
}

void LogSenderThread::run()
{
    // A negative progress makes the bar show activity without a percentage.
    setProgress (-1.0);
    httpStatus = 0;

    const auto text = maskSocialSecurityNumbers (zarn::AppLogger::getSessionLogText());
    const auto file = writePrivateLogFile (juce::File::getSpecialLocation (juce::File::tempDirectory), text);

    // Without a file nothing is posted and the status stays 0.
    if (file == juce::File())
        return;

    ApiWrapper::uploadLog (curl, file.getFullPathName(), &httpStatus);
    file.deleteFile();
}

juce::String LogSenderThread::maskSocialSecurityNumbers (const juce::String& text)
{
    juce::String result;
    auto p = text.getCharPointer();

    auto isDigit = [] (juce::juce_wchar c) { return c >= '0' && c <= '9'; };
    juce::juce_wchar previous = 0;

    while (! p.isEmpty())
    {
        // A run is examined as a whole from its first digit, so nine digits inside a longer number
        // such as 1234567890 are left alone.
        if (isDigit (*p) && ! isDigit (previous))
        {
            // Collect a run of digits and dashes and see whether it is one number of nine digits.
            auto end = p;
            juce::String digits, run;

            while (! end.isEmpty() && (isDigit (*end) || *end == '-'))
            {
                if (isDigit (*end))
                    digits += *end;

                run += *end;
                ++end;
            }

            // Eleven characters with nine digits leave room for just the two dashes tested:
            // 123-45-6789 becomes ***-**-6789, and 123456789 becomes *****6789.
            const auto dashed = run.length() == 11 && run[3] == '-' && run[6] == '-' && digits.length() == 9;
            const auto plain = run.length() == 9 && digits.length() == 9;

            if (dashed || plain)
            {
                result << (dashed ? "***-**-" : "*****") << digits.getLastCharacters (4);
                previous = *(end - 1);
                p = end;
                continue;
            }

            result << run;
            previous = *(end - 1);
            p = end;
            continue;
        }

        previous = *p;
        result += *p;
        ++p;
    }

    return result;
}

juce::File LogSenderThread::writePrivateLogFile (const juce::File& folder, const juce::String& text)
{
    // Existing CR LF pairs are reduced to LF first; otherwise they would come out as CR CR LF.
    const auto content = text.replace ("\r\n", "\n").replace ("\n", "\r\n");

    for (int attempt = 0; attempt < 100; ++attempt)
    {
        const auto file = folder.getChildFile ("temp_" + juce::String::toHexString (juce::Random::getSystemRandom().nextInt64())
                                               + ".ovlog");

        // O_EXCL: never write into a file (or link) that is already there.
        const auto fd = ::open (file.getFullPathName().toRawUTF8(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);

        if (fd < 0)
        {
            // Only a name already taken is worth another random name; other errors would repeat.
            if (errno == EEXIST)
                continue;

            return {};
        }

        const auto* data = content.toRawUTF8();
        auto left = content.getNumBytesAsUTF8();
        auto ok = true;

        // A write may take fewer bytes than asked, so the loop goes on from where it stopped.
        while (left > 0 && ok)
        {
            const auto written = ::write (fd, data, left);
            ok = written > 0;

            if (ok)
            {
                data += written;
                left -= (size_t) written;
            }
        }

        // The close stands on the left of && so that the descriptor is released even after a
        // failed write.
        ok = (::close (fd) == 0) && ok;

        if (ok)
            return file;

        file.deleteFile();
        return {};
    }

    return {};
}
