#pragma once

namespace zarn
{
/** The kinds of participant and the kinds of songwriting credit. */
class ParticipantTypes
{
public:
    /** "Engineer + Studio", "Instrumentalist", "Organization", "Performer", "Professional". */
    static juce::StringArray getAll();

    /** "Writer", "Publisher", "Writer + Publisher". */
    static juce::StringArray getWriterPublisherTypes();

private:
    ParticipantTypes() = delete;
};
} // namespace zarn
