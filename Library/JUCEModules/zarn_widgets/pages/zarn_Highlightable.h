#pragma once

namespace zarn
{
/**
    A component of type T that frames itself in red while highlighted, the way forms mark a
    missing value. The owner sets the flag and repaints.
*/
template <typename T>
class Highlightable : public T
{
public:
    template <typename... Args>
    explicit Highlightable (Args&&... args)
        : T (std::forward<Args> (args)...)
    {
    }

    /** Sets the flag and repaints. */
    void setHighlighted (bool shouldBeHighlighted)
    {
        highlighted = shouldBeHighlighted;
        this->repaint();
    }

    bool isHighlighted() const noexcept { return highlighted; }

    void paintOverChildren (juce::Graphics& g) override
    {
        T::paintOverChildren (g);

        if (highlighted)
        {
            g.setColour (highlightColour);
            g.drawRect (this->getLocalBounds(), highlightThickness);
        }
    }

    bool highlighted = false;
    juce::Colour highlightColour { Palette::errorRed };
    int highlightThickness = 1;
};
} // namespace zarn
