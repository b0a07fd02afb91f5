#pragma once

namespace zarn::rin1p1
{
/** The DDEX record a role stands for when it is written: the first record of the role's
    category (of the whole table when the category is empty) whose display name is the role's
    detail; when the category has none, the first record of the whole table with that display
    name. The empty record when nothing matches. */
DdexValue findRecordForRole (const juce::String& category, const juce::String& detail);

/** True for the allowed-value sets of the musical work's contributors. */
bool isMusicalWorkRole (const DdexValue& record);

/** The category and detail for a value read from a file: the first record of the table with
    that value, preferring one of the allowed-value set given (for example "InstrumentType")
    when such a record exists. A value that matches nothing keeps its text as the detail with
    an empty category; an empty value gives an empty role. */
std::pair<juce::String, juce::String> roleForValue (const juce::String& value, const juce::String& preferredSet = {});

/** Overwrites the category and detail of the role at the index, keeping its studio reference,
    or appends a new role when the index is the number of roles. */
void placeRole (juce::ValueTree& participant, int index, const std::pair<juce::String, juce::String>& categoryAndDetail);

/** As findRecordForRole, from an index of the table built once: a reference into the table, or
    to an empty record when nothing matches. */
const DdexValue& recordForRole (const juce::String& category, const juce::String& detail);

/** The value a role is written with in a Role or InstrumentType element: the DDEX value of its
    record, or "UserDefined" for a role that matches no DDEX value (its text then goes to the
    UserDefinedValue attribute). Empty for a role without detail. */
juce::String writtenValueOf (const DdexValue& record, const juce::String& detail);

/** Writes a Role (or InstrumentType) element for the record's value; a role without a DDEX
    value is written the standard's way for user-defined values. */
void writeRoleElement (XmlStreamWriter& xml, const char* tag, const DdexValue& record, const juce::String& detail);

/** A new role tree as Role::createDefaultTree makes it, copied from one made once: copying its
    properties at once costs far less than setting them one by one. */
juce::ValueTree newRoleTree();

/** The text of a Role, InstrumentType or type element: its UserDefinedValue for "UserDefined",
    otherwise its content. */
juce::String readRoleText (const XmlNode& element);

/** True when reading the participant's written contributors back would not give its roles in
    their order, with their studios and categories (a writer role among performer roles, an
    instrument before a role, a role without detail, a user-defined role ...); the party's
    extras then list the roles. */
bool needsRoleListInExtras (WrittenParticipants::Roles roles);

/** The two-letter code of the country; empty for a name that has none. */
juce::String territoryCodeOf (const juce::String& country);

/** True for a country name without a code: a TerritoryCode can't name it, so the writer keeps
    the name in its own extra data. */
bool isCountryWithoutCode (const juce::String& country);

/** Writes a TerritoryCode with the country's two-letter code; nothing for a country without one
    (a code the schema takes is the only form of the element). */
void writeTerritoryCode (XmlStreamWriter& xml, const juce::String& country);

/** The country a TerritoryCode element names: the country of the code, or the text of a
    user-defined one that older files carry (empty when there is no element). */
juce::String readTerritoryCode (const XmlNode* territoryCode);

/** True for a text of the XML Schema integer form (digits with an optional sign). */
bool isSchemaInteger (const juce::String& text);

/** True for a text of the XML Schema decimal form (digits, an optional sign and fraction). */
bool isSchemaDecimal (const juce::String& text);

/** Marks a participant whose roles came whole from its party's extras; the contributor readers
    leave its roles alone. Removed once the file is read. */
const juce::Identifier& rolesFromExtrasMarker();

/** Holds, on a publisher reference read from an affiliation, the reference of the party it
    names, so that linking finds that party rather than the first of its name. Removed once the
    file is read. */
const juce::Identifier& linkedPartyReference();

/** Hashes a text for the readers' look-up tables. */
struct TextHash
{
    size_t operator() (const juce::String& text) const noexcept { return text.hash(); }
};

/** The participants by their reference_id (the first of each), for the contributor readers. */
class ParticipantsByReference
{
public:
    using Positions = std::unordered_map<juce::String, size_t, TextHash>;

    /** From the positions of the first participant of each reference, as the party reader
        gives them; the participants may grow afterwards. */
    ParticipantsByReference (std::vector<juce::ValueTree>& participants, Positions positions);

    /** The tree of the first participant whose reference_id is the text, or nullptr. */
    juce::ValueTree* find (const juce::String& reference) const;

private:
    std::vector<juce::ValueTree>& participants;
    Positions byReference;
};
} // namespace zarn::rin1p1
