/*
 * Checks how a page inside a zarn::Viewport learns that it is showing, finds the component around
 * its viewport and scrolls itself, and how a nested child reports a new content size to its
 * container. The last two tests cover the red highlight frame and the placing of a popover's box.
 * Each test builds its own components on the stack, so no state passes between tests. The first
 * test alone opens a window, because its hook depends on being on screen; the painting tests read
 * pixels from snapshots instead.
 */
#include "zarn_TestSupport.h"

#include <zarn_widgets/zarn_widgets.h>

#include <gtest/gtest.h>

namespace
{
// Sized at construction but off the desktop until show(), so a test can attach components first
// and then watch the moment they start showing.
struct Window
{
    Window()
    {
        window.setSize (400, 300);
    }

    void show()
    {
        window.addToDesktop (0);
        window.setVisible (true);
    }

    juce::Component window;
};

struct Container : juce::Component, zarn::ContentViewportContainer
{
    void contentSizeChanged() override { ++changes; }
    int changes = 0;
};

struct CountingChild : zarn::ContentViewportChild<zarn::ViewportChild>
{
    // Counts every layout, including those caused by ordinary size changes, so tests compare
    // against an earlier reading.
    void resized() override { ++layouts; }
    int layouts = 0;
};
} // namespace

TEST (ViewportChild, ShownHookRunsOnlyForTheViewedComponentOnceShowing)
{
    Window w;
    zarn::Viewport viewport;
    zarn::ViewportChild page, nested;
    int pageShown = 0, nestedShown = 0;
    page.onShownInViewport = [&] { ++pageShown; };
    nested.onShownInViewport = [&] { ++nestedShown; };

    page.setSize (300, 600);
    page.addAndMakeVisible (nested);
    // Passing false leaves ownership with the test: page lives on the stack and must not be
    // deleted by the viewport.
    viewport.setViewedComponent (&page, false);
    viewport.setBounds (0, 0, 200, 200);

    w.window.addAndMakeVisible (viewport);
    EXPECT_EQ (pageShown, 0) << "not on screen yet";

    w.show();
    // At least one call is required, not exactly one, since showing a window may notify the page
    // more than once.
    EXPECT_GE (pageShown, 1);
    EXPECT_EQ (nestedShown, 0) << "a child of the viewed page is not the viewed page";
}

TEST (ViewportChild, FindViewportParentAndScroll)
{
    juce::Component outer, inner;
    zarn::Viewport outerViewport, innerViewport;
    zarn::ViewportChild page, loose;

    EXPECT_EQ (zarn::findViewportParent (&loose), nullptr);
    EXPECT_EQ (zarn::findViewportParent (nullptr), nullptr);

    outer.addAndMakeVisible (outerViewport);
    outerViewport.setViewedComponent (&inner, false);
    inner.addAndMakeVisible (innerViewport);
    innerViewport.setViewedComponent (&page, false);

    // The result is the parent of the nearest enclosing viewport, not the viewport itself: page
    // sits in innerViewport, whose parent is inner, and inner sits in outerViewport, whose parent
    // is outer.
    EXPECT_EQ (zarn::findViewportParent (&page), &inner);
    EXPECT_EQ (zarn::findViewportParent (&inner), &outer);

    innerViewport.setBounds (0, 0, 100, 100);
    page.setBounds (0, 0, 100, 500);
    // A page 500 high in a view 100 high leaves at least 400 to scroll, so 120 is reached without
    // being limited.
    page.scrollViewportTo (120);
    EXPECT_EQ (innerViewport.getViewPositionY(), 120);

    EXPECT_EQ (page.getContentHeight(), 500);
}

