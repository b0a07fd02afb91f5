#pragma once

namespace zarn::rin1p1
{
/** Writes the MusicalWorkList: one MusicalWork with the ISWC, the composer catalogue number,
    the lyrics and one Contributor per non-studio participant with a writer or publisher role,
    numbered without gaps. */
void writeMusicalWorkList (XmlStreamWriter& xml, const Recording& recording, const WrittenParticipants& participants);

/** Reads the first MusicalWork into the recording, its album and the participants' roles. */
void readMusicalWork (const XmlNode& musicalWorkList, Recording& recording, const ParticipantsByReference& participants);

/** Applies each Contributor of the musical work to the participant it names. */
void readMusicalWorkContributors (const XmlNode& musicalWork, const ParticipantsByReference& participants);
} // namespace zarn::rin1p1
