/*
 * Supplies type names whose exact texts DdexValues compares, so spellings must change in both.
 */
namespace zarn
{
juce::StringArray ParticipantTypes::getAll()
{
    return { "Engineer + Studio", "Instrumentalist", "Organization", "Performer", "Professional" };
}

juce::StringArray ParticipantTypes::getWriterPublisherTypes()
{
    return { "Writer", "Publisher", "Writer + Publisher" };
}
} // namespace zarn
