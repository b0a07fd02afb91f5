// The "Enter Orvane URL" popover: which addresses it lets through, its keys and its look.

#include <zarn_widgets/zarn_widgets.h>

#include "zarn_TestSupport.h"

#include <gtest/gtest.h>

using zarn::ParticipantURLPopover;

TEST (ParticipantURLPopover, OnlyWebAddressesOfTheServiceAreAccepted)
{
    // The scheme may be missing or in capitals, but the host must match in case. A space or an "@"
    // rules the text out. "orvane.company" shows that beginning with the service's name is not
    // enough: the host has to end there.
    const struct
    {
        const char* text;
        bool accepted;
    } cases[] = {
        { "https://orvane.com/professionals/abc", true },
        { "HTTP://orvane.com/p/abc", true },
        { "ftp:orvane.com", true },
        { "orvane.com/professionals/abc", true },
        { "www.orvane.com", true },
        { "https://example.com/professionals/abc", false },
        { "https://ORVANE.COM/professionals/abc", false },
        { "orvane.com/p/a b", false },
        { "me@orvane.com", false },
        { "orvane.company/profile", false },
        { "", false },
    };

    for (const auto& c : cases)
        EXPECT_EQ (ParticipantURLPopover::isServiceAddress (c.text, "orvane.com"), c.accepted) << c.text;

    // With an empty service name nothing is accepted, although any text contains the empty string.
    EXPECT_FALSE (ParticipantURLPopover::isServiceAddress ("https://orvane.com/x", {}));
}

TEST (ParticipantURLPopover, OkFollowsTheTextAndKeysClickTheButtons)
{
    ParticipantURLPopover popover ("orvane.com");
    int ok = 0, cancelled = 0;
    popover.getOkButton().onClick = [&] { ++ok; };
    popover.getCancelButton().onClick = [&] { ++cancelled; };

    auto& field = popover.getAddressField();
    EXPECT_FALSE (popover.getOkButton().isEnabled());

    field.setText ("https://example.com/p/1", true);
    // The change notice travels through the message queue, so the OK button is up to date only
    // after this.
    zarn::test::runPostedMessages();
    EXPECT_FALSE (popover.getOkButton().isEnabled());
    // The field takes the key even when it leads to no click, so Return is not passed on.
    EXPECT_TRUE (field.keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
    zarn::test::runPostedMessages();
    EXPECT_EQ (ok, 0) << "Return does nothing while OK is disabled";

    field.setText ("https://orvane.com/p/1", true);
    zarn::test::runPostedMessages();
    EXPECT_TRUE (popover.getOkButton().isEnabled());
    field.keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    zarn::test::runPostedMessages();
    EXPECT_EQ (ok, 1);

    // Escape clicks Cancel even while an acceptable address is in the field.
    field.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
    zarn::test::runPostedMessages();
    EXPECT_EQ (cancelled, 1);
}

TEST (ParticipantURLPopover, LayoutAndScreenshot)
{
    zarn::LightTheme theme;
    juce::LookAndFeel::setDefaultLookAndFeel (&theme);
    // The default look is a global pointer to a local object. The guard is declared after the
    // theme, so it resets the pointer before the theme is destroyed.
    const juce::ScopeGuard restoreTheme { [] { juce::LookAndFeel::setDefaultLookAndFeel (nullptr); } };

    juce::Component frame;
    frame.setSize (900, 700);
    ParticipantURLPopover popover ("orvane.com");
    frame.addAndMakeVisible (popover);
    popover.setBounds (frame.getLocalBounds());
    popover.centreBoxAt (frame.getLocalBounds().getCentre());

    const auto box = popover.getBoxBounds();
    EXPECT_EQ (box.getWidth(), 450);
    EXPECT_EQ (box.getHeight(), 250);

    // The content is 450 - 100 = 350 wide and 250 - 50 = 200 high.
    const auto content = box.reduced (50, 25);
    EXPECT_EQ (popover.getAddressField().getBounds().getCentre(), content.getCentre());
    EXPECT_EQ (popover.getAddressField().getWidth(), 300);
    // The buttons share the lowest 60 pixels of the content, inset to 320 by 40, with Cancel at
    // the left end and OK at the right.
    const auto buttons = content.withTrimmedTop (content.getHeight() - 60).reduced (15, 10);
    EXPECT_EQ (popover.getOkButton().getBounds(), buttons.withTrimmedLeft (buttons.getWidth() - 100));
    EXPECT_EQ (popover.getCancelButton().getBounds(), buttons.withWidth (120));

    popover.getAddressField().setText ("https://orvane.com/professionals/pro-77", true);
    zarn::test::runPostedMessages();

    const auto image = frame.createComponentSnapshot (frame.getLocalBounds());
    const auto file = juce::File::getSpecialLocation (juce::File::currentExecutableFile).getSiblingFile ("participant-url-popover.png");
    // FileOutputStream continues at the end of an existing file, so an old picture must go first.
    file.deleteFile();
    juce::FileOutputStream out (file);
    EXPECT_TRUE (juce::PNGImageFormat().writeImageToStream (image, out));
    // The popover covers the whole frame, so its line reaches the outermost corner pixel.
    EXPECT_EQ (image.getPixelAt (0, 0), juce::Colour (0xff3a3a3a)) << "the frame line";
}
