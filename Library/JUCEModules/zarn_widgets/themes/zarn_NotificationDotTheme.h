#pragma once

namespace zarn
{
/** True when the button is a menu toggle button or a navigation button (or derived) whose
    notification flag is set; no other button shows a notification dot. */
bool isNotificationDotShown (const juce::Button& button);

/** Where the notification dot of a button of the given size goes: 10 x 10 px near the left
    edge, vertically centred. */
juce::Rectangle<int> getNotificationDotBounds (int width, int height);

/** Adds a notification dot to the button backgrounds of theme T. */
template <typename T>
class NotificationDotTheme : public T
{
public:
    template <typename... Args>
    explicit NotificationDotTheme (Args&&... args) : T (std::forward<Args> (args)...)
    {
    }

    void setNotificationColour (juce::Colour colour) noexcept { notificationColour = colour; }
    juce::Colour getNotificationColour() const noexcept { return notificationColour; }

    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool over, bool down) override
    {
        T::drawButtonBackground (g, button, backgroundColour, over, down);

        if (! isNotificationDotShown (button))
            return;

        g.setColour (notificationColour);
        g.fillEllipse (getNotificationDotBounds (button.getWidth(), button.getHeight()).toFloat());
    }

private:
    juce::Colour notificationColour { Palette::accentPurple };
};
} // namespace zarn
