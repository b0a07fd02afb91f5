#pragma once

namespace zarn
{
/**
    The program's viewport: the toolkit's scroll bars, 16 pixels thick. It shows a component
    without owning it and lays that component out again whenever it is resized or shown.
*/
class Viewport : public juce::Viewport, private ScrollBar::Listener
{
public:
    /** Told when one of the viewport's scroll bars appears or disappears. */
    class VisibilityListener
    {
    public:
        virtual ~VisibilityListener() = default;
        virtual void verticalScrollBarVisibilityChanged (bool visible) = 0;
        virtual void horizontalScrollBarVisibilityChanged (bool visible) = 0;
    };

    Viewport();

    /** Sets the listener told about scroll-bar visibility (may be null; not owned). */
    void setVisibilityListener (VisibilityListener* newListener) noexcept { visibilityListener = newListener; }

    ScrollBar* getVerticalBar() const noexcept { return verticalBar; }
    ScrollBar* getHorizontalBar() const noexcept { return horizontalBar; }

    void resized() override;
    void parentHierarchyChanged() override;
    juce::ScrollBar* createScrollBarComponent (bool vertical) override;

private:
    void scrollBarVisibilityChanged (ScrollBar* bar, bool visible) override;

    VisibilityListener* visibilityListener = nullptr;
    ScrollBar* verticalBar = nullptr;
    ScrollBar* horizontalBar = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Viewport)
};
} // namespace zarn
