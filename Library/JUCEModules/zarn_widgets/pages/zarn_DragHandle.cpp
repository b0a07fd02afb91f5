/*
 * Draws a grip of two columns of small squares and passes each press, drag and release on to the
 * nearest DraggableComponent ancestor. That target is looked up again whenever the parent
 * hierarchy changes. It is held by a safe pointer, so mouse events only recolour the grip when
 * there is no target or it has been deleted.
 */
namespace zarn
{
namespace
{
const juce::Colour gripIdle { Palette::grey };
const juce::Colour gripAway { Palette::hintGrey };
const juce::Colour gripPressed { Palette::darkGrey };
} // namespace

DragHandle::DragHandle()
{
    setMouseCursor (juce::MouseCursor::DraggingHandCursor);
}

void DragHandle::setGripColour (juce::Colour newColour)
{
    colour = newColour;
    repaint();
}

void DragHandle::paint (juce::Graphics& g)
{
    auto width = (float) getWidth();
    auto height = (float) getHeight();
    // Fifths of the width: at width 10 the columns start at x 2 and 6, and the rows at y 0, 4 and
    // 8.
    auto side = width / 5.0f;

    g.setColour (colour);

    for (auto x : { side, width - 2.0f * side })
    {
        for (int i = 0; i < 3; ++i)
        {
            auto y = (float) (2 * i) * side;
            // Squares are cut at the bottom edge, and skipped when they would start below it.
            auto h = juce::jmin (side, height - y);

            if (h > 0.0f)
                g.fillRect (juce::Rectangle<float> (x, y, side, h));
        }
    }
}

void DragHandle::parentHierarchyChanged()
{
    draggable = findParentComponentOfClass<DraggableComponent>();
}

void DragHandle::visibilityChanged()
{
    if (! isMouseOver())
        setGripColour (gripAway);
    else
        setGripColour (isMouseButtonDown() ? gripPressed : gripIdle);
}

void DragHandle::mouseEnter (const juce::MouseEvent&)
{
    setGripColour (gripIdle);
}

void DragHandle::mouseExit (const juce::MouseEvent&)
{
    setGripColour (gripAway);
}

void DragHandle::mouseDown (const juce::MouseEvent& event)
{
    setGripColour (gripPressed);

    if (auto* target = draggable.getComponent())
        target->startDrag (event);
}

void DragHandle::mouseDrag (const juce::MouseEvent& event)
{
    if (auto* target = draggable.getComponent())
        target->dragTo (event);
}

void DragHandle::mouseUp (const juce::MouseEvent& event)
{
    setGripColour (gripIdle);

    if (auto* target = draggable.getComponent())
        target->endDrag (event);
}
} // namespace zarn
