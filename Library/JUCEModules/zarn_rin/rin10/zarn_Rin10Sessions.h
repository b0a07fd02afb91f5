#pragma once

namespace zarn::rin1p0
{
/** The studios of the file's SessionList, in the order of their first session: one participant
    per studio, one role of the category "Studio" per session. A session joins the first studio
    read before it that has its name and no conflicting identifiers; otherwise it becomes a
    studio of its own. */
juce::Array<Participant> readSessions (const XmlDecoder& decoder);

/** A new studio participant read from one session element: its session type as its only role,
    date, venue, address, country and the data of its comment. */
Participant readSession (const XmlNode& session);

/** Sets the ten studio fields that a session comment carries on the participant; each is
    emptied when the comment lacks it or is no JSON object. */
void readSessionComment (const juce::String& commentText, Participant& studio);
} // namespace zarn::rin1p0
