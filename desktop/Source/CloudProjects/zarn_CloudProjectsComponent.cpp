/*
 * Switches one viewport between three views that live as members, and keeps the dot on the
 * received button in step with the notifier. The menu buttons all end in show(), which swaps the
 * content and lays it out again, as contentSizeChanged() also does. News from the notifier raises
 * the dot; opening the received list while it shows clears it, marks the projects as seen and
 * tells the outer callback.
 */
#include "zarn_CloudProjectsComponent.h"

namespace
{
constexpr int menuWidth = 240;
constexpr int menuTop = 25;
constexpr int menuButtonHeight = 50;
constexpr int minimumContentWidth = 500;
} // namespace

//==============================================================================
CloudProjectsComponent::MenuComponent::MenuComponent()
{
    for (auto* button : { &sendButton, &sentButton, &receivedButton })
    {
        button->setRadioGroupId (menuRadioGroup);
        addAndMakeVisible (*button);
    }
}

CloudProjectsComponent::MenuComponent::~MenuComponent() = default;

void CloudProjectsComponent::MenuComponent::paint (juce::Graphics& g)
{
    g.fillAll (zarn::Palette::buttonBlack);
}

void CloudProjectsComponent::MenuComponent::resized()
{
    auto y = menuTop;

    for (auto* button : { &sendButton, &sentButton, &receivedButton })
    {
        button->setBounds (0, y, getWidth(), menuButtonHeight);
        y += menuButtonHeight;
    }
}

//==============================================================================
CloudProjectsComponent::CloudProjectsComponent (zarn::Prompts& prompts)
    : CloudProjectsComponent (prompts, ReceivedProjectNotifier::getDefaultFile())
{
}

CloudProjectsComponent::CloudProjectsComponent (zarn::Prompts& prompts, const juce::File& seenIdsFile)
    : zarn::ViewportChild ("Cloud Projects"),
      sendView (prompts),
      sentList (0, prompts),
      receivedList (1, prompts),
      notifier (seenIdsFile)
{
    addAndMakeVisible (menu);
    addAndMakeVisible (viewport);

    menu.sendButton.onClick = [this] { show (sendView); };
    menu.sentButton.onClick = [this] { show (sentList); };
    menu.receivedButton.onClick = [this] { showReceived(); };

    // The callback is looked up when a file is opened, so the owner may set it after construction.
    for (auto* list : { &sentList, &receivedList })
        list->onOpenRinFile = [this] (const juce::File& file) {
            if (onOpenRinFile != nullptr)
                onOpenRinFile (file);
        };

    notifier.onNewReceivedProjects = [this] { receivedProjectsFound(); };

    // The click arrives through the message loop, not within this call. Until then the viewport is
    // empty, which resized() must accept.
    menu.sendButton.triggerClick();
}

CloudProjectsComponent::~CloudProjectsComponent()
{
    notifier.onNewReceivedProjects = nullptr;
    // Members are destroyed in reverse order, so the views go before the viewport. Detach the
    // content while it still exists.
    viewport.setViewedComponent (nullptr, false);
}

void CloudProjectsComponent::show (juce::Component& view)
{
    // False leaves ownership here: the viewport must not delete a view that is a member.
    viewport.setViewedComponent (&view, false);
    resized();
}

void CloudProjectsComponent::showReceived()
{
    // The dot itself records that there is news; without it nothing is marked and no callback
    // runs.
    if (menu.receivedButton.isNotificationShown())
    {
        menu.receivedButton.setNotificationShown (false);
        menu.receivedButton.repaint();
        notifier.markSeen();

        if (onReceivedProjectsSeen != nullptr)
            onReceivedProjectsSeen();
    }

    show (receivedList);
}

void CloudProjectsComponent::receivedProjectsFound()
{
    menu.receivedButton.setNotificationShown (true);
    menu.receivedButton.repaint();

    if (onNewReceivedProjects != nullptr)
        onNewReceivedProjects();
}

void CloudProjectsComponent::resized()
{
    auto area = getLocalBounds();
    // A component narrower than 240 pixels gives the menu all its width and the viewport none.
    menu.setBounds (area.removeFromLeft (juce::jmin (area.getWidth(), menuWidth)));
    viewport.setBounds (area);

    auto* content = viewport.getViewedComponent();

    if (content == nullptr)
        return;

    auto contentHeight = content->getHeight();

    // A page is asked for the height it needs, because its present height may be one stretched to
    // the viewport by an earlier layout.
    if (auto* page = dynamic_cast<zarn::ViewportChild*> (content))
        contentHeight = page->getContentHeight();

    // A component 900 wide leaves a viewport of 660, which the page fills. At 600 the viewport has
    // 360 and the page stays wider than it, at 500.
    auto width = juce::jmax (minimumContentWidth, viewport.getWidth());

    // Content taller than the viewport brings the vertical bar, so its thickness is taken off the
    // width.
    if (contentHeight > viewport.getHeight())
        width -= viewport.getScrollBarThickness();

    // At least the viewport's height, so that a short page still covers it.
    content->setSize (width, juce::jmax (contentHeight, viewport.getHeight()));
}

void CloudProjectsComponent::contentSizeChanged()
{
    resized();
}
