#pragma once

namespace zarn
{
/** The signed-in user as the service describes them. A plain value; the empty record has
    eight empty texts. */
struct UserRecord
{
    juce::String id; ///< the user's id at the service
    juce::String name; ///< display first name
    juce::String lastName;
    juce::String email;
    juce::String imagePath; ///< the full profile picture's path at the service
    juce::String thumbnailPath; ///< the thumbnail's path, relative to the storage address
    juce::String localImagePath; ///< the downloaded thumbnail on this machine
    juce::String token; ///< the session token

    /** Exchanges every field with the other record. */
    void swapWith (UserRecord& other) noexcept;

    bool operator== (const UserRecord& other) const;
    bool operator!= (const UserRecord& other) const { return ! operator== (other); }
};
} // namespace zarn
