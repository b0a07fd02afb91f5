#pragma once

namespace zarn
{

/**
    The signed-in user's id and token as a request carries them. The caller reads them from
    wherever its session is kept (the desktop's configuration file, the plug-in's session file)
    and hands them to the request.
*/
struct ServiceCredentials
{
    juce::String userId;
    juce::String token;

    /** "Vellomar-User-Id: <id>" and "Vellomar-User-Token: <token>". */
    juce::StringArray headerLines() const
    {
        return { "Vellomar-User-Id: " + userId, "Vellomar-User-Token: " + token };
    }

    /** The header lines joined by LF, as HttpExchange::headerText takes them. */
    juce::String headerText() const { return headerLines().joinIntoString ("\n"); }
};

} // namespace zarn
