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
    virtual void componentDragged (DraggableComponent* component, const juce::MouseEvent& event) = 0;

    /** Called when the mouse is released at the end of a drag. */
    virtual void componentDropped (DraggableComponent* component, const juce::MouseEvent& event) = 0;
};
} // namespace zarn
