#pragma once

namespace zarn
{
/**
    The DDEX value table (instrument types, contributor roles and session types) and the
    read-only views over it.

    Every table and list here is built once on first use, from any thread, and never changes
    afterwards. Texts are compared exactly: same characters, same case, no trimming.
*/
class DdexValues
{
public:
    /** The whole table: 938 records grouped by category, in table order. */
    static const juce::Array<DdexValue>& getAll();

    /** The 19 category names in the order in which role lists present them
        ("Percussion (Pitched)" before "Percussion"). A new array on every call. */
    static juce::StringArray getCategories();

    /** The records of one category, in table order; an empty list for any text that is not
        one of the 19 category names. The reference stays valid until the program ends. */
    static const juce::Array<DdexValue>& getValuesForCategory (const juce::String& category);

    /** The first record whose value equals the text, searched within the category, or in the
        whole table when the category is empty; the empty record when none matches. An unknown
        category finds nothing. */
    static DdexValue findByValue (const juce::String& value, const juce::String& category);

    /** As findByValue, comparing display names. */
    static DdexValue findByDisplayName (const juce::String& displayName, const juce::String& category);

    /** The publisher record: the second record of "Organization" ("MusicPublisher",
        displayed "Publishing Company"). */
    static DdexValue getPublisherValue();

    /** A copy of the second record of the list, or the empty record when it holds fewer than two. */
    static DdexValue getSecond (const juce::Array<DdexValue>& values);

    /** The role categories offered for a participant type ("Engineer + Studio",
        "Instrumentalist", "Organization", "Performer", "Professional"); empty for any other text. */
    static juce::StringArray getCategoriesForParticipantType (const juce::String& participantType);

    /** The records of every category of a participant type, category by category in the order
        getCategoriesForParticipantType gives, each in table order; empty for any other text. */
    static juce::Array<DdexValue> getValuesForParticipantType (const juce::String& participantType);

    /** The records of a writer/publisher type: the eight musical-work contributor records for
        "Writer", the publisher record for "Publisher", both for "Writer + Publisher"; empty
        for any other text. */
    static juce::Array<DdexValue> getValuesForWriterPublisherType (const juce::String& type);

private:
    DdexValues() = delete;
};
} // namespace zarn
