#pragma once

#include <juce_data_structures/juce_data_structures.h>

/**
    The credit data of the state tree: the layout of a credit, a studio record and a publisher
    record, the identifiers that link them, and the look-ups every credit page makes.
    Plain value trees; the pages read and write them directly.
*/
struct CreditTree
{
    /** A random version-4 UUID as 32 lowercase hexadecimal digits, no separators. */
    static juce::String makeIdentifier();

    /** A new Credit with its properties and its four children at their defaults, creditUUID empty. */
    static juce::ValueTree createCredit();

    /** A new Credit with a fresh creditUUID, made the current credit and appended to CreditGroup,
        all without an undo manager. Returns the credit. */
    static juce::ValueTree addCredit (juce::ValueTree& root);

    /** A new StudioDataComponent with the name, a fresh studioId, the country, every other
        property empty and an empty "RIN_Unused_Sessions" child. */
    static juce::ValueTree createStudio (const juce::String& name, const juce::String& country);

    /** A new PublisherDataComponent with the name and every other property empty. */
    static juce::ValueTree createPublisher (const juce::String& name);

    /** The child of CreditGroup whose creditUUID is CreditGroup's currentCreditUUID, or an
        invalid tree. */
    static juce::ValueTree findCurrentCredit (const juce::ValueTree& root);

    /** The studio with this studioId, or an invalid tree. */
    static juce::ValueTree findStudioById (const juce::ValueTree& root, const juce::String& studioId);

    /** The first studio whose name and country both equal these ignoring case, or an invalid tree. */
    static juce::ValueTree findSameStudio (const juce::ValueTree& root, const juce::String& name, const juce::String& country);

    /** The first publisher of exactly this name, or an invalid tree. */
    static juce::ValueTree findSamePublisher (const juce::ValueTree& root, const juce::String& name);
};
