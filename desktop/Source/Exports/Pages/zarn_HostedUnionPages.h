#pragma once

#include "zarn_UnionReportPage.h"

/** The program's union report pages for the "Exports" wizard: the AFM form page and the
    SAG-AFTRA report page, each inside a UnionReportPage that passes the wizard's calls on. */
UnionReportPages makeUnionReportPages (zarn::Prompts& prompts);
