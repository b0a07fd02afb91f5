#pragma once

namespace zarn
{
/** A menu-style toggle button: a white caption on the light theme's dark fill, a purple bar at
    the left while it is on, and a notification dot while its flag is set. Clicking toggles it. */
class LightMenuToggleButton : public juce::TextButton
{
public:
    explicit LightMenuToggleButton (const juce::String& captionText);
    ~LightMenuToggleButton() override;

    /** Shows or hides the notification dot. */
    void setNotificationShown (bool shouldBeShown);
    bool isNotificationShown() const noexcept { return notificationShown; }

    /** The colour of the notification dot. */
    virtual void setNotificationColour (juce::Colour colour);
    void setNotificationDotColour (juce::Colour colour) { setNotificationColour (colour); }

    juce::String getCaptionText() const { return caption.getText(); }
    Label& getCaption() noexcept { return caption; }
    ButtonSelectionOverlay& getSelectionBar() noexcept { return selectionBar; }

    void resized() override;
    void buttonStateChanged() override;

private:
    ButtonSelectionOverlay selectionBar;
    Label caption;
    bool notificationShown = false;
    NotificationDotTheme<LightTheme> theme;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LightMenuToggleButton)
};

/** A light toggle button for lists: filled with the accent at a quarter alpha while on, without
    the selection bar or a notification dot. */
class LightToggleButton : public LightMenuToggleButton
{
public:
    explicit LightToggleButton (const juce::String& captionText);
    ~LightToggleButton() override;

    void buttonStateChanged() override {}

private:
    LightThemeNoOverlay toggleTheme;
};

/** A text-only menu entry with a notification dot; clicking does not toggle it, the owner sets
    its toggle state. */
class LightTextButton : public LightToggleButton
{
public:
    class Theme : public LightThemeNoOverlay
    {
    public:
        juce::Font getLabelFont (juce::Label&) override;
    };

    explicit LightTextButton (const juce::String& captionText);
    ~LightTextButton() override;

    void setNotificationColour (juce::Colour colour) override;

private:
    NotificationDotTheme<Theme> textTheme;
};

/** The caption of the light buttons: white on transparent, left-justified and vertically
    centred, own font Montserrat Bold 14, letting clicks through to the button. */
void setUpWhiteCaption (Label& caption);

/** Layout shared by the menu and navigation buttons: the bounds less 1 px at top and bottom,
    the selection bar at the left, the caption from x = 25. */
void layoutMenuButton (juce::Component& button, juce::Component& selectionBar, juce::Component& caption);
} // namespace zarn
