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
void placeRole (Participant& participant, int index, const std::pair<juce::String, juce::String>& categoryAndDetail);

/** The participants by their reference_id (the first of each), for the contributor readers. */
class ParticipantsByReference
{
public:
    explicit ParticipantsByReference (juce::Array<Participant>& participants);

    /** The first participant whose reference_id is the text, or nullptr. */
    Participant* find (const juce::String& reference) const;

private:
    std::map<juce::String, Participant*> byReference;
};
} // namespace zarn::rin1p1
