#include "zarn_TestSupport.h"

#include <gtest/gtest.h>

#include <memory>

// The waits every GUI test relies on: what they run, and what they leave to a condition. The
// callbacks share what they write, so one that runs after a failed test writes nothing freed.

TEST (MessageWaits, PostedMessagesRunWithTheOnesTheyPostInTurn)
{
    auto ran = std::make_shared<juce::StringArray>();

    juce::MessageManager::callAsync ([ran] {
        ran->add ("first");
        juce::MessageManager::callAsync ([ran] {
            ran->add ("posted by the first");
            juce::MessageManager::callAsync ([ran] { ran->add ("posted by that one"); });
        });
    });
    juce::MessageManager::callAsync ([ran] { ran->add ("second"); });

    zarn::test::runPostedMessages();
    EXPECT_EQ (*ran, juce::StringArray ({ "first", "second", "posted by the first", "posted by that one" }));
}

TEST (MessageWaits, ATimerThatHasNotFiredIsLeftToACondition)
{
    auto fired = std::make_shared<bool> (false);
    juce::Timer::callAfterDelay (1000, [fired] { *fired = true; });

    zarn::test::runPostedMessages();
    EXPECT_FALSE (*fired) << "running the posted messages waits for no timer";

    EXPECT_TRUE (zarn::test::pumpMessagesUntil ([fired] { return *fired; }));
    EXPECT_FALSE (zarn::test::pumpMessagesUntil ([] { return false; }, 20)) << "a condition never met ends at its deadline";
}
