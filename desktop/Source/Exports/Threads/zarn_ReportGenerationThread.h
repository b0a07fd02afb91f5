#pragma once

#include "zarn_ReportDownloadThread.h"

/**
    Asks the report generator for a report over RIN files ("Generating report...") and downloads
    it into the report folder. The body holds "report_requested", "ar_admin_id" (the
    administrator id read as an integer, 0 without one) and "rins", the entry JSON of each file
    read again, in order (null without files).
*/
class ReportGenerationThread final : public ReportDownloadThread
{
public:
    explicit ReportGenerationThread (juce::Component* owner);
    ~ReportGenerationThread() override;

    juce::var makeBody() override;
    int performRequest() override;

    juce::String adminId;
    juce::Array<juce::File> rinFiles;
};
