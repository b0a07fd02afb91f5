#pragma once

namespace zarn
{
/**
    One project of the service's cloud-project list: what the lists show of it, where its
    content lies below the storage address, and its transfer id.
*/
struct CloudProjectMetadata
{
    /** A record with empty texts, false flags and the id -1. */
    CloudProjectMetadata() = default;

    /** Reads one element of the list. Missing keys give empty texts and false flags; a missing
        id gives 0 (and hasId false); a value that is no object gives the default record. */
    explicit CloudProjectMetadata (const juce::var& json);

    CloudProjectMetadata (const CloudProjectMetadata&) = default;
    CloudProjectMetadata (CloudProjectMetadata&&) = default;
    CloudProjectMetadata& operator= (const CloudProjectMetadata&) = default;
    CloudProjectMetadata& operator= (CloudProjectMetadata&&) = default;

    /** One record per element of the array under the key of the reply's top-level object, in
        array order; empty when the reply is no object or the key holds no array. */
    static juce::Array<CloudProjectMetadata> listFromJson (const juce::var& reply, const juce::Identifier& key);

    juce::String title;
    juce::String artistName;
    juce::String albumTitle;
    juce::String path; ///< relative to the storage address
    int id = -1;
    juce::String createdAt;
    juce::String updatedAt;
    juce::String sendingUserId;
    juce::String sendingUserEmail;
    juce::String receivingUserId;
    juce::String receivingUserEmail;
    bool sendingUserDeleted = false;
    bool receivingUserDeleted = false;

    /** True when the element held an id that is a whole number within the int range: only then
        does id name the project to the service. */
    bool hasId = false;
};
} // namespace zarn
