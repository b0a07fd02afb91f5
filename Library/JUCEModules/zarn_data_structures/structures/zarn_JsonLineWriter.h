#pragma once

namespace zarn
{
/** Appends JSON to a text, byte for byte as juce::JSON::toString (value, true) writes the same
    value on one line: members as "name": value, items and members separated by ", ", every
    character outside printable ASCII as a lower-case \u escape (UTF-16 pairs above the BMP).
    Strings, flags and null only, in objects and arrays; a value after member() belongs to it.
*/
class JsonLineWriter
{
public:
    explicit JsonLineWriter (std::string& target);

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();

    /** The name of the next member of the open object. */
    void member (const char* name);
    void member (const juce::String& name);

    void string (const juce::String& value);
    void flag (bool value);
    void null();

    /** Appends the text as the inside of a JSON string (without the quotes). */
    static void appendEscaped (std::string& out, const juce::String& text);

private:
    void beforeValue();

    std::string& out;
    std::vector<bool> hasItems;
    bool afterName = false;
};
} // namespace zarn
