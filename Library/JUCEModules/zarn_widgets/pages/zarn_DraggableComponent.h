#pragma once

namespace zarn
{
/**
    A row that a DragHandle placed on it can drag: while dragging it comes to the front, turns
    partly transparent, casts a shadow and is outlined; its nearest DraggableComponentContainer
    ancestor hears of every step and of the drop.
*/
class DraggableComponent : public ViewportChild
{
public:
    DraggableComponent();
    ~DraggableComponent() override;

    void startDrag (const juce::MouseEvent& event);
    void dragTo (const juce::MouseEvent& event);
    void endDrag (const juce::MouseEvent& event);

    /** Sets the dragging flag and repaints. */
    void setDragging (bool shouldBeDragging);
    bool isDragging() const noexcept { return dragging; }

    /** The nearest container above this component, or nullptr. */
    DraggableComponentContainer* getContainer() const noexcept { return container; }

    /** Limits where a drag may move this component. */
    juce::ComponentBoundsConstrainer& getConstrainer() noexcept { return constrainer; }

    void parentHierarchyChanged() override;
    void paintOverChildren (juce::Graphics& g) override;

private:
    DraggableComponentContainer* container = nullptr;
    juce::ComponentDragger dragger;
    juce::ComponentBoundsConstrainer constrainer;
    juce::DropShadow shadow { Palette::dragShadow, 4, { 0, 0 } };
    std::unique_ptr<juce::DropShadower> shadower;
    bool dragging = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DraggableComponent)
};
} // namespace zarn
