/*
 * Shows one of two pages in a viewport beside a fixed menu. Menu clicks go through showPage(),
 * which swaps the viewed page and then lays everything out, as does a change in a page's content
 * size. Both pages exist throughout, so switching keeps their state.
 */
#include "zarn_IndieDashboardComponent.h"

namespace
{
constexpr int menuTopGap = 25;
constexpr int menuButtonHeight = 50;
} // namespace

IndieDashboardComponent::MenuComponent::MenuComponent()
{
    for (auto* button : { &uploadButton, &entriesButton })
    {
        button->setRadioGroupId (radioGroup);
        addAndMakeVisible (*button);
    }
}

void IndieDashboardComponent::MenuComponent::paint (juce::Graphics& g)
{
    g.fillAll (zarn::Palette::buttonBlack);
}

void IndieDashboardComponent::MenuComponent::resized()
{
    auto area = getLocalBounds();
    area.removeFromTop (menuTopGap);
    uploadButton.setBounds (area.removeFromTop (menuButtonHeight));
    entriesButton.setBounds (area.removeFromTop (menuButtonHeight));
}

//==============================================================================
IndieDashboardComponent::IndieDashboardComponent (juce::ApplicationCommandManager& commandManager,
                                                  zarn::Prompts& prompts)
    : zarn::ViewportChild ("Indie Upload"),
      menu (std::make_unique<MenuComponent>()),
      viewport (std::make_unique<zarn::Viewport>()),
      uploadPage (std::make_unique<UploadContainer> (commandManager, prompts)),
      entriesPage (std::make_unique<EntriesContainer> (commandManager, prompts))
{
    addAndMakeVisible (*viewport);
    addAndMakeVisible (*menu);

    menu->getUploadButton().onClick = [this] { showPage (*uploadPage); };
    menu->getEntriesButton().onClick = [this] { showPage (*entriesPage); };

    // As a click on "Upload Credits" would, but at once rather than from the message loop.
    menu->getUploadButton().setToggleState (true, juce::dontSendNotification);
    showPage (*uploadPage);
}

IndieDashboardComponent::~IndieDashboardComponent()
{
    // The viewport does not own the page, so it is detached before the pages are destroyed.
    viewport->setViewedComponent (nullptr, false);
    entriesPage.reset();
    uploadPage.reset();
    viewport.reset();
    menu.reset();
}

void IndieDashboardComponent::showPage (juce::Component& page)
{
    if (viewport->getViewedComponent() != &page)
        viewport->setViewedComponent (&page, false);

    // A viewport does not size its viewed component, so a page just shown gets its size from this
    // call.
    resized();
}

void IndieDashboardComponent::resized()
{
    const auto width = getWidth();
    const auto height = getHeight();
    // Below 240 pixels the menu takes the whole width and the viewport gets none.
    const auto menuSize = juce::jmin (width, menuWidth);

    menu->setBounds (0, 0, menuSize, height);
    viewport->setBounds (menuSize, 0, width - menuSize, height);

    // Null when nothing is viewed yet, or when showPage() was given a component that is not a
    // ViewportChild.
    auto* page = dynamic_cast<zarn::ViewportChild*> (viewport->getViewedComponent());

    if (page == nullptr)
        return;

    const auto pageHeight = juce::jmax (height, page->getContentHeight());
    // With a width of 1000 the page gets 760, and with 600 it gets the minimum 500 in a 360-wide
    // viewport, which then scrolls sideways.
    auto pageWidth = juce::jmax (minimumPageWidth, width - menuSize);

    // A page taller than the viewport brings a vertical scroll bar; giving up its thickness keeps
    // the bar from covering the page or forcing a horizontal one.
    if (pageHeight > height)
        pageWidth -= viewport->getScrollBarThickness();

    page->setSize (pageWidth, pageHeight);
}
