#pragma once

#include "zarn_EntriesContainer.h"
#include "Uploads/zarn_UploadContainer.h"

/**
    The "Indie Upload" screen: a narrow menu at the left chooses between the upload wizard
    ("Upload Credits", shown first) and the published entries ("Published Credits"); the chosen
    page fills a scrolling viewport at the right. The dashboard owns both pages for its life.
*/
class IndieDashboardComponent : public zarn::ViewportChild, public zarn::ContentViewportContainer, public zarn::Screen
{
public:
    /** The menu: two toggle buttons in one radio group, so exactly one is on. */
    class MenuComponent : public juce::Component
    {
    public:
        MenuComponent();

        zarn::LightMenuToggleButton& getUploadButton() noexcept { return uploadButton; }
        zarn::LightMenuToggleButton& getEntriesButton() noexcept { return entriesButton; }

        void paint (juce::Graphics&) override;
        void resized() override;

        static constexpr int radioGroup = 0x102;

    private:
        zarn::LightMenuToggleButton uploadButton { "Upload Credits" };
        zarn::LightMenuToggleButton entriesButton { "Published Credits" };

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MenuComponent)
    };

    /** The pages' alerts and choosers go through the prompts. */
    IndieDashboardComponent (juce::ApplicationCommandManager& commandManager, zarn::Prompts& prompts);
    ~IndieDashboardComponent() override;

    /** Makes the page the viewport's viewed component (not owned) and lays it out. */
    void showPage (juce::Component& page);

    MenuComponent& getMenu() noexcept { return *menu; }
    zarn::Viewport& getViewport() noexcept { return *viewport; }
    UploadContainer& getUploadPage() noexcept { return *uploadPage; }
    EntriesContainer& getEntriesPage() noexcept { return *entriesPage; }

    void contentSizeChanged() override { resized(); }
    void resized() override;

    static constexpr int menuWidth = 240;
    static constexpr int minimumPageWidth = 500;

private:
    std::unique_ptr<MenuComponent> menu;
    std::unique_ptr<zarn::Viewport> viewport;
    std::unique_ptr<UploadContainer> uploadPage;
    std::unique_ptr<EntriesContainer> entriesPage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (IndieDashboardComponent)
};
