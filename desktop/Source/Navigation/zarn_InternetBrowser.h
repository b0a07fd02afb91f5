#pragma once

#include <zarn_widgets/zarn_widgets.h>

/** The service's web domain: the site base address without its scheme and path. */
juce::String getServiceWebDomain();

/** The service's web site base address (ending in "/") followed by the page path. */
juce::URL getServicePage (const juce::String& pagePath);

/** Shows "Could not open Internet browser" with the message and one "OK" button, dimming the
    overlay target (when there is one) while it is open. */
void openInternetBrowser (const juce::String& message, zarn::AlertWindow::OverlayTarget* overlayTarget,
                          juce::Component* parentWindow);

/** The same over the overlay target and top-level window found from the component. */
void openInternetBrowser (const juce::String& message, juce::Component* component);

/** Opens the address through zarn::openWebAddress (http and https only); when the browser
    can't be opened, shows openInternetBrowser's alert with the message over the component.
    Returns whether the browser was started. */
bool openAddressOrExplain (const juce::URL& address, const juce::String& messageWhenFailed, juce::Component* component);
