/*
 * Checks a row of step circles joined by bars that fill as the steps advance. The current step
 * changes at once, while bar widths, and the circle reached by a forward move, follow by
 * animation, so the tests pump messages before reading them. Progress within a step shows in the
 * bar to the right of its circle, and a value set during an animation is held until that ends.
 */
#include "zarn_WidgetTestSupport.h"

namespace zarn::test
{
namespace
{
bool reached (MultiStepProgressBar& bar, int step) { return bar.getStepNumber (step)->isReached(); }

// Gives false if the bar is still moving when the time is up, which is why callers assert the
// result.
bool waitForAnimation (MultiStepProgressBar& bar)
{
    return pumpMessagesUntil ([&] { return ! bar.isAnimating(); }, 3000);
}
} // namespace

class MultiStepProgressBarTest : public LightThemeTest
{
protected:
    MultiStepProgressBar bar { { "Files", "Studio", "Session", "Export" } };

    void SetUp() override
    {
        LightThemeTest::SetUp();
        bar.setSize (800, 125);
    }
};

TEST_F (MultiStepProgressBarTest, Layout)
{
    // Circles repeat every 210 pixels: 70 for the circle, a gap of 10, a bar of 120 and another
    // gap of 10.
    int circleX[] = { 50, 260, 470, 680 };

    for (int i = 0; i < 4; ++i)
        EXPECT_EQ (bar.getStepNumber (i)->getBounds(), juce::Rectangle<int> (circleX[i], 0, 70, 70));

    int barX[] = { 130, 340, 550 };

    for (int i = 0; i < 3; ++i)
        EXPECT_EQ (bar.getStepBar (i)->getBounds(), juce::Rectangle<int> (barX[i], 30, 120, 10));

    EXPECT_TRUE (reached (bar, 0));
    EXPECT_FALSE (reached (bar, 1));

    MultiStepProgressBar single ({ "Only" });
    single.setSize (300, 100);
    EXPECT_EQ (single.getNumSteps(), 1);
    EXPECT_EQ (single.getStepBar (0), nullptr);
    // The only step is also the last, so there is nowhere to go and the index stays 0.
    single.nextStep();
    EXPECT_EQ (single.getCurrentStep(), 0);
}

TEST_F (MultiStepProgressBarTest, ForwardFillsTheBarBeforeTheCircleTurns)
{
    bar.setCurrentStep (2);
    EXPECT_EQ (bar.getCurrentStep(), 2);
    EXPECT_TRUE (reached (bar, 0));
    EXPECT_TRUE (reached (bar, 1));
    EXPECT_FALSE (reached (bar, 2)) << "waits for the bar";
    EXPECT_TRUE (bar.isAnimating());

    ASSERT_TRUE (waitForAnimation (bar));
    // Waited for separately, since the end of the animation alone does not prove that the circle
    // has turned.
    ASSERT_TRUE (pumpMessagesUntil ([&] { return reached (bar, 2); }));
    EXPECT_EQ (bar.getStepBar (0)->getFilledComponent().getWidth(), 120);
    EXPECT_EQ (bar.getStepBar (1)->getFilledComponent().getWidth(), 0) << "bars between are left as they are";

    // Valid steps here are 0 to 3; an index on either side is ignored, not clamped.
    bar.setCurrentStep (7);
    bar.setCurrentStep (-1);
    EXPECT_EQ (bar.getCurrentStep(), 2);
}

TEST_F (MultiStepProgressBarTest, ProgressWaitsForARunningAnimation)
{
    bar.nextStep();
    ASSERT_TRUE (bar.isAnimating());

    bar.setProgress (0.5);
    // Only one value is held, so 0.25 replaces the waiting 0.5.
    bar.setProgress (0.25);
    EXPECT_TRUE (bar.hasPendingProgressValue());
    EXPECT_DOUBLE_EQ (bar.getPendingProgress(), 0.25);

    ASSERT_TRUE (waitForAnimation (bar));
    ASSERT_TRUE (pumpMessagesUntil ([&] { return ! bar.hasPendingProgressValue(); }));
    EXPECT_DOUBLE_EQ (bar.getStepBar (1)->getProgress(), 0.25);
    ASSERT_TRUE (waitForAnimation (bar));
    // A quarter of the bar's width: 0.25 * 120 = 30.
    EXPECT_EQ (bar.getStepBar (1)->getFilledComponent().getWidth(), 30);

    bar.setProgress (0.5);
    EXPECT_FALSE (bar.hasPendingProgressValue()) << "applied at once when idle";
    EXPECT_DOUBLE_EQ (bar.getStepBar (1)->getProgress(), 0.5);
}

TEST_F (MultiStepProgressBarTest, BackTurnsTheCircleGreyAndEmptiesTheBar)
{
    bar.setCurrentStep (2);
    ASSERT_TRUE (waitForAnimation (bar));
    // The jump from 0 to 2 leaves bar 1 empty; setting progress fills it, so that going back has
    // something to empty.
    bar.setCurrentStepProgress (0.0);
    ASSERT_TRUE (waitForAnimation (bar));
    EXPECT_EQ (bar.getStepBar (1)->getFilledComponent().getWidth(), 120) << "bars before the current step fill at once";

    bar.previousStep();
    EXPECT_EQ (bar.getCurrentStep(), 1);
    // Going back turns the circle before the bar has emptied, the reverse of going forward.
    EXPECT_FALSE (reached (bar, 2));
    EXPECT_TRUE (reached (bar, 1));
    ASSERT_TRUE (waitForAnimation (bar));
    EXPECT_EQ (bar.getStepBar (1)->getFilledComponent().getWidth(), 0);

    // Rebuilding starts again from the first step.
    bar.rebuildSteps();
    EXPECT_EQ (bar.getCurrentStep(), 0);
    EXPECT_TRUE (reached (bar, 0));
    EXPECT_FALSE (reached (bar, 1));
}

TEST_F (MultiStepProgressBarTest, ReachedCirclesAndCaptionsArePurple)
{
    bar.setCurrentStep (1);
    ASSERT_TRUE (waitForAnimation (bar));
    ASSERT_TRUE (pumpMessagesUntil ([&] { return reached (bar, 1); }));

    auto image = paintComponent (bar);
    const juce::Colour accent (0xff8500d1), grey (0xff777777);
    // The ring's left edge, halfway down each circle.
    EXPECT_TRUE (coloursClose (image.getPixelAt (50 + 7, 35), accent));
    EXPECT_TRUE (coloursClose (image.getPixelAt (260 + 7, 35), accent));
    EXPECT_TRUE (coloursClose (image.getPixelAt (470 + 7, 35), grey));
    EXPECT_TRUE (coloursClose (image.getPixelAt (200, 35), accent)) << "the first bar is full";
    // x = 400 lies in the second bar, which spans 340 to 460 and is still unfilled.
    EXPECT_TRUE (coloursClose (image.getPixelAt (400, 35), juce::Colour (0xffa8a8a8)));
}
} // namespace zarn::test
