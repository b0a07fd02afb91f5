#pragma once

namespace zarn
{

/**
    Protects session tokens before they are stored in the user's files.

    A random 32-byte key is made on first use and kept in a 0600 file in a 0700 folder of the
    program's data folder. A protected token is the Base64 text of a version byte, a random
    nonce and the token sealed with that key (libsodium's secretbox). This keeps the token from
    other users of the machine; it does not protect against someone who copies the user's whole
    profile with the key.
*/
class TokenProtector
{
public:
    /** A protector that keeps its key in the given file. */
    explicit TokenProtector (juce::File keyFile = getDefaultKeyFile());

    /** The protected form of the token; an empty token stays empty. Returns an empty text when
        the key can't be read or made, so a token is never stored in the clear. */
    juce::String protect (const juce::String& token) const;

    /** The token inside a protected text, or nothing when the text is not in the protected form
        or was sealed with another key. */
    std::optional<juce::String> unprotect (const juce::String& storedText) const;

    /** True when the text has the protected form (whatever key sealed it), so that it can't be
        a value stored in the clear before protection began. */
    static bool hasProtectedForm (const juce::String& storedText);

    /** The program's key file: "keys/token.key" in the program's data folder. */
    static juce::File getDefaultKeyFile();

    static constexpr juce::uint8 formatVersion = 1;

private:
    bool readKey (unsigned char* key) const;
    bool readOrMakeKey (unsigned char* key) const;

    juce::File keyFile;
};

} // namespace zarn
