/*
 * Checks that a message bubble is deleted once its time is up, or together with the component it
 * was shown in if that goes first.
 */
#include "zarn_TestSupport.h"

#include "Frame/zarn_ScreenBases.h"
#include "Widgets/zarn_PluginFonts.h"

#include <gtest/gtest.h>

TEST (ScreenBubble, GoesWithItsTimeOrWithTheComponentItIsShownOn)
{
    for (const bool closeFirst : { true, false })
    {
        SCOPED_TRACE (closeFirst ? "the window closed while it shows" : "its time up");
        auto parent = std::make_unique<juce::Component>();
        parent->setSize (300, 300);
        juce::Component target;
        parent->addAndMakeVisible (target);
        target.setBounds (10, 10, 50, 20);

        // A time of 60000 leaves closing as the only end within the test; a time of 1 lets the
        // bubble run out while the parent stays.
        ScreenParts::showBubble (*parent, "Not an email", zarn::Fonts::sairaCondensedRegular(), target, closeFirst ? 60000 : 1,
                                 juce::BubbleComponent::below);

        // Turns null when the component is deleted, so it can be compared afterwards.
        juce::Component::SafePointer<juce::Component> bubble;
        for (auto* child : parent->getChildren())
            if (dynamic_cast<juce::BubbleMessageComponent*> (child) != nullptr)
                bubble = child;

        ASSERT_NE (bubble, nullptr);

        if (closeFirst)
            parent.reset();
        else
            ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return bubble == nullptr; }));

        EXPECT_EQ (bubble, nullptr);
        delete bubble.getComponent(); // only where it was left behind
    }
}
