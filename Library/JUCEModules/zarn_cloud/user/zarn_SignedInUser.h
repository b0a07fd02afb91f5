#pragma once

namespace zarn
{
/**
    The process-wide holder of the signed-in user's record.

    The instance is made on first use and at most once per run: after deleteInstance(),
    getInstance() answers nullptr, getUser() an empty record and setUser() does nothing.
    Creation, deletion, exchange and copy of the record all take one lock, so request threads
    may read the record while the message thread replaces it.
*/
class SignedInUser
{
public:
    ~SignedInUser();

    /** The instance, made on first use; nullptr once it has been deleted. */
    static SignedInUser* getInstance();

    /** Replaces the held record with the given one (the two exchange their fields; the old
        values are destroyed with the argument). Without an instance the record is dropped. */
    static void setUser (UserRecord&& user);

    /** A copy of the held record, or an empty record when there is no instance. */
    static UserRecord getUser();

    /** Destroys the instance, if any. */
    static void deleteInstance();

    /** Returns the holder to its state at start-up: the instance, if any, is destroyed and the
        next getInstance() makes a new one. For a process that runs one session after another,
        such as a test program. */
    static void resetToStartState();

private:
    SignedInUser() = default;

    UserRecord record;

    JUCE_DECLARE_NON_COPYABLE (SignedInUser)
};
} // namespace zarn
