#pragma once

namespace zarn::rin1p0
{
/** The participants of the file: one per party of the PartyList (the main artist P-00001 and the
    record label P-00002 left out; the first party of a reference wins) with the roles of its
    contributor entries, then the studios of the sessions. Studio and publisher references take
    the order index of the studio or publisher participant of their name; the list comes sorted
    by order index. */
juce::Array<Participant> readParties (const XmlDecoder& decoder);

/** The participants readParties makes of the PartyList, counted without building them: one a
    reference, the main artist's and the record label's left out. */
size_t countPartyParticipants (const XmlDecoder& decoder);

/** A new participant read from one Party element: identifiers, extras, cloud-profile link, name,
    publisher references, rights organisations, address and contact data. */
Participant readParty (const XmlNode& party);

/** Applies a party's extras list (key-value list) to the participant; its "Studio" entries
    append roles that carry only a studio reference. */
void readPartyExtras (const juce::String& extras, Participant& participant);

/** Gives the participant's role at the index the record's category and display name, keeping its
    studio reference; when the participant has no role at that index, appends a new one. */
void setRoleAt (Participant& participant, const DdexValue& record, int index);

/** Links the studio references of the roles and the publisher references to the studio and
    publisher participants of the same name (the last one in list order wins), taking their
    order index. References and participants with an empty name are never linked. */
void linkReferencesByName (juce::Array<Participant>& participants);
} // namespace zarn::rin1p0
