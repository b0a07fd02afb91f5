#pragma once

namespace zarn
{
class DraggableComponent;

/** A component whose rows can be dragged to a new place; it reorders them in these calls. */
class DraggableComponentContainer
{
public:
    virtual ~DraggableComponentContainer() = default;

    /** Called on every step of a drag. */
    virtual void dragMoved (DraggableComponent* component, const juce::MouseEvent& event) = 0;

    /** Called when the mouse is released at the end of a drag. */
    virtual void dropped (DraggableComponent* component, const juce::MouseEvent& event) = 0;

    /** The y, in the container's coordinates, of the line that shows where a row dropped at
        the position (in the same coordinates) would go. */
    virtual int getDropLineY (juce::Point<int> position) = 0;
};
} // namespace zarn
