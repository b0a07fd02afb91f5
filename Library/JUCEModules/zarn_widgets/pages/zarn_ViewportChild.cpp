/*
 * Ties scrollable content to the viewport around it by searching up the parent chain. Without a
 * viewport the searches give null, so scrolling and the shown callback do nothing.
 */
namespace zarn
{
ViewportChild::ViewportChild (const juce::String& componentName)
    : juce::Component (componentName)
{
}

int ViewportChild::getContentHeight()
{
    return getHeight();
}

void ViewportChild::scrollViewportTo (int y)
{
    if (auto* viewport = findEnclosingViewport (this))
        viewport->setViewPosition (0, y);
}

void ViewportChild::parentHierarchyChanged()
{
    if (onShownInViewport == nullptr || ! isShowing())
        return;

    // A component nested deeper in the page finds the same viewport but is not its viewed
    // component, so its callback stays quiet.
    if (auto* viewport = findEnclosingViewport (this))
        if (viewport->getViewedComponent() == this)
            onShownInViewport();
}

juce::Viewport* findEnclosingViewport (const juce::Component* component)
{
    if (component == nullptr)
        return nullptr;

    return component->findParentComponentOfClass<juce::Viewport>();
}

juce::Component* findViewportParent (const juce::Component* component)
{
    if (auto* viewport = findEnclosingViewport (component))
        return viewport->getParentComponent();

    return nullptr;
}
} // namespace zarn
