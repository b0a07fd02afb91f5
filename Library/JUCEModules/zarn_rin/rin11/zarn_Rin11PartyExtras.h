#pragma once

namespace zarn::rin1p1
{
/** What the extras JSON of a party gives its participant. */
struct PartyExtras
{
    struct RoleEntry
    {
        juce::String category, detail;
    };

    juce::String date, manager, attorney, notes, participationCountry, last4;
    bool isUnionMember = false;

    /** The participant's country when it has no territory code; empty otherwise. */
    juce::String country;

    /** One role per entry, with its studio text (none for null); no roles without the array. */
    std::optional<std::vector<std::optional<juce::String>>> studios;

    /** The order index of each role's studio (none for null); used only when there are as many
        as studios. */
    std::optional<std::vector<std::optional<juce::String>>> studioOrderIndexes;

    /** The roles' category and detail; used only when there are as many as studios. */
    std::optional<std::vector<RoleEntry>> roles;

    /** Splits that were no numbers, by the publisher's party reference; a later one of the same
        reference wins. */
    std::optional<std::vector<std::pair<juce::String, juce::String>>> publisherSplits;

    /** Reads the JSON text (UTF-8). The plain forms the writer makes are read directly; any other
        text goes through fromObject (EmbeddedJson::parseObject (text)), with the same result. */
    static PartyExtras fromJson (std::string_view utf8);

    /** Reads the plain forms the writer makes (members that are strings of printable ASCII
        without escapes, flags, null, and arrays and objects of such strings) into extras; false,
        with extras partly filled, for any other text. */
    static bool readPlain (std::string_view utf8, PartyExtras& extras);

    /** Reads a parsed extras object; a value that is no object gives empty texts and no roles.
        A value is read as its var text, but an object where a text belongs gives the empty text
        rather than its address. */
    static PartyExtras fromObject (const juce::var& extras);

    /** Sets the texts and the flag, appends the roles to the ROLE_LIST (marking it when the role
        entries are known) and gives the participant's publisher references without a split
        their text split. */
    void applyTo (juce::ValueTree& participant) const;
};
} // namespace zarn::rin1p1
