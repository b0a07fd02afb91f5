#pragma once

#include "UnionReports/Shared/zarn_SessionPanelComponent.h"

namespace zarn
{
/** Base of the panels of the AFM "Session Details" section. */
class SessionEditorComponentBase : public SessionPanelComponent
{
public:
    /** True when a required choice is missing; unless onlyClear, what is missing is marked. By
        default nothing is missing. */
    virtual bool highlightMissingFields (bool /*onlyClear*/) { return false; }
};
} // namespace zarn
