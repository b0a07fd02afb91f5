/*
 * Seals a token with a key kept in a file and opens it again. Sealing may create the key file,
 * while opening only reads it, since a new key could not open an old text. Both work on a
 * self-contained Base64 text, so the key file is the only state they share; one process-wide lock
 * guards it between threads, and a hard link settles the race between processes.
 */
namespace zarn
{
namespace
{
constexpr size_t keySize = crypto_secretbox_KEYBYTES;
constexpr size_t nonceSize = crypto_secretbox_NONCEBYTES;
constexpr size_t macSize = crypto_secretbox_MACBYTES;

bool sodiumReady()
{
    // The static runs the setup once, even when threads arrive together. sodium_init() gives 1
    // when the library was already set up, so that counts as ready too.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

juce::CriticalSection& keyLock()
{
    static juce::CriticalSection lock;
    return lock;
}

/** Key bytes that are wiped when they go out of scope. */
struct SecretKey
{
    SecretKey() { sodium_memzero (bytes, sizeof (bytes)); }
    ~SecretKey() { sodium_memzero (bytes, sizeof (bytes)); }
    unsigned char bytes[keySize];
};
} // namespace

TokenProtector::TokenProtector (juce::File keyFileToUse)
    : keyFile (std::move (keyFileToUse))
{
}

juce::File TokenProtector::getDefaultKeyFile()
{
    return DataFolder::getProgramFolder().getChildFile ("keys").getChildFile ("token.key");
}

bool TokenProtector::readKey (unsigned char* key) const
{
    // O_NOFOLLOW makes the open fail when the key's name is a symbolic link, so the checks below
    // are made on the very file that is read.
    const int fd = ::open (keyFile.getFullPathName().toRawUTF8(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);

    if (fd < 0)
        return false;

    struct stat info
    {};
    // The order matters: the file must be a regular one, exactly keySize long and owned by this
    // user before a byte is read. A short read fails as well.
    bool ok = ::fstat (fd, &info) == 0 && S_ISREG (info.st_mode) && info.st_size == (off_t) keySize
        && info.st_uid == ::geteuid()
        && ::read (fd, key, keySize) == (ssize_t) keySize;

    // A key file open to group or others is closed to them, e.g. mode 0644 & 0077 leaves 0044, so
    // it is set to 0600.
    if (ok && (info.st_mode & 0077) != 0)
        ::fchmod (fd, 0600);

    ::close (fd);
    return ok;
}

bool TokenProtector::readOrMakeKey (unsigned char* key) const
{
    // Held from the first read to the last, so two threads can't both find no key and each make
    // one.
    const juce::ScopedLock sl (keyLock());

    if (readKey (key))
        return true;

    const auto folder = keyFile.getParentDirectory();

    if (! DataFolder::createPrivateFolder (folder))
        return false;

    // A key file that exists but can't be used (wrong size, not ours) is replaced; tokens sealed
    // with it could not be opened anyway.
    if (keyFile.existsAsFile())
        keyFile.deleteFile();

    SecretKey fresh;
    crypto_secretbox_keygen (fresh.bytes);

    // Write the key beside its final name, then link it in place, so that another process
    // making a key at the same moment can't see a half-written file; the first link wins.
    const auto temporary = folder.getChildFile (keyFile.getFileName() + ".new-"
                                                + juce::String::toHexString (juce::Random().nextInt64()));
    const int fd = ::open (temporary.getFullPathName().toRawUTF8(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);

    if (fd < 0)
        return false;

    const bool written = ::write (fd, fresh.bytes, keySize) == (ssize_t) keySize && ::fsync (fd) == 0;
    ::close (fd);

    // link() fails when the name is already taken, so a key that another process placed first
    // stays. The result needs no check here, because the read below decides.
    if (written)
        ::link (temporary.getFullPathName().toRawUTF8(), keyFile.getFullPathName().toRawUTF8());

    ::unlink (temporary.getFullPathName().toRawUTF8());

    // Reads the file again instead of returning the fresh bytes: if another process won, its key
    // is the one to use.
    return readKey (key);
}

juce::String TokenProtector::protect (const juce::String& token) const
{
    if (token.isEmpty() || ! sodiumReady())
        return {};

    SecretKey key;

    if (! readOrMakeKey (key.bytes))
        return {};

    const auto plainSize = token.getNumBytesAsUTF8();
    // For a 10-byte token this is 1 + 24 + 16 + 10 = 51 bytes, which become 68 Base64 characters.
    juce::HeapBlock<unsigned char> sealed (1 + nonceSize + macSize + plainSize, true);

    sealed[0] = formatVersion;
    // Each call draws a new nonce, so the same token gives a different text every time. It is
    // stored unsealed because opening needs it.
    randombytes_buf (sealed + 1, nonceSize);

    crypto_secretbox_easy (sealed + 1 + nonceSize,
                           reinterpret_cast<const unsigned char*> (token.toRawUTF8()),
                           plainSize,
                           sealed + 1,
                           key.bytes);

    return juce::Base64::toBase64 (sealed, 1 + nonceSize + macSize + plainSize);
}

namespace
{
/** The bytes of a text in the protected form: version byte, nonce, sealed text. */
bool decodeProtectedForm (const juce::String& storedText, juce::MemoryOutputStream& decoded)
{
    if (storedText.isEmpty() || ! juce::Base64::convertFromBase64 (decoded, storedText.trim()))
        return false;

    // The size test protects the look at byte 0 and keeps the subtraction of the plain size in
    // unprotect() from wrapping below zero. Exactly the minimum means an empty sealed text.
    return decoded.getDataSize() >= 1 + nonceSize + macSize
        && static_cast<const unsigned char*> (decoded.getData())[0] == TokenProtector::formatVersion;
}
} // namespace

bool TokenProtector::hasProtectedForm (const juce::String& storedText)
{
    juce::MemoryOutputStream decoded;
    return decodeProtectedForm (storedText, decoded);
}

std::optional<juce::String> TokenProtector::unprotect (const juce::String& storedText) const
{
    juce::MemoryOutputStream decoded;

    if (! sodiumReady() || ! decodeProtectedForm (storedText, decoded))
        return std::nullopt;

    const auto* data = static_cast<const unsigned char*> (decoded.getData());
    const auto size = decoded.getDataSize();

    SecretKey key;

    {
        const juce::ScopedLock sl (keyLock());

        if (! readKey (key.bytes))
            return std::nullopt;
    }

    const auto plainSize = size - 1 - nonceSize - macSize;
    juce::HeapBlock<char> plain (plainSize + 1, true);

    // The authentication code is checked before anything is decrypted, so another key or a single
    // changed byte ends in an empty result, not in garbled text.
    const bool opened = crypto_secretbox_open_easy (reinterpret_cast<unsigned char*> (plain.get()),
                                                    data + 1 + nonceSize,
                                                    size - 1 - nonceSize,
                                                    data + 1,
                                                    key.bytes)
        == 0;

    std::optional<juce::String> result;

    if (opened)
        result = juce::String::fromUTF8 (plain.get(), (int) plainSize);

    sodium_memzero (plain.get(), plainSize + 1);
    return result;
}

} // namespace zarn
