#pragma once

namespace zarn
{
/**
    A JSON value, normally an object, with by-name access whose answers for missing members are
    fixed: an empty string or a null pointer, never a void value.

    Request builders make one from (name, value) pairs; response handlers parse a text into one
    and read single members.
*/
class JsonObject
{
public:
    /** Holds a new empty object. */
    JsonObject();

    /** Holds a new object with the pairs set in list order; a name given twice keeps the later
        value at the place of the first. */
    JsonObject (std::initializer_list<std::pair<juce::String, juce::var>> pairs);

    /** Holds what the text parses to: an object, an array, a single value, or void when the text
        is not valid JSON or nests deeper than JsonText::maxNestingDepth. */
    explicit JsonObject (const juce::String& jsonText);

    /** Takes the other's value over; the other holds void afterwards. */
    JsonObject (JsonObject&& other) noexcept;

    virtual ~JsonObject();

    /** A copy of the member's value, or an empty string when the member is missing or no object
        is held. */
    juce::var getProperty (const juce::String& key) const;

    /** The member's value as text, or an empty string when it is missing or no object is held. */
    juce::String getStringProperty (const juce::String& key) const;

    /** Same as getStringProperty. */
    juce::String getString (const juce::String& key) const;

    /** The array the member holds (shared with the member), or nullptr when the member is missing,
        is no array or no object is held. With an empty key: the array held by this object itself,
        or nullptr. */
    juce::Array<juce::var>* getArray (const juce::String& key) const;

    /** Sets the member, appending it when new. When no object is held, the held value becomes a
        new empty object first. */
    void setProperty (const juce::String& key, const juce::var& value);

    /** Appends the value when an array is held; otherwise the held value is replaced by an array
        holding only this value. */
    void append (const juce::var& value);

    /** The held object, or nullptr when the held value is no object. */
    juce::DynamicObject* getDynamicObject() const;

    /** The held value as JSON text over several lines. */
    juce::String toString() const;

private:
    juce::var json;

    JUCE_DECLARE_NON_COPYABLE (JsonObject)
};
} // namespace zarn
