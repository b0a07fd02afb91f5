#pragma once

namespace zarn
{
/** A button of the dark navigation bar: caption from x = 25, a purple selection bar and an
    optional badge ("Beta") shown while it is on, and a notification dot while its flag is set.
    With the radio flag it joins radio group 2080 and toggles when clicked. */
class DarkNavigationButton : public juce::TextButton
{
public:
    /** The dark theme with the navigation fonts: SemiBold 12 for the badge, 20 otherwise. */
    class Theme : public DarkTheme
    {
    public:
        explicit Theme (DarkNavigationButton& owner) : button (&owner) {}

        juce::Font getLabelFont (juce::Label&) override;

    private:
        DarkNavigationButton* button;
    };

    static constexpr int radioGroupId = 2080;

    DarkNavigationButton (const juce::String& captionText, bool isRadio, const juce::String& badgeText);
    ~DarkNavigationButton() override;

    /** Shows or hides the notification dot. */
    void setNotificationShown (bool shouldBeShown);
    bool isNotificationShown() const noexcept { return notificationShown; }

    /** The colour of the notification dot. */
    virtual void setNotificationColour (juce::Colour colour);

    Label& getCaption() noexcept { return caption; }
    Label* getBadge() noexcept { return badge.get(); }
    ButtonSelectionOverlay& getSelectionBar() noexcept { return selectionBar; }

    void resized() override;
    void buttonStateChanged() override;

private:
    ButtonSelectionOverlay selectionBar;
    Label caption;
    std::unique_ptr<Label> badge;
    bool notificationShown = false;
    NotificationDotTheme<Theme> theme { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DarkNavigationButton)
};
} // namespace zarn
