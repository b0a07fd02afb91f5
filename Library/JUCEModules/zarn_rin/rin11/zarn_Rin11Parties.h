#pragma once

namespace zarn::rin1p1
{
/** Sorts the participants by order index, numbers the party references of the non-studio
    participants (P-00003, P-00004, ...) in the caller's document and returns the new PartyList:
    the main artist, the record label, then one Party per non-studio participant. */
std::unique_ptr<juce::XmlElement> writePartyList (const Recording& recording, juce::Array<Participant>& participants);

/** The positions of the participants in numeric order-index order, equal ones in array order. */
std::vector<int> orderByOrderIndex (const juce::Array<Participant>& participants);

/** The positions of the participant trees in numeric order-index order, equal ones in array order. */
std::vector<int> orderByOrderIndex (const std::vector<juce::ValueTree>& participants);

/** Sorts the participants by numeric order index, keeping the order of equal ones. */
void sortByOrderIndex (juce::Array<Participant>& participants);

/** Sets reference_id of each non-studio participant of the sorted array to P-00003, P-00004, ... */
void assignPartyReferences (juce::Array<Participant>& participants);

/** The Party of the main artist ("MainArtist") or the record label ("RecordLabel"). */
std::unique_ptr<juce::XmlElement> writeFixedParty (const juce::String& reference, const juce::String& name,
                                                   const juce::String& partyType);

/** The Party of one participant; the sorted participants give the publishers. */
std::unique_ptr<juce::XmlElement> writeParty (const Participant& participant, const juce::Array<Participant>& participants);

/** Appends the participant's PartyId to the party. */
void writePartyId (juce::XmlElement& party, const Participant& participant, const juce::var& textSplits = {});

/** The participant's extras as one line of JSON; the SSN is written as its last four characters.
    The text splits (publisher party reference to split text) are those that are no numbers;
    the roles are listed when the contributors alone would not give them back (see
    needsRoleListInExtras). */
juce::String writePartyExtrasJson (const Participant& participant, const juce::var& textSplits = {});

/** Appends the PostalAddress of the participant (only when its city is set). */
void writePostalAddress (juce::XmlElement& party, const Participant& participant);

/** Appends a MusicPublisher Affiliation naming the publisher participant, with the split when it
    is a number. */
void writePublisherAffiliation (juce::XmlElement& party, const Participant& publisher, const juce::String& split);

/** Appends a MusicRightsSociety Affiliation for the society. */
void writeRightsSocietyAffiliation (juce::XmlElement& party, const juce::String& societyName, const Participant& participant);

/** The trees of the participants of the PartyList in document order (main artist and record label excluded);
    sets the recording's artist_name and record_label (the parties of the artist and label
    references: the sound recording's DisplayArtist and the project's ProjectLabelReference in
    a file of another tool). */
std::vector<juce::ValueTree> readParty (const XmlNode& partyList, Recording& recording,
                                       const juce::String& labelReference = "P-00002",
                                       const juce::String& artistReference = "P-00001");

/** Applies the extras JSON of a party to the participant (roles come from its "studios"). */
void readPartyExtras (const juce::String& json, Participant& participant);

/** Reads a PostalAddress into the participant. */
void readPostalAddress (const XmlNode& address, Participant& participant);

/** Appends the society of a MusicRightsSociety Affiliation to rights_organization. */
void readRightsSocietyAffiliation (const XmlNode& affiliation, Participant& participant);

/** Appends a publisher reference (name = the affiliate party reference, split) to the participant. */
void readPublisherAffiliation (const XmlNode& affiliation, Participant& participant);

/** The territory of a participant: "Worldwide" for an empty country, else its two-letter code. */
juce::String territoryOf (const Participant& participant);
} // namespace zarn::rin1p1
