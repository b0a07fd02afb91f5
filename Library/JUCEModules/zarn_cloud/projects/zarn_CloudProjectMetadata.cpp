/*
 * Reads the service's project list into plain records. listFromJson finds the array in the reply
 * and passes each element to the JSON constructor, which fills the fields through textOf and idOf.
 * Malformed input raises no error; it shows up as empty texts, false flags and hasId being false,
 * so hasId has to be checked before id is used.
 */
namespace zarn
{
namespace
{
// An undefined var would print as the word "undefined", so it is caught here and turned into an
// empty text, like a void one.
juce::String textOf (const juce::DynamicObject& object, const char* key)
{
    const auto& value = object.getProperty (key);
    return value.isVoid() || value.isUndefined() ? juce::String() : value.toString();
}

// A whole number as the service writes ids: a JSON integer or a text of decimal digits.
std::optional<int> idOf (const juce::var& value)
{
    if (value.isInt())
        return (int) value;

    if (value.isInt64())
    {
        // The range is checked before narrowing: 2147483648 gives no id instead of wrapping to a
        // negative one.
        const auto number = (juce::int64) value;

        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
            return (int) number;

        return std::nullopt;
    }

    if (value.isString())
    {
        const auto text = value.toString();

        // Nine digits reach at most 999999999, which fits an int, so getIntValue cannot overflow.
        // Signs, spaces and texts of ten or more digits are refused, even where the number would
        // fit.
        if (text.isNotEmpty() && text.length() <= 9 && text.containsOnly ("0123456789"))
            return text.getIntValue();
    }

    // Doubles, booleans and null end here and count as no id.
    return std::nullopt;
}
} // namespace

CloudProjectMetadata::CloudProjectMetadata (const juce::var& json)
{
    auto* object = json.getDynamicObject();

    // The member initialisers stay in force for a value that is no object, so id remains -1 in
    // that case.
    if (object == nullptr)
        return;

    title = textOf (*object, "title");
    artistName = textOf (*object, "artist_name");
    albumTitle = textOf (*object, "album_title");
    path = textOf (*object, "path");

    // An unusable id and a genuine 0 both leave id at 0; hasId is what tells them apart.
    const auto parsedId = idOf (object->getProperty ("id"));
    hasId = parsedId.has_value();
    id = parsedId.value_or (0);

    createdAt = textOf (*object, "created_at");
    updatedAt = textOf (*object, "updated_at");
    sendingUserId = textOf (*object, "sending_user_id");
    sendingUserEmail = textOf (*object, "sending_user_email");
    receivingUserId = textOf (*object, "receiving_user_id");
    receivingUserEmail = textOf (*object, "receiving_user_email");
    sendingUserDeleted = (bool) object->getProperty ("sending_user_deleted");
    receivingUserDeleted = (bool) object->getProperty ("receiving_user_deleted");
}

juce::Array<CloudProjectMetadata> CloudProjectMetadata::listFromJson (const juce::var& reply, const juce::Identifier& key)
{
    juce::Array<CloudProjectMetadata> projects;

    // Elements are not filtered: one that is no object still adds a default record, so list
    // positions match those of the array.
    if (auto* object = reply.getDynamicObject())
        if (auto* elements = object->getProperty (key).getArray())
            for (const auto& element : *elements)
                projects.add (CloudProjectMetadata (element));

    return projects;
}
} // namespace zarn
