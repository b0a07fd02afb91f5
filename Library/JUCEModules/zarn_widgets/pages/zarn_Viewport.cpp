/*
 * Lays out the viewed component before the viewport and relays the bars' visibility to an optional
 * listener. The constructor must recreate the bars before storing their pointers, because the
 * relay tells vertical from horizontal by comparing those.
 */
namespace zarn
{
Viewport::Viewport()
    : juce::Viewport (juce::String())
{
    // The base class made its bars before this class's override existed.
    recreateScrollbars();
    setScrollBarThickness (16);

    verticalBar = dynamic_cast<ScrollBar*> (&getVerticalScrollBar());
    horizontalBar = dynamic_cast<ScrollBar*> (&getHorizontalScrollBar());
}

void Viewport::resized()
{
    // Called directly, as the viewed component's own bounds may not have changed; the base class
    // then works out its bars from the size the content has taken.
    if (auto* viewed = getViewedComponent())
        viewed->resized();

    juce::Viewport::resized();
}

void Viewport::parentHierarchyChanged()
{
    juce::Viewport::parentHierarchyChanged();

    if (isVisible())
        if (auto* viewed = getViewedComponent())
            viewed->resized();
}

juce::ScrollBar* Viewport::createScrollBarComponent (bool vertical)
{
    return new ScrollBar (this, vertical);
}

void Viewport::scrollBarVisibilityChanged (ScrollBar* bar, bool visible)
{
    if (visibilityListener == nullptr || bar == nullptr)
        return;

    if (bar == verticalBar)
        visibilityListener->verticalScrollBarVisibilityChanged (visible);
    else if (bar == horizontalBar)
        visibilityListener->horizontalScrollBarVisibilityChanged (visible);
}
} // namespace zarn
