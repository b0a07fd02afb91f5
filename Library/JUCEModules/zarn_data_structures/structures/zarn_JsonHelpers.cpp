/*
 * Fills the void members of a JSON object and its nested objects by recursion, changing them in
 * place, so other vars sharing those objects see the new values.
 */
namespace zarn::JsonHelpers
{
void setLeafProperties (const juce::var& json, const juce::var& replacement)
{
    auto* object = json.getDynamicObject();

    if (object == nullptr)
        return;

    auto& members = object->getProperties();

    for (int i = 0; i < members.size(); ++i)
    {
        auto* value = members.getVarPointerAt (i);

        if (value->getDynamicObject() != nullptr)
            setLeafProperties (*value, replacement);
        else if (value->isVoid())
            *value = replacement;
    }
}
} // namespace zarn::JsonHelpers
