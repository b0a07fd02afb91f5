#pragma once

namespace zarn
{
/** The grip that drags its nearest DraggableComponent ancestor. */
class DragHandle : public juce::Component
{
public:
    DragHandle();

    /** The grip's current colour. */
    juce::Colour getGripColour() const noexcept { return colour; }

    /** The draggable this handle moves, or nullptr. */
    DraggableComponent* getDraggable() const noexcept { return draggable.getComponent(); }

    void paint (juce::Graphics& g) override;
    void parentHierarchyChanged() override;
    void visibilityChanged() override;
    void mouseEnter (const juce::MouseEvent& event) override;
    void mouseExit (const juce::MouseEvent& event) override;
    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;

private:
    void setGripColour (juce::Colour newColour);

    juce::Component::SafePointer<DraggableComponent> draggable;
    juce::Colour colour { Palette::grey };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DragHandle)
};
} // namespace zarn
