#pragma once

namespace zarn
{
/**
    Base of every scrollable page and section.

    A page reports the height its content needs through getContentHeight(), which the container
    that sizes it into a viewport asks for, and can run onShownInViewport each time it becomes
    the viewed component of a showing viewport.
*/
class ViewportChild : public juce::Component
{
public:
    explicit ViewportChild (const juce::String& componentName = {});

    /** Runs when this component, showing, becomes the viewed component of its nearest viewport. */
    std::function<void()> onShownInViewport;

    /** The height this component's content needs; by default its current height. */
    virtual int getContentHeight();

    /** Scrolls the nearest enclosing viewport to (0, y); does nothing without one. */
    void scrollViewportTo (int y);

    void parentHierarchyChanged() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ViewportChild)
};

/** The nearest juce::Viewport above the component (starting at its parent), or nullptr. */
juce::Viewport* findEnclosingViewport (const juce::Component* component);

/**
    The parent of the nearest juce::Viewport above the component: the container that owns the
    viewport and lays it out. Returns nullptr when the component is not inside a viewport.
*/
juce::Component* findViewportParent (const juce::Component* component);
} // namespace zarn
