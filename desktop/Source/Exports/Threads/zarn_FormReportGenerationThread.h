#pragma once

#include "zarn_ReportDownloadThread.h"

/**
    Asks the report generator for a union session form ("Generating report...") and downloads it
    into the chosen folder. The body holds "report_requested" and the form under its key, as the
    starter made it. A failure without a "message" of its own gets the default error text.
*/
class FormReportGenerationThread : public ReportDownloadThread
{
public:
    FormReportGenerationThread (juce::Component* owner, const juce::Identifier& formKey);
    ~FormReportGenerationThread() override;

    juce::var makeBody() override;
    int performRequest() override;

    /** The form JSON; the thread keeps its own copy. */
    juce::var form;

private:
    const juce::Identifier formKey;
};

/** The AFM B4 or B9 form (18 or 19), sent as "union_form". */
class UnionFormGenerationThread final : public FormReportGenerationThread
{
public:
    explicit UnionFormGenerationThread (juce::Component* owner) : FormReportGenerationThread (owner, "union_form") {}
};

/** The SAG-AFTRA session report (21), sent as "sag_form". */
class SagReportGenerationThread final : public FormReportGenerationThread
{
public:
    explicit SagReportGenerationThread (juce::Component* owner) : FormReportGenerationThread (owner, "sag_form") {}
};
