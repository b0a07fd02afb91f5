#pragma once

namespace zarn
{
/** The base address of the service's web site, ending in "/". It starts as the build's
    ZARN_WEBSITE_BASE_URL when that is defined; a program that knows better sets it. */
juce::String getWebsiteBaseUrl();

/** Replaces the web site's base address; a "/" is added when it does not end in one. */
void setWebsiteBaseUrl (const juce::String& baseAddress);

/** Opens an http or https address in the user's browser through xdg-open, started with an
    argument list (no shell). Returns false for any other address or when xdg-open can't be
    started. */
bool openWebAddress (const juce::URL& address);
} // namespace zarn
