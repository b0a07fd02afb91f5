#pragma once

#include "Threads/zarn_ProgressWindowThread.h"

#include <zarn_cloud/zarn_cloud.h>

#include <juce_gui_basics/juce_gui_basics.h>

/**
    Sends the session log for a problem report behind a modal "Sending..." window: the log
    (social security numbers masked to their last four digits) goes into a new temporary file
    that only the owner can read, is posted to the service and is deleted afterwards. The reply
    is not shown to the user. Cancel ends the post within a second; the file is deleted then too.
*/
class LogSenderThread final : public ProgressWindowThread
{
public:
    /** Throws std::runtime_error ("Curl initialization failed.") when no request handle can
        be made. */
    LogSenderThread();
    ~LogSenderThread() override;

    void run() override;

    /** The status of the last post; 0 when none arrived. */
    int getHttpStatus() const noexcept { return httpStatus; }

    /** The text with every social security number (nine digits, with or without the dashes
        of ddd-dd-dddd) masked but for its last four digits. */
    static juce::String maskSocialSecurityNumbers (const juce::String& text);

    /** Writes the text with CR LF line ends into a new file "temp_<hex>.ovlog" in the folder,
        readable by the owner only; an invalid file when it could not be written. */
    static juce::File writePrivateLogFile (const juce::File& folder, const juce::String& text);

private:
    std::unique_ptr<zarn::CurlRequest> curl;
    int httpStatus = 0;

    JUCE_DECLARE_NON_COPYABLE (LogSenderThread)
};
