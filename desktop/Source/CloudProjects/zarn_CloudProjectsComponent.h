#pragma once

#include "zarn_CloudProjectsDashboard.h"
#include "zarn_ReceivedProjectNotifier.h"
#include "zarn_SendProjectsComponent.h"

/**
    The "Cloud Projects" screen: a menu column ("Send", "Previously Sent", "Received") beside a
    viewport that shows the send view or one of the two project lists. It owns the notifier of
    newly received projects, whose news put a dot on "Received" until the user opens that list.
*/
class CloudProjectsComponent final : public zarn::ViewportChild, public zarn::ContentViewportContainer, public zarn::Screen
{
public:
    /** The menu column and its three buttons, of which exactly one is on. */
    class MenuComponent final : public juce::Component
    {
    public:
        MenuComponent();
        ~MenuComponent() override;

        zarn::LightMenuToggleButton sendButton { "Send" };
        zarn::LightMenuToggleButton sentButton { "Previously Sent" };
        zarn::LightMenuToggleButton receivedButton { "Received" };

        void paint (juce::Graphics& g) override;
        void resized() override;

    private:
        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MenuComponent)
    };

    static constexpr int menuRadioGroup = 258;

    /** Files, questions and notices go through the prompts. */
    explicit CloudProjectsComponent (zarn::Prompts& prompts);

    /** As above, with the notifier keeping its seen ids in the given file (tests). */
    CloudProjectsComponent (zarn::Prompts& prompts, const juce::File& seenIdsFile);

    ~CloudProjectsComponent() override;

    /** Opens a RIN file in the editor. */
    std::function<void (const juce::File&)> onOpenRinFile;

    /** A received project is new to the user: raise the navigation button's dot. */
    std::function<void()> onNewReceivedProjects;

    /** The user has opened the received projects: clear the navigation button's dot. */
    std::function<void()> onReceivedProjectsSeen;

    MenuComponent& getMenu() noexcept { return menu; }
    zarn::Viewport& getViewport() noexcept { return viewport; }
    SendProjectsComponent& getSendView() noexcept { return sendView; }
    CloudProjectsDashboard& getSentList() noexcept { return sentList; }
    CloudProjectsDashboard& getReceivedList() noexcept { return receivedList; }
    ReceivedProjectNotifier& getNotifier() noexcept { return notifier; }

    void resized() override;
    void contentSizeChanged() override;

private:
    void show (juce::Component& view);
    void showReceived();
    void receivedProjectsFound();

    MenuComponent menu;
    zarn::Viewport viewport;
    SendProjectsComponent sendView;
    CloudProjectsDashboard sentList;
    CloudProjectsDashboard receivedList;
    ReceivedProjectNotifier notifier;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CloudProjectsComponent)
};
