namespace zarn::rin1p1
{
DdexValue findRecordForRole (const juce::String& category, const juce::String& detail)
{
    auto record = DdexValues::findByDisplayName (detail, category);

    if (record.isEmpty() && category.isNotEmpty())
        record = DdexValues::findByDisplayName (detail, {});

    return record;
}

bool isMusicalWorkRole (const DdexValue& record)
{
    return record.allowedValueSet == "CreativeMusicalWorkContributorRole"
        || record.allowedValueSet == "BusinessMusicalWorkContributorRole";
}

std::pair<juce::String, juce::String> roleForValue (const juce::String& value, const juce::String& preferredSet)
{
    if (value.isEmpty())
        return {};

    if (preferredSet.isNotEmpty())
    {
        // The first record of the table for each value and allowed-value set.
        static const auto firstByValueAndSet = []
        {
            std::map<std::pair<juce::String, juce::String>, const DdexValue*> map;

            for (auto& record : DdexValues::getAll())
                map.emplace (std::make_pair (record.value, record.allowedValueSet), &record);

            return map;
        }();

        const auto found = firstByValueAndSet.find ({ value, preferredSet });

        if (found != firstByValueAndSet.end())
            return { found->second->category, found->second->displayName };
    }

    auto record = DdexValues::findByValue (value, {});

    if (record.isEmpty())
        return { {}, value };

    return { record.category, record.displayName };
}

void placeRole (juce::ValueTree& participant, int index, const std::pair<juce::String, juce::String>& categoryAndDetail)
{
    auto roleList = participant.getChildWithName (IDs::ROLE_LIST);

    if (index < roleList.getNumChildren())
    {
        auto role = roleList.getChild (index);
        role.setProperty (IDs::category, categoryAndDetail.first, nullptr);
        role.setProperty (IDs::detail, categoryAndDetail.second, nullptr);
        return;
    }

    if (! roleList.isValid())
        return;

    auto role = Role::createDefaultTree();
    role.setProperty (IDs::category, categoryAndDetail.first, nullptr);
    role.setProperty (IDs::detail, categoryAndDetail.second, nullptr);
    roleList.appendChild (role, nullptr);
}

juce::String writtenValueOf (const DdexValue& record, const juce::String& detail)
{
    if (detail.isEmpty())
        return {};

    return record.isEmpty() ? juce::String ("UserDefined") : record.value;
}

juce::XmlElement* addRoleElement (juce::XmlElement& parent, const char* tag, const DdexValue& record, const juce::String& detail)
{
    auto* element = ValueTreeHelpers::addChildWithText (parent, tag, writtenValueOf (record, detail));

    if (record.isEmpty())
        element->setAttribute ("UserDefinedValue", detail);

    return element;
}

juce::String readRoleText (const XmlNode& element)
{
    const auto text = element.getAllSubText().trim();

    if (text == "UserDefined" && element.hasAttribute ("UserDefinedValue"))
        return element.getStringAttribute ("UserDefinedValue");

    return text;
}

namespace
{
    const juce::String instrumentSet = "InstrumentType";

    // The slot the musical-work reader gives a writer role (see readMusicalWorkContributors).
    int simulatedWriterSlot (const std::vector<int>& slots, const std::vector<bool>& hasStudio)
    {
        int firstFree = -1;

        for (size_t i = 0; i < slots.size(); ++i)
        {
            if (slots[i] >= 0)
                continue;

            if (! hasStudio[i])
                return (int) i;

            if (firstFree < 0)
                firstFree = (int) i;
        }

        return firstFree >= 0 ? firstFree : (int) slots.size();
    }

    int simulatedNextEmpty (const std::vector<int>& slots, int from)
    {
        for (int i = juce::jmax (0, from); i < (int) slots.size(); ++i)
            if (slots[(size_t) i] < 0)
                return i;

        return (int) slots.size();
    }

