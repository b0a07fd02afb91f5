/*
 * Moves a row with the mouse and reports each step and the drop to the nearest container ancestor.
 * A drag runs startDrag, dragTo any number of times, then endDrag; the first records the grab
 * point that the later moves are measured from.
 */
namespace zarn
{
DraggableComponent::DraggableComponent()
    : shadower (std::make_unique<juce::DropShadower> (shadow))
{
}

DraggableComponent::~DraggableComponent() = default;

void DraggableComponent::startDrag (const juce::MouseEvent& event)
{
    toFront (true);
    setAlpha (0.7f);
    setDragging (true);
    shadower->setOwner (this);
    dragger.startDraggingComponent (this, event.getEventRelativeTo (this));
}

void DraggableComponent::dragTo (const juce::MouseEvent& event)
{
    dragger.dragComponent (this, event, &constrainer);

    if (event.eventComponent != nullptr)
    {
        if (auto* viewport = event.eventComponent->findParentComponentOfClass<juce::Viewport>())
        {
            // The viewport expects its own coordinates; it scrolls once the pointer is within 8
            // pixels of an edge, by at most 16 pixels a call.
            auto position = event.getEventRelativeTo (viewport).getPosition();
            viewport->autoScroll (position.x, position.y, 8, 16);
        }
    }

    if (container != nullptr)
        container->dragMoved (this, event);
}

void DraggableComponent::endDrag (const juce::MouseEvent& event)
{
    setAlpha (1.0f);
    setDragging (false);
    // Destroying the old shadower removes the shadow; the new one has no owner until the next
    // drag.
    shadower = std::make_unique<juce::DropShadower> (shadow);

    if (container != nullptr)
        container->dropped (this, event);
}

void DraggableComponent::setDragging (bool shouldBeDragging)
{
    dragging = shouldBeDragging;
    repaint();
}

void DraggableComponent::parentHierarchyChanged()
{
    ViewportChild::parentHierarchyChanged();
    container = findParentComponentOfClass<DraggableComponentContainer>();
}

void DraggableComponent::paintOverChildren (juce::Graphics& g)
{
    if (dragging)
    {
        g.setColour (Palette::grey);
        g.drawRect (getLocalBounds(), 1);
    }
}
} // namespace zarn
