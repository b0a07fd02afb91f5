/*
 * Converts form texts into JSON values and hides social security numbers in finished JSON.
 * maskSsnMembers walks the whole value and uses maskSsn for each matching text.
 */
#include "zarn_UnionJsonValues.h"

#include <zarn_widgets/zarn_widgets.h>

namespace zarn::UnionJsonValues
{
juce::var digitsToArray (const juce::String& digits)
{
    juce::Array<juce::var> values;

    for (auto c : digits)
        values.add (juce::CharacterFunctions::isDigit (c) ? static_cast<int> (c - '0') : 0);

    return values;
}

juce::var commaListToArray (const juce::String& list)
{
    juce::Array<juce::var> values;

    if (list.isEmpty())
        return values;

    juce::StringArray pieces;
    pieces.addTokens (list, ",", "\"");

    for (const auto& piece : pieces)
    {
        values.add (parseLeadingInteger (piece));
    }

    return values;
}

juce::String appendMissingCharacters (const juce::String& text, const juce::String& more)
{
    auto result = text;

    // The check is against the growing result, so a character repeated in more is added once: "0"
    // and "11" give "01".
    for (auto c : more)
        if (! result.containsChar (c))
            result += juce::String::charToString (c);

    return result;
}

juce::String maskSsn (const juce::String& stored)
{
    // Separators go first, so that the last four characters are digits.
    const auto digits = stored.retainCharacters ("0123456789");

    if (digits.isEmpty())
        return {};

    return "XXX-XX-" + digits.getLastCharacters (4);
}

void maskSsnMembers (const juce::var& json)
{
    if (auto* array = json.getArray())
    {
        for (const auto& element : *array)
            maskSsnMembers (element);

        return;
    }

    auto* object = json.getDynamicObject();

    if (object == nullptr)
        return;

    static const juce::Identifier ssn ("ssn"), socialSecurityNumber ("social_security_number");

    // A reference to the object's own members: the masks are written into it, and every var
    // sharing this object sees them. Mask a separate object if the full numbers are still needed.
    auto& members = object->getProperties();

    for (int i = 0; i < members.size(); ++i)
    {
        const auto name = members.getName (i);
        auto* value = members.getVarPointerAt (i);

        // A number or null under a matching name goes to the recursion, which returns without
        // changing it.
        if ((name == ssn || name == socialSecurityNumber) && value->isString())
            *value = maskSsn (value->toString());
        else
            maskSsnMembers (*value);
    }
}
} // namespace zarn::UnionJsonValues
