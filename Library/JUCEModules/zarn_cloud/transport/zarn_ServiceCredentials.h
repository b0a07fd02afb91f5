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

    /** "Vellomar-User-Id: <id>" and "Vellomar-User-Token: <token>", as identityLines makes them. */
    juce::StringArray headerLines() const;

    /** The header lines joined by LF, as HttpExchange::headerText takes them. */
    juce::String headerText() const { return headerLines().joinIntoString ("\n"); }

    /** One "name: value" line per field: the one way a user's identity becomes header lines,
        for both programs. A stored session is outside input, so when any value is no plain
        header text (a control character, a line break, a space, longer than maxValueBytes in
        UTF-8) every value is left empty, as for a signed-out user, and the service refuses
        the request instead of reading lines of the value's making. */
    static juce::StringArray identityLines (std::initializer_list<std::pair<juce::String, juce::String>> fields);

    /** True for a value identityLines sends as it is. */
    static bool isUsableValue (const juce::String& value);

    static constexpr int maxValueBytes = 4096;
};

} // namespace zarn
