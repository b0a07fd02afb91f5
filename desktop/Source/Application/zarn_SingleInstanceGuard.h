#pragma once

#include <juce_events/juce_events.h>

#include <sys/types.h>

#include <functional>
#include <memory>

namespace zarn
{
/**
    Keeps the program to one running instance per user.

    The first start takes a lock file inside a folder that only the user can open and listens
    on a local socket beside it. A later start finds the lock taken, sends its command-line
    arguments through the socket and is told to end before it opens any window. The running
    instance accepts messages only from processes of the same user and hands the arguments to
    its handler on the message thread.

    Another user's instance never blocks or reaches this one: each user has a folder of their
    own, and peers of any other user are turned away.
*/
class SingleInstanceGuard
{
public:
    /** What start() found. */
    enum class Role
    {
        primary, ///< this process is the running instance and listens for later starts
        handedOver, ///< another instance runs and has received the arguments: end now
        handOverFailed, ///< another instance holds the lock but did not take the arguments: run unguarded
        unguarded ///< the folder is not safe or usable: run without the guard
    };

    /** Called on the message thread with the arguments of a later start. */
    using ArgumentsHandler = std::function<void (const juce::StringArray& arguments)>;

    /** A guard whose lock and socket live in the given folder. Peers are accepted only when
        they run as expectedUser (normally the effective user of this process). */
    explicit SingleInstanceGuard (const juce::File& folder);
    SingleInstanceGuard (const juce::File& folder, uid_t expectedUser);
    ~SingleInstanceGuard();

    /** Becomes the running instance, or passes the arguments to the one that runs. Call once,
        on the message thread. */
    Role start (const juce::StringArray& arguments, ArgumentsHandler handler);

    /** The folder used by the program: "instance" in the program's data folder. */
    static juce::File folderInside (const juce::File& dataFolder);

    /** Encodes arguments for the socket (NUL-separated) and back; exposed for tests. */
    static juce::MemoryBlock encodeArguments (const juce::StringArray& arguments);
    static juce::StringArray decodeArguments (const juce::MemoryBlock& message);

private:
    class Listener;

    bool prepareFolder();
    bool sendToRunningInstance (const juce::StringArray& arguments);

    juce::File folder;
    uid_t expectedUser;
    int lockDescriptor = -1;
    std::unique_ptr<Listener> listener;

    JUCE_DECLARE_NON_COPYABLE (SingleInstanceGuard)
};
} // namespace zarn
