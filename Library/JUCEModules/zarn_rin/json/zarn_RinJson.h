#pragma once

/** The service's "entry" JSON form of a RIN document: a recording's properties with its album,
    equipment, professionals and organizations, written for uploads and report requests and read
    back from the list of published entries.
*/
namespace zarn::RinJson
{
//==============================================================================
/** The whole entry of a document. stripServerFields drops the service's own fields, a non-empty
    userId is written as "user_id", includeStudios gives professionals the flat role form with a
    "studios" array (the upload) instead of the nested "role" object (report requests).
*/
juce::var rinToEntryJson (const Rin& rin, bool stripServerFields, bool includeStudios, const juce::String& userId);

/** The recording's properties with "is_explicit" as "Explicit" or "NotExplicit". */
juce::var recordingToEntryJson (const Recording& recording, bool dropIdentifiers, const juce::String& userId);

/** The album's properties, the release-date flags and the reference's track and disc number. */
juce::var albumRefToEntryJson (const AlbumRef& albumRef, bool dropIdentifiers, const juce::String& userId);

/** Completes a release date that lacks its month or day ("2021--" gives "2021-01-01") and adds the
    boolean flags "no_month_day" and "no_day"; any other date leaves the object as it is.
*/
void completeReleaseDate (juce::var& albumObject);

/** The object of one role of a professional. flatRole writes "role" as the role's text with a
    "studios" array; otherwise "role" is an object with the name and the role's studio.
*/
juce::var participantRoleToEntryJson (const Participant& participant, int roleIndex, bool flatRole);

/** The object of one role of an organization: the nested professional form without the personal
    fields, credits, publishers and studios.
*/
juce::var organizationRoleToEntryJson (const Participant& participant, int roleIndex);

//==============================================================================
/** A new document read from an entry: recording with album, participants and equipment. */
Rin rinFromEntryJson (const juce::var& entry);

/** A new recording holding the entry's recording properties and its album. "is_explicit" of
    "Explicit" or "NotExplicit" is read back as "Yes" or "No".
*/
Recording recordingFromEntryJson (const juce::var& entry);

/** A new album reference from the value of "albums" (its first element when it is an array). */
AlbumRef albumRefFromEntryJson (const juce::var& albums);

/** Appends the participants of the entry's array under the key to the document. */
void addParticipantsFromEntryJson (Rin& rin, const juce::var& entry, const juce::Identifier& key);

/** One participant of an entry's "professionals" or "organizations" array, with its aliases,
    publisher references and studio references. "is_credited" and "is_featured" of "1" or "0"
    are read back as "Yes" or "No".
*/
Participant participantFromEntryJson (const juce::var& object);

/** The equipment named by the texts of an "equipment" array; empty for any other value. */
juce::Array<Equipment> equipmentFromEntryJson (const juce::var& equipment);
} // namespace zarn::RinJson