    void placeAt (std::vector<int>& slots, std::vector<bool>& hasStudio, int slot, int roleIndex)
    {
        if (slot >= (int) slots.size())
        {
            slots.push_back (roleIndex);
            hasStudio.push_back (false);
        }
        else
        {
            slots[(size_t) slot] = roleIndex;
        }
    }
} // namespace

bool needsRoleListInExtras (const Participant& participant)
{
    const auto& roles = participant.roleList.tree;
    const auto count = roles.getNumChildren();

    if (count == 0)
        return false;

    // The reader starts from one empty slot per role, each with its studio reference.
    std::vector<int> slots ((size_t) count, -1);
    std::vector<bool> hasStudio;
    std::vector<int> writerRoles, performerRoles, instruments;

    for (int i = 0; i < count; ++i)
    {
        const auto role = roles.getChild (i);
        hasStudio.push_back (role.getChildWithName (IDs::STUDIO_REF)[IDs::name].toString().isNotEmpty());

        const auto detail = role[IDs::detail].toString();
        const auto category = role[IDs::category].toString();

        if (detail.isEmpty())
            return true;

        const auto record = findRecordForRole (category, detail);

        if (record.isEmpty())
            return true;

        const auto isWriter = isMusicalWorkRole (record);
        const auto isInstrument = record.allowedValueSet == instrumentSet;
        const auto readBack = roleForValue (record.value, isWriter ? juce::String() : (isInstrument ? instrumentSet : juce::String ("ResourceContributorRole")));

        if (readBack.first != category || readBack.second != detail)
            return true;

        (isWriter ? writerRoles : (isInstrument ? instruments : performerRoles)).push_back (i);
    }

    for (auto index : writerRoles)
        placeAt (slots, hasStudio, simulatedWriterSlot (slots, hasStudio), index);

    auto position = simulatedNextEmpty (slots, 0);

    for (auto* group : { &performerRoles, &instruments })
    {
        for (auto index : *group)
        {
            placeAt (slots, hasStudio, position, index);
            position = simulatedNextEmpty (slots, position + 1);
        }
    }

    for (int i = 0; i < (int) slots.size(); ++i)
        if (slots[(size_t) i] != i)
            return true;

    return false;
}

juce::var writeRoleListJson (const Participant& participant)
{
    juce::Array<juce::var> entries;

    for (const auto& role : participant.roleList.tree)
    {
        auto entry = EmbeddedJson::createObject();
        EmbeddedJson::set (entry, "category", role[IDs::category].toString());
        EmbeddedJson::set (entry, "detail", role[IDs::detail].toString());
        entries.add (entry);
    }

    return entries;
}

void addTerritoryCode (juce::XmlElement& parent, const juce::String& country)
{
    const auto code = Country::getCodeForCountry (country);
    auto* element = ValueTreeHelpers::addChildWithText (parent, "TerritoryCode", code.isNotEmpty() || country.isEmpty() ? code : juce::String ("UserDefined"));

    if (code.isEmpty() && country.isNotEmpty())
        element->setAttribute ("UserDefinedValue", country);
}

juce::String readTerritoryCode (const XmlNode* territoryCode)
{
    if (territoryCode == nullptr)
        return {};

    const auto text = territoryCode->getAllSubText().trim();

    if (text == "UserDefined" && territoryCode->hasAttribute ("UserDefinedValue"))
        return territoryCode->getStringAttribute ("UserDefinedValue");

    return text.isEmpty() ? juce::String() : countryForTerritoryCode (text);
}

bool isSchemaInteger (const juce::String& text)
{
    const auto digits = text.startsWithChar ('+') || text.startsWithChar ('-') ? text.substring (1) : text;
    return digits.isNotEmpty() && digits.containsOnly ("0123456789");
}

bool isSchemaDecimal (const juce::String& text)
{
    const auto number = text.startsWithChar ('+') || text.startsWithChar ('-') ? text.substring (1) : text;
    const auto whole = number.upToFirstOccurrenceOf (".", false, false);
    const auto fraction = number.fromFirstOccurrenceOf (".", false, false);

    return (whole.isNotEmpty() || fraction.isNotEmpty()) && whole.containsOnly ("0123456789")
        && fraction.containsOnly ("0123456789") && number.indexOfChar ('.') == number.lastIndexOfChar ('.');
}

const juce::Identifier& rolesFromExtrasMarker()
{
    static const juce::Identifier marker ("roles_from_file_extras");
    return marker;
}

ParticipantsByReference::ParticipantsByReference (std::vector<juce::ValueTree>& participants)
{
    for (auto& participant : participants)
        byReference.emplace (participant[IDs::reference_id].toString(), &participant);
}

juce::ValueTree* ParticipantsByReference::find (const juce::String& reference) const
{
    auto found = byReference.find (reference);
    return found != byReference.end() ? found->second : nullptr;
}
} // namespace zarn::rin1p1
