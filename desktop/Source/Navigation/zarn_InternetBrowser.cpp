/*
 * Builds addresses on the service's web site and opens them in the browser, showing an alert when
 * that fails. The site's base address is read from the current endpoints at each call.
 */
#include "zarn_InternetBrowser.h"

#include <zarn_cloud/zarn_cloud.h>

juce::String getServiceWebDomain()
{
    const auto base = zarn::ApiEndpoints::current().siteBaseUrl;
    return base.fromFirstOccurrenceOf ("://", false, false).upToFirstOccurrenceOf ("/", false, false);
}

juce::URL getServicePage (const juce::String& pagePath)
{
    // Plain joining, so the page path must not begin with a slash.
    return juce::URL (zarn::ApiEndpoints::current().siteBaseUrl + pagePath);
}

void openInternetBrowser (const juce::String& message, zarn::AlertWindow::OverlayTarget* overlayTarget,
                          juce::Component* parentWindow)
{
    zarn::AlertWindow::showWithOverlay (zarn::AlertWindow ("Could not open Internet browser", message, "OK"),
                                        overlayTarget, parentWindow, std::function<void()> {});
}

void openInternetBrowser (const juce::String& message, juce::Component* component)
{
    // Finds both windows from the component, then calls the overload above.
    openInternetBrowser (message, zarn::AlertWindow::findOverlayTarget (component),
                         zarn::AlertWindow::findTopLevel (component));
}

bool openAddressOrExplain (const juce::URL& address, const juce::String& messageWhenFailed, juce::Component* component)
{
    if (zarn::openWebAddress (address))
        return true;

    openInternetBrowser (messageWhenFailed, component);
    return false;
}
