#pragma once

#include "zarn_ReportRecords.h"
#include "Api/zarn_ReportType.h"

/** What the pages of the "Exports" wizard fill: the chosen kind, the RIN files chosen for it and
    the A&R administrator of a label-style report. The wizard's reset keeps the files and the
    administrator. */
struct ReportRequest
{
    ReportType reportType;
    juce::Array<juce::File> files;
    ARAdminDetails admin;
};
