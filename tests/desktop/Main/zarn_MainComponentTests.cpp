/*
 * Checks two static size rules of the main component against tables of cases, without making a
 * window.
 */
#include "Main/zarn_MainComponent.h"

#include <gtest/gtest.h>

TEST (MainComponent, SizeFollowsTheDisplaysUserArea)
{
    struct Case
    {
        juce::Rectangle<int> area;
        int width, height;
    };

    // A width of 1440 loses 100 and 1441 loses 200; 2560 - 200 is capped at 1700, and 80 stops at
    // 0 instead of going negative.
    const Case cases[] = {
        { { 0, 0, 1440, 900 }, 1340, 800 },
        { { 0, 0, 1441, 900 }, 1241, 800 },
        { { 0, 0, 2560, 1400 }, 1700, 1200 },
        { { 100, 30, 1920, 1170 }, 1700, 1070 },
        { { 0, 0, 80, 60 }, 0, 0 },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.area.toString());
        const auto size = MainComponent::sizeForUserArea (c.area);
        EXPECT_EQ (size.getWidth(), c.width);
        EXPECT_EQ (size.getHeight(), c.height);
    }
}

TEST (MainComponent, NavigationWidthFollowsTheWindowWidth)
{
    // From 1300 on it is 15 percent: 1500 gives 225; 1700 would give 255 and is held at 240.
    const std::pair<int, int> cases[] = { { 1299, 180 }, { 1300, 195 }, { 1500, 225 }, { 1700, 240 }, { 0, 180 } };

    for (auto& [width, navigation] : cases)
    {
        SCOPED_TRACE (width);
        EXPECT_EQ (MainComponent::navigationWidthFor (width), navigation);
    }
}
