#pragma once

#include <zarn_widgets/zarn_widgets.h>

#include <array>

/**
    The dark column at the window's left: the logo and one radio button per screen. A click
    invokes the screen's show command at once; the command's target then switches the screen
    and turns the right button on (or keeps the previous one on when the screen may not change).
*/
class NavigationBar : public juce::Component
{
public:
    static constexpr int numButtons = 7;

    /** A button's caption, badge text and show command, in the column's order. */
    struct Entry
    {
        const char* caption;
        const char* badge;
        int commandId;
    };

    static const std::array<Entry, numButtons> entries;

    explicit NavigationBar (juce::ApplicationCommandManager& commandManager);
    ~NavigationBar() override;

    zarn::DarkNavigationButton& getButton (int index) { return *buttons[(size_t) index]; }

    /** The button whose click invokes the command; nullptr for any other command. */
    zarn::DarkNavigationButton* getButtonForCommand (int commandId);

    /** The show command of the button; 0 for a component that is not one of them. */
    int getCommandForButton (const juce::Button& button) const;

    /** Turns the command's button on (and the others off) without notification. A click whose
        command leaves no button on turns this one on again. */
    void setSelectedCommand (int commandId);

    /** The button that is on, or nullptr. */
    zarn::DarkNavigationButton* getSelectedButton();

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void buttonClicked (size_t index);

    std::array<std::unique_ptr<zarn::DarkNavigationButton>, numButtons> buttons;
    juce::ApplicationCommandManager& commandManager;
    int selectedCommand = 0;
    juce::Image logo;
    zarn::Label bottomLabel;
    juce::ImageButton shadow;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NavigationBar)
};
