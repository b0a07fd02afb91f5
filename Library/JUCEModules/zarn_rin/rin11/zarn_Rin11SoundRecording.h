#pragma once

namespace zarn::rin1p1
{
/** Writes the ResourceList with the document's one SoundRecording: one Contributor per
    non-studio participant with its performer roles, and O1, O2, ... one per Studio role of the
    studios, in participant and role order. */
void writeResourceList (XmlStreamWriter& xml, const Recording& recording, const WrittenParticipants& participants);

/** The SoundRecording's Comment: the recording's fields that DDEX has no element for, as JSON. */
juce::String writeRecordingComment (const Recording& recording);

/** Reads the first SoundRecording of the ResourceList into the recording and the participants. */
void readSoundRecording (const XmlNode& resourceList, Recording& recording, const ParticipantsByReference& participants);

/** Reads what files of other tools give in elements of their own (samples, subtitle, version,
    sub-genre, creation and first publication dates) where the recording has no value yet. */
void readOtherToolsRecordingElements (const XmlNode& sound, Recording& recording);

/** Applies the SoundRecording's Comment to the recording; a Comment of plain text is its notes. */
void readRecordingComment (const juce::String& json, Recording& recording);

/** Applies the Contributors to the participants they name, keeping the roles in document order. */
void readContributors (const XmlNode& soundRecording, const ParticipantsByReference& participants);
} // namespace zarn::rin1p1
