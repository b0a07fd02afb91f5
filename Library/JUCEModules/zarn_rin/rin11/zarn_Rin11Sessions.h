#pragma once

namespace zarn::rin1p1
{
/** Writes the SessionList: one Session (O1, O2, ...) per Studio role of the studio
    participants, in participant and role order, each with a Contributor for every role of a
    participant at a studio of its name whose session type the studio has; nothing when there
    is no studio. */
void writeSessionList (XmlStreamWriter& xml, const WrittenParticipants& participants);

/** The Session's Comment: nine contact fields of the studio, as JSON, then the studio's country
    when it has no territory code and the session type when it is the user's own. */
juce::String writeSessionComment (const juce::ValueTree& studio, const juce::String& customSessionType = {});

/** The studios of the SessionList, in order of first appearance: Sessions with the same venue
    name and the same studio order index make one studio with one Studio role per Session. When
    studioOfSession is given, it gets the position among the studios of each Session's studio, in
    Session order. */
std::vector<juce::ValueTree> readSession (const XmlNode& sessionList, std::vector<size_t>* studioOfSession = nullptr);

/** The union sessions of the SessionList (IsUnionSession true): the studio's order index (-1
    when it has none), the session type and the start and end times. The studios are readSession's,
    with their order indexes given, and studioOfSession its positions. */
juce::Array<UnionSession> readUnionSessions (const XmlNode& sessionList, const std::vector<juce::ValueTree>& studios,
                                             const std::vector<size_t>& studioOfSession);

/** Gives the participants the studio work the SessionList names (files of other tools carry it
    only there): each role or instrument a session contributor played there gets the studio
    reference (a role of that detail without a studio, or a new one); a contributor that names
    none, without a role at that studio with that session type, gives it to the first role
    without a studio, or a role without detail is added for it. */
void readSessionContributors (const XmlNode& sessionList, const ParticipantsByReference& participants);

/** Applies a Session's Comment to the studio's tree. */
void readSessionComment (const juce::String& commentText, juce::ValueTree& studio);
} // namespace zarn::rin1p1
