/*
 * Keeps JSON objects in a juce::var and reads and writes their members through its DynamicObject.
 * A var that holds no object is left unchanged by the setter and reads as the empty text or false.
 * appendNote works apart from these, on a cached text.
 */
namespace zarn::rin1p1::EmbeddedJson
{
juce::var createObject()
{
    return juce::var (new juce::DynamicObject());
}

void set (juce::var& object, const juce::String& name, const juce::var& value)
{
    if (auto* dynamicObject = object.getDynamicObject())
        dynamicObject->setProperty (name, value);
}

juce::String toText (const juce::var& object)
{
    return juce::JSON::toString (object, true);
}

juce::var parseObject (const juce::String& text)
{
    juce::var parsed;

    // A valid array or plain value can parse without error too, so the type is tested as well.
    if (JsonText::parse (text, parsed).wasOk() && parsed.isObject())
        return parsed;

    return {};
}

juce::String getText (const juce::var& object, const juce::String& name)
{
    if (auto* dynamicObject = object.getDynamicObject())
        return dynamicObject->getProperty (name).toString();

    return {};
}

bool getFlag (const juce::var& object, const juce::String& name)
{
    if (auto* dynamicObject = object.getDynamicObject())
        return static_cast<bool> (dynamicObject->getProperty (name));

    return false;
}
} // namespace zarn::rin1p1::EmbeddedJson

namespace zarn::rin1p1
{
void appendNote (juce::CachedValue<juce::String>& notes, const juce::String& text)
{
    const auto note = text.trim();

    if (note.isNotEmpty())
        notes = notes.get().isEmpty() ? note : notes.get() + "\n\n" + note;
}
} // namespace zarn::rin1p1
