/*
 * Turns roles and countries into the values the XML takes and back again, and gives the other
 * readers and writers checks of number forms and a look-up of participants. The role look-ups use
 * tables built on first use, whose entries point at the records of DdexValues, so those have to
 * stay in place. recordForRole chooses the record a role is written with, and roleForValue the
 * role a value is read as. needsRoleListInExtras sets one against the other to find roles that
 * would come back in another order or under another name.
 */
namespace zarn::rin1p1
{
namespace
{
using TextPair = std::pair<juce::String, juce::String>;

struct TextPairHash
{
    size_t operator() (const TextPair& pair) const noexcept
    {
        const std::hash<juce::String> hash;
        return hash (pair.first) * 31 + hash (pair.second);
    }
};

// The first record of each display name (by category and in the whole table) and of each
// value (in the whole table and by allowed-value set), and the role the reader makes of each
// record's written value (see roleForValue).
struct RecordIndex
{
    // emplace leaves an existing key alone, which is why each map holds the first record of a key;
    // assigning through [] would keep the last.
    RecordIndex()
    {
        for (const auto& category : DdexValues::getCategories())
            for (const auto& record : DdexValues::getValuesForCategory (category))
                byCategoryAndName.emplace (TextPair (category, record.displayName), &record);

        // These three maps have to be complete before the loops below, since readBackOf searches
        // two of them.
        for (const auto& record : DdexValues::getAll())
        {
            byName.emplace (record.displayName, &record);
            byValue.emplace (record.value, &record);
            byValueAndSet.emplace (TextPair (record.value, record.allowedValueSet), &record);
        }

        // The category lists hold records of their own.
        for (const auto& record : DdexValues::getAll())
            readBack.emplace (&record, readBackOf (record));

        // readBack goes by the record's address, so both sources that recordForRole can take a
        // record from need entries; needsRoleListInExtras uses at(), which throws for an address
        // that isn't there.
        for (const auto& category : DdexValues::getCategories())
            for (const auto& record : DdexValues::getValuesForCategory (category))
                readBack.emplace (&record, readBackOf (record));
    }

    TextPair readBackOf (const DdexValue& record) const
    {
        static const juce::String instruments ("InstrumentType"), performers ("ResourceContributorRole");
        // Has to agree with the set the readers hand to roleForValue: rolesPlayed, for one, asks
        // for InstrumentType or ResourceContributorRole.
        const auto preferredSet = isMusicalWorkRole (record) ? juce::String()
                                                             : (record.allowedValueSet == instruments ? instruments : performers);

        if (record.value.isEmpty())
            return {};

        const auto found = preferredSet.isNotEmpty() ? byValueAndSet.find (TextPair (record.value, preferredSet)) : byValueAndSet.end();
        // Without a record in the preferred set, the first one of the value in any set counts.
        // at() relies on the values in the category lists being in the whole table too.
        const auto* first = found != byValueAndSet.end() ? found->second : byValue.at (record.value);
        return { first->category, first->displayName };
    }

