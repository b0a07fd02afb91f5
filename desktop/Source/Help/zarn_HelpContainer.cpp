/*
 * Shows the help page in an embedded browser, or its address and a button where that browser can't
 * be used. The choice is made once: at construction if it is already known, else in
 * showPageWhenShowing, which both visibility and hierarchy changes call. It ends either in a
 * browser that is created once or in showFallback.
 */
#include "zarn_HelpContainer.h"

#include "Navigation/zarn_InternetBrowser.h"

namespace
{
std::atomic<bool> embeddedBrowserAllowed { true };

std::function<bool()>& engineCheck()
{
    static std::function<bool()> check = [] { return HelpContainer::isEmbeddedBrowserAvailable(); };
    return check;
}
} // namespace

HelpContainer::HelpContainer() : zarn::ViewportChild ("Help")
{
    setOpaque (true);

    // Looking for the engine loads its libraries: that waits until the screen is first shown.
    decideWhenShown = embeddedBrowserAllowed;

    if (! decideWhenShown)
        showFallback();
}

HelpContainer::HelpContainer (bool useEmbeddedBrowser) : zarn::ViewportChild ("Help")
{
    setOpaque (true);
    // decideWhenShown stays false here, so neither the global switch nor the engine check is
    // consulted.
    useBrowser = useEmbeddedBrowser;

    if (! useBrowser)
        showFallback();
}

void HelpContainer::setEngineCheck (std::function<bool()> check)
{
    engineCheck() = check ? std::move (check) : [] { return isEmbeddedBrowserAvailable(); };
}

void HelpContainer::showFallback()
{
    const auto address = getHelpPageAddress();

    fallbackMessage = std::make_unique<zarn::Label> ("The help pages can't be shown in this window. They are at:", false);
    fallbackAddress = std::make_unique<zarn::Label> (address.toString (true), false);
    fallbackButton = std::make_unique<zarn::PrimaryActionButton> ("OPEN IN BROWSER");
    fallbackButton->onClick = [this, address] {
        openAddressOrExplain (address, "Visit " + getServiceWebDomain() + "/help in your Internet browser", this);
    };

    for (juce::Component* c : { (juce::Component*) fallbackMessage.get(), (juce::Component*) fallbackAddress.get(),
                                (juce::Component*) fallbackButton.get() })
    {
        c->setColour (juce::Label::textColourId,
                      c == fallbackAddress.get() ? zarn::Palette::accentPurple : zarn::Palette::darkText);
        addAndMakeVisible (c);
    }
}

HelpContainer::~HelpContainer() = default;

juce::URL HelpContainer::getHelpPageAddress()
{
    return getServicePage ("help");
}

void HelpContainer::setEmbeddedBrowserAllowed (bool allowed)
{
    embeddedBrowserAllowed = allowed;
}

void HelpContainer::visibilityChanged()
{
    showPageWhenShowing();
}

void HelpContainer::parentHierarchyChanged()
{
    zarn::ViewportChild::parentHierarchyChanged();
    // Being put into a window can make this screen show without its own visibility changing, so
    // this hook is needed beside visibilityChanged.
    showPageWhenShowing();
}

void HelpContainer::showPageWhenShowing()
{
    if (! isShowing())
        return;

    if (decideWhenShown)
    {
        // Cleared first, so the check runs once however often the screen is shown again.
        decideWhenShown = false;
        useBrowser = engineCheck()();

        if (! useBrowser)
        {
            showFallback();
            // The fallback's parts did not exist at any earlier layout, so they are placed now.
            resized();
            return;
        }
    }

    if (! useBrowser || browser != nullptr)
        return;

    browser = std::make_unique<Browser>();
    addAndMakeVisible (*browser);
    browser->setBounds (getLocalBounds());
    browser->goToURL (getHelpPageAddress().toString (true));
}

bool HelpContainer::isEmbeddedBrowserAvailable()
{
    // The same libraries, by the same names, that the framework's browser loads when it starts.
    juce::DynamicLibrary gtk, webkit;
    // The second library is tried only if the first opens; both are released again on return,
    // since the objects are local.
    return gtk.open ("libgtk-3.so") && webkit.open ("libwebkit2gtk-4.0.so");
}

void HelpContainer::paint (juce::Graphics& g)
{
    g.fillAll (zarn::Palette::lightGrey);
}

void HelpContainer::resized()
{
    if (browser != nullptr)
        browser->setBounds (getLocalBounds());

    // showFallback makes the button after both labels, so its presence means they exist too.
    if (fallbackButton == nullptr)
        return;

    auto area = getLocalBounds().reduced (50);
    // On 800 x 600 the rows start at x 50: message at y 50, address at 80, button at 130, 220 x
    // 40.
    fallbackMessage->setBounds (area.removeFromTop (30));
    fallbackAddress->setBounds (area.removeFromTop (30));
    area.removeFromTop (20);
    fallbackButton->setBounds (area.removeFromTop (40).removeFromLeft (220));
}
