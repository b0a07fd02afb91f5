#pragma once

#include "Api/zarn_ReportType.h"

#include <zarn_widgets/zarn_widgets.h>

/**
    A union report's page as the "Exports" wizard hosts it (the AFM form and the SAG-AFTRA
    report). The wizard sets the two callbacks, reads the form when onGenerate runs, and has the
    page remember its job or contract number once the request has completed (unless the
    session ended with 401).
*/
class UnionReportPage : public zarn::ViewportChild
{
public:
    using zarn::ViewportChild::ViewportChild;

    /** Run when the user exports a complete form. */
    std::function<void()> onGenerate;

    /** Run after each use of the page's load button with the files that loaded: an empty list
        after a cancel or a failed check. */
    std::function<void (const juce::Array<juce::File>&)> onFilesChanged;

    /** Empties the form for a new report. */
    virtual void reset() = 0;

    /** Whether the form holds what the user entered, which reset() would discard. */
    virtual bool holdsEnteredData() { return false; }

    /** The form's JSON ("union_form" or "sag_form"), built when the request starts. */
    virtual juce::var getFormJson() = 0;

    /** Keeps the entered job or contract number as this machine's last (when not empty). */
    virtual void rememberEnteredNumber() = 0;
};

/** How the wizard makes its union pages; each maker gets the files of the request. */
struct UnionReportPages
{
    std::function<std::unique_ptr<UnionReportPage> (const ReportType& afmKind, const juce::Array<juce::File>& files)> makeAfmPage;
    std::function<std::unique_ptr<UnionReportPage> (const juce::Array<juce::File>& files)> makeSagPage;

    /** Pages that only say the form is not available in this build. */
    static UnionReportPages placeholders();
};
