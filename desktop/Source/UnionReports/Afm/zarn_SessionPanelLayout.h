#pragma once

#include <zarn_widgets/zarn_widgets.h>

/** What the panels of the AFM "Session Details" section share. */
namespace zarn::SessionPanelLayout
{
/** Controls are 25 pixels high, or what is left below y. */
inline int row (int panelHeight, int y)
{
    return juce::jmax (0, juce::jmin (25, panelHeight - y));
}

/** A required choice: a filled one loses its frame; an empty one is framed unless onlyClear.
    True when it is empty. */
template <typename Box>
bool checkRequired (Highlightable<Box>& box, bool onlyClear)
{
    const bool missing = box.getText().isEmpty();

    if (! missing)
        box.setHighlighted (false);
    else if (! onlyClear)
        box.setHighlighted (true);

    return missing;
}
} // namespace zarn::SessionPanelLayout
