#pragma once

namespace zarn
{
/** The base address of the service's web site, ending in "/". It starts as the build's
    ZARN_WEBSITE_BASE_URL when that is defined; a program that knows better sets it. */
juce::String getWebsiteBaseUrl();

/** Replaces the web site's base address; a "/" is added when it does not end in one. */
void setWebsiteBaseUrl (const juce::String& baseAddress);

/** The executable file of that name in the first folder of PATH that holds one, or no file. */
juce::File findProgramOnPath (const juce::String& programName);

/** Opens an http or https address in the user's browser through xdg-open, started with an
    argument list (no shell). Returns false for any other address or when xdg-open can't be
    started. */
bool openWebAddress (const juce::URL& address);

/** Shows an existing folder in the user's file browser through xdg-open, started with an
    argument list (no shell). Returns false when the folder does not exist or xdg-open can't be
    started. */
bool openFolder (const juce::File& folder);
} // namespace zarn
