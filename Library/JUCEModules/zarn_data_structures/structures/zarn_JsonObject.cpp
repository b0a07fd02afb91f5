/*
 * Wraps one juce::var and gives by-name access with fixed answers for missing members. Text enters
 * through JsonText::parseValue() and leaves through juce::JSON. Most methods go through
 * getDynamicObject(), whose null result selects the fallback. Objects and arrays in a var are
 * reference-counted, so a var or pointer handed out refers to the same data, not to a snapshot.
 */
namespace zarn
{
JsonObject::JsonObject()
    : json (new juce::DynamicObject())
{
}

JsonObject::JsonObject (std::initializer_list<std::pair<juce::String, juce::var>> pairs)
    : JsonObject()
{
    for (const auto& [key, value] : pairs)
        setProperty (key, value);
}

// A text that fails to parse and the text null both leave void here, so the two can't be told
// apart afterwards.
JsonObject::JsonObject (const juce::String& jsonText)
    : json (JsonText::parseValue (jsonText))
{
}

JsonObject::JsonObject (JsonObject&& other) noexcept
    : json (std::move (other.json))
{
    other.json = juce::var();
}

JsonObject::~JsonObject() = default;

juce::var JsonObject::getProperty (const juce::String& key) const
{
    // Only a missing member turns into an empty string; a member that is present but holds null
    // comes back as void.
    if (auto* object = getDynamicObject())
        if (object->hasProperty (key))
            return object->getProperty (key);

    return juce::String();
}

juce::String JsonObject::getStringProperty (const juce::String& key) const
{
    return getProperty (key).toString();
}

juce::String JsonObject::getString (const juce::String& key) const
{
    return getStringProperty (key);
}

juce::Array<juce::var>* JsonObject::getArray (const juce::String& key) const
{
    if (key.isEmpty())
        return json.getArray();

    if (auto* object = getDynamicObject())
        if (object->hasProperty (key))
            return object->getProperty (key).getArray();

    return nullptr;
}

void JsonObject::setProperty (const juce::String& key, const juce::var& value)
{
    if (getDynamicObject() == nullptr)
        json = juce::var (new juce::DynamicObject());

    getDynamicObject()->setProperty (key, value);
}

void JsonObject::append (const juce::var& value)
{
    if (auto* array = json.getArray())
    {
        array->add (value);
        return;
    }

    // A default-constructed JsonObject holds an object, so its first append() lands here:
    // appending 1 and then 2 gives [1] and then [1, 2].
    json = juce::Array<juce::var> { value };
}

juce::DynamicObject* JsonObject::getDynamicObject() const
{
    return json.getDynamicObject();
}

juce::String JsonObject::toString() const
{
    return juce::JSON::toString (json);
}
} // namespace zarn