TEST (Viewport, OwnScrollBarsSixteenThick)
{
    zarn::Viewport viewport;
    EXPECT_NE (viewport.getVerticalBar(), nullptr);
    EXPECT_NE (viewport.getHorizontalBar(), nullptr);
    EXPECT_EQ (viewport.getScrollBarThickness(), 16);

    struct Recorder : zarn::Viewport::VisibilityListener
    {
        void verticalScrollBarVisibilityChanged (bool v) override { vertical.add (v); }
        void horizontalScrollBarVisibilityChanged (bool v) override { horizontal.add (v); }
        juce::Array<bool> vertical, horizontal;
    } recorder;

    // Registered before any content or size is set, so the change that brings in the vertical bar
    // is recorded.
    viewport.setVisibilityListener (&recorder);
    juce::Component tall;
    tall.setSize (50, 1000);
    viewport.setViewedComponent (&tall, false);
    viewport.setBounds (0, 0, 100, 100);

    // Stops here when nothing was recorded, as getLast() would then return a default value. Only
    // the last report counts, because layout may switch the bar more than once.
    ASSERT_FALSE (recorder.vertical.isEmpty());
    EXPECT_TRUE (recorder.vertical.getLast());
}

TEST (ContentViewportChild, ReportsToNearestContainerThenLaysOut)
{
    Container container;
    juce::Component middle;
    CountingChild child;
    container.addAndMakeVisible (middle);
    middle.addAndMakeVisible (child);

    auto before = child.layouts;
    // The search for a container has to pass over middle, which is a plain component.
    child.notifyContentSizeChanged();
    EXPECT_EQ (container.changes, 1);
    EXPECT_EQ (child.layouts, before + 1);

    CountingChild orphan;
    // Without a container there is nobody to tell, yet the child still lays itself out once.
    orphan.notifyContentSizeChanged();
    EXPECT_EQ (orphan.layouts, 1);
}

TEST (Highlightable, FramesInRedWhileHighlighted)
{
    zarn::Highlightable<juce::Component> box;
    box.setSize (20, 10);
    EXPECT_FALSE (box.highlighted);

    auto red = juce::Colour (0xffff0000);
    EXPECT_NE (box.createComponentSnapshot (box.getLocalBounds()).getPixelAt (0, 0), red);

    box.setHighlighted (true);
    auto image = box.createComponentSnapshot (box.getLocalBounds());
    EXPECT_EQ (image.getPixelAt (0, 0), red);
    // (19, 9) is the last pixel of the 20 by 10 box; with the unchanged centre it shows that a
    // frame is drawn, not a fill.
    EXPECT_EQ (image.getPixelAt (19, 9), red);
    EXPECT_NE (image.getPixelAt (10, 5), red);
}

TEST (PopoverComponent, CentresOnParentOnlyWhenAdded)
{
    juce::Component parent;
    parent.setSize (800, 600);
    zarn::PopoverComponent popover (400, 250);
    EXPECT_EQ (popover.getBoxBounds(), juce::Rectangle<int> (0, 0, 400, 250));

    parent.addAndMakeVisible (popover);
    popover.setBounds (parent.getLocalBounds());
    // Centred in 800 by 600: x = (800 - 400) / 2 = 200 and y = (600 - 250) / 2 = 175.
    EXPECT_EQ (popover.getBoxBounds(), juce::Rectangle<int> (200, 175, 400, 250));

    parent.setSize (1000, 1000);
    EXPECT_EQ (popover.getBoxBounds().getPosition(), juce::Point<int> (200, 175)) << "no following of later sizes";

    popover.centreBoxAt ({ 100, 100 });
    // Half the box is taken from the centre: 100 - 200 = -100 and 100 - 125 = -25.
    EXPECT_EQ (popover.getBoxBounds(), juce::Rectangle<int> (-100, -25, 400, 250)) << "nothing clips the box";

    popover.setBounds (0, 0, 800, 600);
    popover.centreBoxAt ({ 400, 300 });
    auto image = popover.createComponentSnapshot (popover.getLocalBounds());
    // The box now covers x 200 to 600 and y 175 to 425, so (5, 5) shows the translucent black
    // backdrop and (400, 300) the box's own white.
    EXPECT_EQ (image.getPixelAt (5, 5), juce::Colour (0xd9000000));
    EXPECT_EQ (image.getPixelAt (400, 300), juce::Colours::white);
}
