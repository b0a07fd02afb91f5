#pragma once

/** Writing a RIN document as a cloud project: the JSON object that one user sends to another. */
namespace zarn::CloudJson
{
/** The whole project: the recording's keys, then "trelliskParticipants", "participants",
    "studios", "sessions", "publishers" and "album".
*/
juce::var projectToJson (const Rin& rin);

/** The 34 recording keys of the project. */
juce::var recordingToJson (const Recording& recording);

/** The album object, from the recording's album reference and album and its record label. */
juce::var albumToJson (const Rin& rin);

/** One participant object of "trelliskParticipants" or "participants". */
juce::var participantToJson (const Participant& participant);

/** The participant objects of the participants that have a publisher or a studio role. */
juce::var studioAndPublisherParticipantsToJson (const juce::Array<Participant>& participants);

/** The participant objects of the participants that have neither a publisher nor a studio role. */
juce::var otherParticipantsToJson (const juce::Array<Participant>& participants);

/** One studio object per participant with a studio role; null when there is none. */
juce::var studiosToJson (const juce::Array<Participant>& participants);

/** One publisher object per participant with a publisher role; null when there is none. */
juce::var publishersToJson (const juce::Array<Participant>& participants);

/** The role objects of the roles with a detail; null when there is none. */
juce::var rolesToJson (const Participant& participant);

/** The studio reference of a role: "studioId" (its order index) and "sessionType". */
juce::var studioReferenceToJson (const Role& role);

/** The publisher shares of a participant; null when it has no publisher reference. */
juce::var publisherSharesToJson (const Participant& participant);

/** The role's category, or when that is empty the category of the first DDEX value whose display
    name equals the role's detail; empty when there is none.
*/
juce::String roleCategory (const Role& role);

/** True when the detail of one of the participant's roles is a display name of the DDEX values
    of the writer type "Publisher" ("Publishing Company"), compared exactly.
*/
bool hasPublisherRole (const Participant& participant);

/** True when the recording's record label is not empty and equals, ignoring letter case, no name
    of the list of known record labels.
*/
bool hasUnregisteredRecordLabel (const Recording& recording);
} // namespace zarn::CloudJson
