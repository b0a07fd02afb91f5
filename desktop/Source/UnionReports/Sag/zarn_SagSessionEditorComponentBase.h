#pragma once

#include "UnionReports/Shared/zarn_SessionPanelComponent.h"

namespace zarn
{
/** Base of the editors of the SAG-AFTRA "Session Details" section. */
class SagSessionEditorComponentBase : public SessionPanelComponent
{
public:
    /** True when the editor lacks required information; unless checkOnly, what is missing is
        marked. By default nothing is missing. */
    virtual bool highlightIfMissing (bool /*checkOnly*/) { return false; }
};
} // namespace zarn
