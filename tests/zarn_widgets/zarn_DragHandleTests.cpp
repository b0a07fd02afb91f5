/*
 * Checks the drag handle's painted grip and the way it moves the draggable component it sits in.
 * The handle's mouse methods are called directly with made-up events, in the order down, drag, up.
 * Each step is then read from the row's position and opacity, the grip's colour and the calls a
 * recording container received.
 */
#include "zarn_TestSupport.h"

#include <zarn_widgets/zarn_widgets.h>

#include <gtest/gtest.h>

namespace
{
// Records which rows it was told about, without owning them, so a test can count the calls for
// moving and dropping.
struct ListContainer : juce::Component, zarn::DraggableComponentContainer
{
    void dragMoved (zarn::DraggableComponent* c, const juce::MouseEvent&) override { dragged.add (c); }
    void dropped (zarn::DraggableComponent* c, const juce::MouseEvent&) override { droppedRows.add (c); }
    int getDropLineY (juce::Point<int> position) override { return position.y; }

    juce::Array<zarn::DraggableComponent*> dragged, droppedRows;
};

// Builds a left-button event with both positions relative to the given component, which is also
// the event's origin. The drag distance is the difference between position and downPosition.
juce::MouseEvent eventOn (juce::Component& c, juce::Point<float> position, juce::Point<float> downPosition)
{
    auto source = juce::Desktop::getInstance().getMainMouseSource();
    auto now = juce::Time::getCurrentTime();
    return { source, position, juce::ModifierKeys::leftButtonModifier, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
             &c, &c, now, downPosition, now, 1, false };
}
} // namespace

TEST (DragHandle, GripSquares)
{
    zarn::DragHandle handle;
    handle.setSize (25, 40);
    auto image = handle.createComponentSnapshot (handle.getLocalBounds());
    auto grip = handle.getGripColour();

    auto isGrip = [&] (int x, int y) { return image.getPixelAt (x, y) == grip; };

    // These are edges of squares 5 pixels wide with 5 between them: columns 5 to 9 and 15 to 19,
    // rows 0 to 4, 10 to 14 and 20 to 24. The pixels tested below lie in the gaps or under the
    // last row.
    for (auto x : { 5, 9, 15, 19 })
        for (auto y : { 0, 4, 10, 14, 20, 24 })
            EXPECT_TRUE (isGrip (x, y)) << x << "," << y;

    for (auto x : { 0, 4, 10, 14, 20, 24 })
        EXPECT_FALSE (isGrip (x, 2)) << x;

    for (auto y : { 5, 9, 15, 19, 25, 39 })
        EXPECT_FALSE (isGrip (7, y)) << y;
}

TEST (DragHandle, DragsItsDraggableAndTellsTheContainer)
{
    ListContainer list;
    list.setSize (300, 300);
    zarn::DraggableComponent row;
    juce::Component body;
    zarn::DragHandle handle;

    list.addAndMakeVisible (row);
    row.setBounds (0, 100, 300, 40);
    // The handle lies two levels below the row, so it has to look past its direct parent to find
    // what it drags.
    row.addAndMakeVisible (body);
    body.addAndMakeVisible (handle);
    handle.setBounds (0, 0, 20, 20);

    ASSERT_EQ (handle.getDraggable(), &row);
    ASSERT_EQ (row.getContainer(), &list);

    handle.mouseDown (eventOn (handle, { 5, 5 }, { 5, 5 }));
    EXPECT_TRUE (row.isDragging());
    EXPECT_NEAR (row.getAlpha(), 0.7f, 0.01f);
    EXPECT_EQ (handle.getGripColour(), juce::Colour (0xff555555));

    handle.mouseDrag (eventOn (handle, { 5, 35 }, { 5, 5 }));
    // The pointer went from 5 to 35, so the row moves 30 down from 100.
    EXPECT_EQ (row.getY(), 130);
    EXPECT_EQ (list.dragged.size(), 1);

    handle.mouseUp (eventOn (handle, { 5, 35 }, { 5, 5 }));
    EXPECT_FALSE (row.isDragging());
    EXPECT_FLOAT_EQ (row.getAlpha(), 1.0f);
    EXPECT_EQ (list.droppedRows.size(), 1);
    EXPECT_EQ (handle.getGripColour(), juce::Colour (0xff808080));
}

TEST (DragHandle, DeletedDraggableLeavesOnlyColourChanges)
{
    ListContainer list;
    zarn::DragHandle handle;
    auto row = std::make_unique<zarn::DraggableComponent>();
    list.addAndMakeVisible (*row);
    row->addAndMakeVisible (handle);
    handle.setBounds (0, 0, 20, 20);

    handle.mouseDown (eventOn (handle, { 5, 5 }, { 5, 5 }));
    // The row goes away in the middle of a drag. The handle must then report no draggable and pass
    // nothing on to the list, while letting go still brings back its idle colour.
    row.reset();
    EXPECT_EQ (handle.getDraggable(), nullptr);

    handle.mouseDrag (eventOn (handle, { 5, 25 }, { 5, 5 }));
    handle.mouseUp (eventOn (handle, { 5, 25 }, { 5, 5 }));
    EXPECT_TRUE (list.dragged.isEmpty());
    EXPECT_TRUE (list.droppedRows.isEmpty());
    EXPECT_EQ (handle.getGripColour(), juce::Colour (0xff808080));
}
