#pragma once

namespace zarn::rin1p1
{
/** Writes the PartyList: the main artist, the record label, then one Party per non-studio
    participant, in written order. */
void writePartyList (XmlStreamWriter& xml, const Recording& recording, const WrittenParticipants& participants);

/** The positions of the participant trees in numeric order-index order, equal ones in array order. */
std::vector<int> orderByOrderIndex (const std::vector<juce::ValueTree>& participants);

/** The positions of the order indexes in numeric order, equal ones in array order. */
std::vector<int> orderByOrderIndex (const std::vector<juce::String>& orderIndexes);

/** Writes the Party of the main artist ("MainArtist") or the record label ("RecordLabel"). */
void writeFixedParty (XmlStreamWriter& xml, const juce::String& reference, const juce::String& name, const juce::String& partyType);

/** A new participant tree as Participant::createDefaultTree (false) makes it, copied from one
    made once. */
juce::ValueTree newParticipantTree();

/** The trees of the participants of the PartyList in document order; sets the recording's
    artist_name and record_label from the parties of the artist and label references (the sound
    recording's DisplayArtist and the project's ProjectLabelReference, or the fixed references
    in a file of ours). Such a party is a participant too when the file credits it (its
    reference is among creditedReferences) or it holds details of its own; the fixed parties
    of our files, which hold nothing else, are not. The position of the first tree of each
    reference goes into positionByReference when one is given; each Party element is handed to
    eachParty, when given, as it is read. Reading stops at the tree after maxTrees: a caller that
    gets more than maxTrees trees refuses the file. */
std::vector<juce::ValueTree> readParty (const XmlNode& partyList, Recording& recording,
                                        const juce::String& labelReference = "P-00002",
                                        const juce::String& artistReference = "P-00001",
                                        const std::set<juce::String>* creditedReferences = nullptr,
                                        ParticipantsByReference::Positions* positionByReference = nullptr,
                                        const std::function<void (const XmlNode&)>* eachParty = nullptr,
                                        size_t maxTrees = std::numeric_limits<size_t>::max());

/** The parties of the PartyList that readParty surely makes participants of: those of neither
    the label's nor the artist's reference. */
size_t countSureParticipants (const XmlNode& partyList, const juce::String& labelReference, const juce::String& artistReference);

/** Applies the extras JSON of a party to the participant (roles come from its "studios", text
    splits go to its publisher references without a split). */
void readPartyExtras (const juce::String& json, Participant& participant);

/** Reads a PostalAddress into the participant. */
void readPostalAddress (const XmlNode& address, Participant& participant);

/** Appends the society of a MusicRightsSociety Affiliation to rights_organization. */
void readRightsSocietyAffiliation (const XmlNode& affiliation, Participant& participant);

/** Appends a publisher reference (name = the affiliate party reference, split) to the participant. */
void readPublisherAffiliation (const XmlNode& affiliation, Participant& participant);

/** Notes what readParty leaves out of the parties that their elements' names don't tell: a
    second name (another script, say), a place of birth, identifiers of other systems and an
    affiliation's territory other than the one the writer gives it (the country of the
    affiliate, of the party itself for a rights society, else "Worldwide"). */
void noteWhatPartiesLeaveOut (const XmlNode& partyList, const std::function<void (const juce::String&)>& note);
} // namespace zarn::rin1p1
