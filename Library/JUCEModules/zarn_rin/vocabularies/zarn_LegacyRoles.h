#pragma once

namespace zarn
{
/**
    The role vocabulary of RIN 1.0 files: values with their older display names in the same 19
    categories as the current table, without allowed-value sets.

    Every table is built once on first use and never changes; references stay valid until the
    program ends. Texts are compared exactly.
*/
class LegacyRoles
{
public:
    /** All 883 records: the 19 category tables one after the other, in category list order. */
    static const juce::Array<DdexValue>& getAll();

    /** The table of one category; an empty list for any other text. */
    static const juce::Array<DdexValue>& getValuesForCategory (const juce::String& category);

    /** The first record whose value equals the text, within the category or among all records
        when the category is empty; the empty record when none matches. */
    static DdexValue findByValue (const juce::String& value, const juce::String& category);

    /** As findByValue, comparing display names. */
    static DdexValue findByDisplayName (const juce::String& displayName, const juce::String& category);

    /** The 14 instrument categories ("Voice" 13th). A new array on every call. */
    static juce::StringArray getInstrumentCategories();

    static const juce::Array<DdexValue>& getBrassValues();
    static const juce::Array<DdexValue>& getContributorValues();
    static const juce::Array<DdexValue>& getDrumsValues();
    static const juce::Array<DdexValue>& getEngineerValues();
    static const juce::Array<DdexValue>& getGuitarFrettedValues();
    static const juce::Array<DdexValue>& getKeyboardPianoValues();
    static const juce::Array<DdexValue>& getMusicGroupValues();
    static const juce::Array<DdexValue>& getOrchestralStringsValues();
    static const juce::Array<DdexValue>& getOrganizationValues();
    static const juce::Array<DdexValue>& getOtherInstrumentValues();
    static const juce::Array<DdexValue>& getPitchedPercussionValues();
    static const juce::Array<DdexValue>& getPercussionValues();
    static const juce::Array<DdexValue>& getProductionValues();
    static const juce::Array<DdexValue>& getReedInstrumentValues();
    static const juce::Array<DdexValue>& getStringedInstrumentValues();
    static const juce::Array<DdexValue>& getStudioValues();
    static const juce::Array<DdexValue>& getSynthesizerSequencerValues();
    static const juce::Array<DdexValue>& getVoiceValues();
    static const juce::Array<DdexValue>& getWindInstrumentValues();

private:
    LegacyRoles() = delete;
};
} // namespace zarn
