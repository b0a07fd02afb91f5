/*
 * Tests the look and behaviour of the button widgets: colours derived from a base colour, layout
 * of caption, bar and badge, toggling, and the notification dot. Clicks made with triggerClick
 * arrive as posted messages, so the tests run those before reading the state. Drawing is checked
 * by painting a component into an image and sampling one pixel.
 */
#include "zarn_WidgetTestSupport.h"

namespace zarn::test
{
TEST (Buttons, ColouredButtonColours)
{
    // The on colour has four times the saturation, capped at full. The first colour is already
    // fully saturated and the greys have none to multiply, so these three stay as they are.
    const std::vector<std::tuple<juce::uint32, juce::uint32>> onColours {
        { 0xff8500d1, 0xff8500d1 },
        { 0xff808080, 0xff808080 },
        { 0xffffffff, 0xffffffff },
    };

    for (const auto& [colour, on] : onColours)
    {
        SCOPED_TRACE (juce::String::toHexString ((int) colour));
        ColouredButton button ("Go", juce::Colour (colour), false, juce::Colour (0xff00ff00));
        EXPECT_EQ (button.findColour (juce::TextButton::buttonColourId), juce::Colour (colour));
        // Compared with a tolerance, because going through hue and saturation may round a channel.
        EXPECT_TRUE (coloursClose (button.findColour (juce::TextButton::buttonOnColourId), juce::Colour (on)));
        EXPECT_EQ (button.findColour (juce::TextButton::textColourOffId), juce::Colour (0xff00ff00));
        EXPECT_EQ (button.getOutlineColour(), juce::Colour (colour));
        EXPECT_FALSE (button.getClickingTogglesState());
    }

    // A weakly saturated colour gets four times the saturation when on.
    const juce::Colour muted (0xff806060);
    // The saturation of this colour is (0x80 - 0x60) / 0x80 = 0.25, so four times that just
    // reaches 1.
    ColouredButton mutedButton ("Go", muted, juce::Colours::white);
    EXPECT_NEAR (mutedButton.findColour (juce::TextButton::buttonOnColourId).getSaturation(),
                 juce::jmin (1.0f, muted.getSaturation() * 4.0f), 0.01f);

    // With the flag set, the dark text colour wins over the red that is passed, in both states.
    ColouredButton dark ("Go", juce::Colour (0xffeeeeee), true, juce::Colour (0xffff0000));
    EXPECT_EQ (dark.findColour (juce::TextButton::textColourOnId), juce::Colour (0xff333434));
    EXPECT_EQ (dark.findColour (juce::TextButton::textColourOffId), juce::Colour (0xff333434));

    SecondaryActionButton secondary ("Cancel");
    EXPECT_EQ (secondary.getOutlineColour(), juce::Colour (0xff8500d1));
    EXPECT_EQ (secondary.findColour (juce::TextButton::textColourOffId), juce::Colour (0xff8500d1));
}

TEST_F (LightThemeTest, SvgWithLabelIsOneControlWithOneCallback)
{
    SvgWithLabel control ("Remove profile", WidgetIcons::upChevronSvg, {}, {}, 30);
    // Narrower than the 30 pixels kept for the image: the image area shrinks to 20 and the caption
    // gets no width. At 200 wide the caption takes the remaining 170.
    control.setSize (20, 30);
    EXPECT_EQ (control.getButton().getBounds(), juce::Rectangle<int> (0, 0, 20, 30));
    EXPECT_EQ (control.getCaption().getWidth(), 0);

    control.setSize (200, 30);
    EXPECT_EQ (control.getCaption().getBounds(), juce::Rectangle<int> (30, 0, 170, 30));

    // Empty over and down texts reuse the normal image.
    EXPECT_NE (control.getButton().getOverImage(), nullptr);
    EXPECT_NE (control.getButton().getDownImage(), nullptr);

    int clicks = 0;
    control.onClick = [&clicks] { ++clicks; };
    const auto normalColour = control.getCaption().findColour (juce::Label::textColourId);

    // While disabled, the control ignores hovering as well as pressing, so neither the count nor
    // the colour may change.
    control.setEnabled (false);
    // Events that come from the caption are handed to the control itself, so image and label act
    // as one.
    control.mouseEnter (mouseEventFor (control.getCaption()));
    control.mouseDown (mouseEventFor (control.getCaption()));
    EXPECT_EQ (clicks, 0);
    EXPECT_EQ (control.getCaption().findColour (juce::Label::textColourId), normalColour);

    control.setEnabled (true);
    control.mouseEnter (mouseEventFor (control.getCaption()));
    // Hovering halves the opacity of the caption colour and keeps its hue.
    EXPECT_EQ (control.getCaption().findColour (juce::Label::textColourId), juce::Colour (0x80333434));
    control.mouseDown (mouseEventFor (control.getCaption()));
    EXPECT_EQ (clicks, 1);
    control.mouseExit (mouseEventFor (control.getCaption()));
    EXPECT_EQ (control.getCaption().findColour (juce::Label::textColourId), juce::Colour (0xff333434));
}

TEST_F (LightThemeTest, MenuToggleButtonLayoutAndSelectionBar)
{
    LightMenuToggleButton narrow ("Menu");
    // The caption starts at x 25, beyond the width of 20, so its width is held at 0 and does not
    // turn negative. One pixel is left free above and below: 30 - 2 = 28.
    narrow.setSize (20, 30);
    EXPECT_EQ (narrow.getCaption().getBounds(), juce::Rectangle<int> (25, 1, 0, 28));
    EXPECT_EQ (narrow.getSelectionBar().getBounds(), juce::Rectangle<int> (0, 1, 10, 28));
    EXPECT_EQ (narrow.getCaptionText(), "Menu");

    LightMenuToggleButton button ("Menu");
    button.setSize (200, 40);
    EXPECT_FALSE (button.getSelectionBar().isVisible());
    button.triggerClick();
    // triggerClick posts its click, so the state changes only once messages have run.
    runPostedMessages();
    EXPECT_TRUE (button.getToggleState());
    EXPECT_TRUE (button.getSelectionBar().isVisible());

    LightToggleButton toggle ("Item");
    toggle.setToggleState (true, juce::sendNotificationSync);
    // This button is on, yet its selection bar stays hidden, unlike that of the menu button.
    EXPECT_FALSE (toggle.getSelectionBar().isVisible());

    LightTextButton text ("Text");
    text.triggerClick();
    runPostedMessages();
    EXPECT_FALSE (text.getToggleState());
}

TEST_F (LightThemeTest, NotificationDotIsDrawnOnlyByTheDotThemes)
{
    // Samples a point inside the dot, at half the height of a 30 pixel button; the buttons below
    // must have that height.
    const auto dotCentre = [] (juce::Component& c) { return paintComponent (c).getPixelAt (17, 15); };

    LightMenuToggleButton menu ("Menu");
    menu.setSize (200, 30);
    // Taken before the dot is shown, to prove that hiding it brings back the same pixel.
    const auto before = dotCentre (menu);
    menu.setNotificationShown (true);
    EXPECT_EQ (dotCentre (menu), juce::Colour (0xff8500d1));
    menu.setNotificationColour (juce::Colour (0xffff0000));
    EXPECT_EQ (dotCentre (menu), juce::Colour (0xffff0000));
    menu.setNotificationShown (false);
    EXPECT_EQ (dotCentre (menu), before);

    LightToggleButton toggle ("Item");
    toggle.setSize (200, 30);
    toggle.setNotificationShown (true);
    // The flag can be set on this button too, but its theme paints no dot.
    EXPECT_NE (dotCentre (toggle), juce::Colour (0xff8500d1));

    LightTextButton text ("Text");
    text.setSize (200, 30);
    text.setNotificationShown (true);
    EXPECT_EQ (dotCentre (text), juce::Colour (0xff8500d1));

    DarkNavigationButton navigation ("Help", true, {});
    navigation.setSize (200, 30);
    navigation.setNotificationShown (true);
    EXPECT_EQ (dotCentre (navigation), juce::Colour (0xff8500d1));
}

TEST_F (LightThemeTest, NavigationButtonsFormOneChoiceAndShowTheBadgeWhenSelected)
{
    // JUCE applies a radio group among siblings, so both buttons need the same parent.
    juce::Component bar;
    DarkNavigationButton exports ("Exports", true, "Beta");
    DarkNavigationButton settings ("Settings", true, {});
    bar.addAndMakeVisible (exports);
    bar.addAndMakeVisible (settings);
    exports.setSize (240, 50);
    settings.setSize (240, 50);

    ASSERT_NE (exports.getBadge(), nullptr);
    // An empty badge text creates no badge at all, so its pointer must be checked before use.
    EXPECT_EQ (settings.getBadge(), nullptr);
    EXPECT_EQ (exports.getRadioGroupId(), 2080);
    EXPECT_FALSE (exports.getBadge()->isVisible());

    exports.triggerClick();
    runPostedMessages();
    EXPECT_TRUE (exports.getToggleState());
    EXPECT_TRUE (exports.getBadge()->isVisible());
    EXPECT_TRUE (exports.getSelectionBar().isVisible());

    const auto captionWidth = getLabelTextWidth (exports.getCaption());
    // The badge starts 15 pixels after the caption text, which begins at 25, and runs to the right
    // edge. With a caption 80 wide it starts at 120 and is 215 - 80 - 15 = 120 wide, ending at
    // 240.
    EXPECT_EQ (exports.getBadge()->getBounds(),
               juce::Rectangle<int> (25 + captionWidth + 15, 6, 215 - captionWidth - 15, 43));
    EXPECT_FLOAT_EQ (exports.getLookAndFeel().getLabelFont (*exports.getBadge()).getHeight(), 12.0f);
    EXPECT_FLOAT_EQ (exports.getLookAndFeel().getLabelFont (exports.getCaption()).getHeight(), 20.0f);

    // A second click on the selected button must not switch it off, or the bar would be left
    // without a choice.
    exports.triggerClick();
    runPostedMessages();
    EXPECT_TRUE (exports.getToggleState());

    // Choosing one button switches the other off, and its badge goes with the selection.
    settings.triggerClick();
    runPostedMessages();
    EXPECT_TRUE (settings.getToggleState());
    EXPECT_FALSE (exports.getToggleState());
    EXPECT_FALSE (exports.getBadge()->isVisible());

    // Without the second argument set, a click leaves the button off.
    DarkNavigationButton plain ("Plain", false, {});
    plain.triggerClick();
    runPostedMessages();
    EXPECT_FALSE (plain.getToggleState());
}

TEST_F (LightThemeTest, GreyTextButtonCaption)
{
    LightGreyTextButton button;
    button.setSize (150, 30);
    // The caption covers the whole button, so its justification alone places the text.
    EXPECT_EQ (button.getCaption().getBounds(), button.getLocalBounds());
    EXPECT_EQ (button.getCaption().findColour (juce::Label::textColourId), juce::Colour (0xff777777));
    button.setDarkText();
    EXPECT_EQ (button.getCaption().findColour (juce::Label::textColourId), juce::Colour (0xff333434));
    button.setJustification (juce::Justification::centred);
    EXPECT_EQ (button.getCaption().getJustificationType(), juce::Justification::centred);
    EXPECT_TRUE (button.getClickingTogglesState());
}
} // namespace zarn::test