    std::unordered_map<TextPair, const DdexValue*, TextPairHash> byCategoryAndName, byValueAndSet;
    std::unordered_map<juce::String, const DdexValue*> byName, byValue;
    std::unordered_map<const DdexValue*, TextPair> readBack;
};

const RecordIndex& getRecordIndex()
{
    static const RecordIndex index;
    return index;
}

template <typename Map, typename Key>
const DdexValue* findIn (const Map& map, const Key& key)
{
    const auto found = map.find (key);
    return found != map.end() ? found->second : nullptr;
}
} // namespace

const DdexValue& recordForRole (const juce::String& category, const juce::String& detail)
{
    static const DdexValue none;
    const auto& index = getRecordIndex();

    if (category.isNotEmpty())
        if (auto* record = findIn (index.byCategoryAndName, TextPair (category, detail)))
            return *record;

    auto* record = findIn (index.byName, detail);
    return record != nullptr ? *record : none;
}

DdexValue findRecordForRole (const juce::String& category, const juce::String& detail)
{
    return recordForRole (category, detail);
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
        static const auto firstByValueAndSet = [] {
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

    // A detail kept this way matches no record on writing, unless it happens to be a display name,
    // and so goes out as UserDefined with the same text.
    if (record.isEmpty())
        return { {}, value };

    return { record.category, record.displayName };
}

void placeRole (juce::ValueTree& participant, int index, const std::pair<juce::String, juce::String>& categoryAndDetail)
{
    auto roleList = participant.getChildWithName (IDs::ROLE_LIST);

    // The index must not be negative. Any index from the number of roles upwards appends at the
    // end: with two roles, 2 and 5 both make the third.
    if (index < roleList.getNumChildren())
    {
        auto role = roleList.getChild (index);
        role.setProperty (IDs::category, categoryAndDetail.first, nullptr);
        role.setProperty (IDs::detail, categoryAndDetail.second, nullptr);
        return;
    }

    // A missing list has no children either, so it gets this far and the participant is left
    // unchanged.
    if (! roleList.isValid())
        return;

    auto role = newRoleTree();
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

void writeRoleElement (XmlStreamWriter& xml, const char* tag, const DdexValue& record, const juce::String& detail)
{
    xml.openElement (tag);

    // An attribute belongs to the start tag, so it has to be written before the text.
    if (record.isEmpty())
        xml.attribute ("UserDefinedValue", detail);

    xml.text (writtenValueOf (record, detail));
    xml.closeElement();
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

// Plays through a reading without building trees: the roles are sorted into writers, performers
// and instruments, each gets the slot the reader would give it, and a role that misses its own
// index means the list is needed.
bool needsRoleListInExtras (WrittenParticipants::Roles roles)
{
    const auto& readBacks = getRecordIndex().readBack;
    const auto count = roles.size();

    if (count == 0)
        return false;

    // The reader starts from one empty slot per role, each with its studio reference.
    std::vector<int> slots (count, -1);
    std::vector<bool> hasStudio;
    std::vector<int> writerRoles, performerRoles, instruments;
    int i = 0;

    for (const auto& role : roles)
    {
        hasStudio.push_back (role.tree.getChildWithName (IDs::STUDIO_REF)[IDs::name].toString().isNotEmpty());

        if (role.detail.isEmpty())
            return true;

        const auto& record = *role.record;

        // This has to come before the look-up in readBacks: the shared empty record has no entry
        // there, and at() would throw.
        if (record.isEmpty())
            return true;

        const auto isWriter = isMusicalWorkRole (record);
        const auto isInstrument = record.allowedValueSet == instrumentSet;
        const auto& readBack = readBacks.at (&record);

        // When two display names share a value and a set, the second is read back as the first, so
        // its role can't be rebuilt from the value.
        if (readBack.first != role.category || readBack.second != role.detail)
            return true;

        (isWriter ? writerRoles : (isInstrument ? instruments : performerRoles)).push_back (i++);
    }

    // The writer roles come first and each takes the next free slot the reader gives one (see
    // readMusicalWorkContributors): those without a studio in order, then those with one. There
    // are no more of them than slots.
    std::vector<int> writerSlots;
    writerSlots.reserve (count);

    for (const auto withStudio : { false, true })
        for (size_t slot = 0; slot < count; ++slot)
            if (hasStudio[slot] == withStudio)
                writerSlots.push_back ((int) slot);

    // Take writer role 0 with a studio and performer role 1 without: the writer goes to slot 1 and
    // the performer to slot 0. The slots then hold 1, 0 instead of 0, 1, and the list is needed.
    for (size_t k = 0; k < writerRoles.size(); ++k)
        placeAt (slots, hasStudio, writerSlots[k], writerRoles[k]);

    // The other roles fill the gaps from the left, performers before instruments, so an instrument
    // listed ahead of a performer ends up behind it.
    auto position = simulatedNextEmpty (slots, 0);

    for (auto* group : { &performerRoles, &instruments })
    {
        for (auto index : *group)
        {
            placeAt (slots, hasStudio, position, index);
            position = simulatedNextEmpty (slots, position + 1);
        }
    }

    for (int slot = 0; slot < (int) slots.size(); ++slot)
        if (slots[(size_t) slot] != slot)
            return true;

    return false;
}

juce::String territoryCodeOf (const juce::String& country)
{
    // The code of the first country of each name (see Country::getCodeForCountry).
    static const auto codes = [] {
        std::map<juce::String, juce::String> map;

        for (const auto& entry : Country::getCountries())
            map.emplace (entry.name, entry.code);

        return map;
    }();

    const auto found = codes.find (country);
    return found != codes.end() ? found->second : juce::String();
}

bool isCountryWithoutCode (const juce::String& country)
{
    // An empty name is no country at all; without this test writeSessionComment would store an
    // empty country.
    return country.isNotEmpty() && territoryCodeOf (country).isEmpty();
}

void writeTerritoryCode (XmlStreamWriter& xml, const juce::String& country)
{
    const auto code = territoryCodeOf (country);

    if (code.isNotEmpty())
        xml.textElement ("TerritoryCode", code);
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
    // Only one sign is taken off: "+24" passes, "+-3" and a lone "-" don't. The test for empty is
    // needed because containsOnly is true for an empty text.
    const auto digits = text.startsWithChar ('+') || text.startsWithChar ('-') ? text.substring (1) : text;
    return digits.isNotEmpty() && digits.containsOnly ("0123456789");
}

bool isSchemaDecimal (const juce::String& text)
{
    const auto number = text.startsWithChar ('+') || text.startsWithChar ('-') ? text.substring (1) : text;
    const auto whole = number.upToFirstOccurrenceOf (".", false, false);
    const auto fraction = number.fromFirstOccurrenceOf (".", false, false);

    // One side of the point may be missing but not both: "5." and ".5" pass, "." and "1.2.3"
    // don't. Without a point both searches give -1, so "48" passes.
    return (whole.isNotEmpty() || fraction.isNotEmpty()) && whole.containsOnly ("0123456789")
        && fraction.containsOnly ("0123456789") && number.indexOfChar ('.') == number.lastIndexOfChar ('.');
}

const juce::Identifier& rolesFromExtrasMarker()
{
    static const juce::Identifier marker ("roles_from_file_extras");
    return marker;
}

const juce::Identifier& linkedPartyReference()
{
    static const juce::Identifier marker ("linked_party_reference");
    return marker;
}

// Keeps a reference to the caller's vector, which has to outlive this object.
ParticipantsByReference::ParticipantsByReference (std::vector<juce::ValueTree>& participantsToUse, Positions positions)
    : participants (participantsToUse), byReference (std::move (positions))
{
}

// Positions are stored instead of pointers because the vector may move its elements as it grows. A
// pointer returned here is good only until then, so nothing may be added while
// readSessionContributors keys its map by such pointers.
juce::ValueTree* ParticipantsByReference::find (const juce::String& reference) const
{
    auto found = byReference.find (reference);
    return found != byReference.end() && found->second < participants.size() ? &participants[found->second] : nullptr;
}

juce::ValueTree newRoleTree()
{
    static const auto tree = Role::createDefaultTree();
    // A ValueTree is a shared handle to its node, so returning the original would let all callers
    // change the same role.
    return tree.createCopy();
}
} // namespace zarn::rin1p1
