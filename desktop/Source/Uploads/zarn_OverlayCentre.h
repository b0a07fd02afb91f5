#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The point an overlay dialog centres its box on: the middle of what the nearest viewport
    above it shows, in the overlay's coordinates; the overlay's own middle without a viewport. */
inline juce::Point<int> overlayCentre (const juce::Component& overlay)
{
    for (auto* c = overlay.getParentComponent(); c != nullptr; c = c->getParentComponent())
    {
        if (auto* viewport = dynamic_cast<juce::Viewport*> (c))
        {
            if (auto* viewed = viewport->getViewedComponent())
                return overlay.getLocalPoint (viewed, viewport->getViewArea().getCentre());

            break;
        }
    }

    return overlay.getLocalBounds().getCentre();
}
