/*
 * Forwards each visibility change to an optional listener, once the base class has handled it.
 */
namespace zarn
{
ScrollBar::ScrollBar (Listener* l, bool vertical)
    : juce::ScrollBar (vertical), listener (l)
{
}

void ScrollBar::visibilityChanged()
{
    juce::ScrollBar::visibilityChanged();

    if (listener != nullptr)
        listener->scrollBarVisibilityChanged (this, isVisible());
}
} // namespace zarn
