#pragma once

/** Reading a received cloud project back into a RIN document, with its studios and publishers
    rebuilt as participants and the other participants' references linked to them.
*/
namespace zarn::CloudJson
{
/** Turns one element of a participant array into a new participant. */
using ParticipantReader = std::function<Participant (const juce::var&)>;

/** The whole document: the recording with album and union sessions, and the linked participants. */
Rin projectFromJson (const juce::var& project);

/** A new recording, with its album reference, album and union sessions, from the project's keys. */
Recording recordingFromJson (const juce::var& project);

/** A new album reference and album from the project's "album" object. */
AlbumRef albumFromJson (const juce::var& project);

/** The participants of the project: the ordinary participants, then the studios, then the
    publishers; unnumbered ones get free order indexes, and the ordinary participants' studio and
    publisher references take the order index and name of the studio or publisher they name. A
    participant with both a studio and a publisher role is listed once, among the studios.
*/
juce::Array<Participant> participantsFromJson (const juce::var& project);

/** The reader applied to every element of the array under the key, in order; empty when the key
    is missing or holds no array.
*/
juce::Array<Participant> participantsFromJson (const juce::var& object, const juce::Identifier& key, const ParticipantReader& reader);

/** One participant object of "participants" or "trelliskParticipants". */
Participant participantFromJson (const juce::var& element);

/** One element of "studios": a participant with one role of category "Studio". */
Participant studioFromJson (const juce::var& element);

/** One element of "publishers": a participant with the DDEX publisher role. */
Participant publisherFromJson (const juce::var& element);

/** The studios of "trelliskParticipants", then those of "studios" whose id none of them has. */
juce::Array<Participant> readStudios (const juce::var& project);

/** As readStudios, over "trelliskParticipants" already read (the studios share their trees). */
juce::Array<Participant> readStudios (const juce::var& project, const juce::Array<Participant>& trelliskParticipants);

/** The publishers of "trelliskParticipants", then those of "publishers" whose id none of them has. */
juce::Array<Participant> readPublishers (const juce::var& project);

/** As readPublishers, over "trelliskParticipants" already read (the publishers share their trees). */
juce::Array<Participant> readPublishers (const juce::var& project, const juce::Array<Participant>& trelliskParticipants);

/** Gives every participant without an order index, in list order, the next free number, starting
    at the larger of start and one more than the largest order index in the list. Returns the
    number after the last one given.
*/
int nextOrderIndex (const juce::Array<Participant>& participants, int start);

/** Links the participants' studio references to the studios with the same id: each reference
    takes the studio's order index and name, and the studio gains a "Studio" role with the
    reference's session type when it has none with that detail.
*/
void mergeStudios (const juce::Array<Participant>& participants, const juce::Array<Participant>& studios);

/** Links the participants' publisher references to the publishers with the same id: each reference
    takes the publisher's order index and name.
*/
void mergePublishers (const juce::Array<Participant>& participants, const juce::Array<Participant>& publishers);
} // namespace zarn::CloudJson
