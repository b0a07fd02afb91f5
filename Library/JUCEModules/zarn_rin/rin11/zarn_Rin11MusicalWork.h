#pragma once

namespace zarn::rin1p1
{
/** The MusicalWorkList: one MusicalWork with the ISWC, the composer catalogue number, the lyrics
    and one Contributor per non-studio participant with a writer or publisher role. */
std::unique_ptr<juce::XmlElement> writeMusicalWorkList (const Recording& recording, const juce::Array<Participant>& participants);

/** Appends the Contributors of the musical work, numbered without gaps. */
void writeMusicalWorkContributors (juce::XmlElement& musicalWork, const juce::Array<Participant>& participants);

/** The Contributor of one participant, or nullptr when it has no writer or publisher role. */
std::unique_ptr<juce::XmlElement> writeContributor (const Participant& participant, int sequenceNumber);

/** Reads the first MusicalWork into the recording, its album and the participants' roles. */
void readMusicalWork (const XmlNode& musicalWorkList, Recording& recording, std::vector<juce::ValueTree>& participants);

/** Applies each Contributor of the musical work to the participant it names. */
void readMusicalWorkContributors (const XmlNode& musicalWork, std::vector<juce::ValueTree>& participants);
} // namespace zarn::rin1p1
