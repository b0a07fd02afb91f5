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

    /** A labelled choice that frames itself in red while its value is missing. */
    using ChoiceField = Labeled<Highlightable<ComboBox>>;

protected:
    /** The rule of the choice fields: missing when nothing is shown; a check-only call clears
        the frame of a filled field but never sets one. */
    static bool markChoiceIfMissing (Highlightable<ComboBox>& box, bool checkOnly)
    {
        const bool missing = box.getText().isEmpty();

        if (! (missing && checkOnly))
            box.setHighlighted (missing);

        return missing;
    }
};
} // namespace zarn
