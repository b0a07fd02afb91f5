#pragma once

namespace zarn
{
/** A scroll bar that tells a listener whenever it is shown or hidden. */
class ScrollBar : public juce::ScrollBar
{
public:
    /** Told when a zarn::ScrollBar becomes visible or hidden. */
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void scrollBarVisibilityChanged (ScrollBar* bar, bool visible) = 0;
    };

    /** The listener may be null. */
    ScrollBar (Listener* listener, bool vertical);

    void visibilityChanged() override;

private:
    Listener* listener = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ScrollBar)
};
} // namespace zarn
