/*
 * Keeps one instance per data folder by means of a file lock and a local socket beside it. The
 * process that gets the lock becomes primary and listens on a thread of its own; a later one
 * connects, sends its arguments as one message, closes its sending side and waits for a one-byte
 * answer. Both ends check that the other runs as the expected user. Received arguments reach the
 * handler on the message thread. The lock is taken before the socket is touched and released after
 * the socket is removed.
 */
#include "zarn_SingleInstanceGuard.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace zarn
{
namespace
{
const char messageHeader[] = "ORVANE-TRELLISK-ARGS-1\n";
// Counts the whole message including its header; a longer one is dropped without an answer.
constexpr size_t maximumMessageSize = 64 * 1024;
constexpr int socketTimeoutMilliseconds = 3000;
constexpr juce::uint32 connectionTimeLimitMilliseconds = 1000;
constexpr char acknowledgement = '1';

juce::File lockFileIn (const juce::File& folder) { return folder.getChildFile ("instance.lock"); }
juce::File socketFileIn (const juce::File& folder) { return folder.getChildFile ("instance.socket"); }

bool makeAddress (const juce::File& socketFile, sockaddr_un& address)
{
    const auto path = socketFile.getFullPathName().toStdString();

    // The path needs room for its terminating zero: with the 108 bytes Linux gives sun_path, 107
    // is the longest that fits.
    if (path.size() >= sizeof (address.sun_path))
        return false;

    std::memset (&address, 0, sizeof (address));
    address.sun_family = AF_UNIX;
    std::memcpy (address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

void setTimeouts (int descriptor)
{
    timeval timeout {};
    // Splits milliseconds into seconds and microseconds: 3000 gives 3 and 0, 2500 would give 2 and
    // 500000.
    timeout.tv_sec = socketTimeoutMilliseconds / 1000;
    timeout.tv_usec = (socketTimeoutMilliseconds % 1000) * 1000;
    ::setsockopt (descriptor, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof (timeout));
    ::setsockopt (descriptor, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof (timeout));
}

// The kernel supplies these credentials, so the peer cannot state a different user in its message.
bool peerRunsAs (int descriptor, uid_t user)
{
    ucred credentials {};
    socklen_t length = sizeof (credentials);

    if (::getsockopt (descriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;

    return length == sizeof (credentials) && credentials.uid == user;
}

bool writeAll (int descriptor, const void* data, size_t size)
{
    auto* bytes = static_cast<const char*> (data);

    while (size > 0)
    {
        // MSG_NOSIGNAL turns a closed peer into an error return; otherwise SIGPIPE could end the
        // program. send() may take only part of the data, hence the loop.
        const auto written = ::send (descriptor, bytes, size, MSG_NOSIGNAL);

        if (written < 0 && errno == EINTR)
            continue;

        if (written <= 0)
            return false;

        bytes += written;
        size -= (size_t) written;
    }

    return true;
}

// Closes the descriptor on every way out of a scope; a negative value, from a failed socket(), is
// left alone.
struct ScopedDescriptor
{
    explicit ScopedDescriptor (int d) : descriptor (d) {}
    ~ScopedDescriptor()
    {
        if (descriptor >= 0)
            ::close (descriptor);
    }

    int descriptor;
};
} // namespace

//==============================================================================
class SingleInstanceGuard::Listener final : private juce::Thread
{
public:
    Listener (int socketDescriptor, uid_t user, ArgumentsHandler handlerToUse)
        : juce::Thread ("Single Instance Listener"),
          listening (socketDescriptor),
          expectedUser (user),
          handler (std::make_shared<ArgumentsHandler> (std::move (handlerToUse)))
    {
        startThread (juce::Thread::Priority::low);
    }

    ~Listener() override
    {
        // Waits without limit for run() to end, because the thread still uses the listening socket
        // that is closed next.
        stopThread (-1);
        ::close (listening);

        // Calls already posted to the message thread find the handler gone.
        handler.reset();
    }

private:
    void run() override
    {
        while (! threadShouldExit())
        {
            pollfd entry { listening, POLLIN, 0 };

            // The 100 ms limit lets the loop notice a stop request even when nobody connects.
            if (::poll (&entry, 1, 100) <= 0)
                continue;

            const auto connection = ::accept4 (listening, nullptr, nullptr, SOCK_CLOEXEC);

            if (connection >= 0)
            {
                ScopedDescriptor scoped (connection);
                serve (connection);
            }
        }
    }

    void serve (int connection)
    {
        if (! peerRunsAs (connection, expectedUser))
            return;

        setTimeouts (connection);

        // The whole message must arrive within the time limit, however it trickles in, and the
        // listener stops as soon as it is asked to.
        const auto deadline = juce::Time::getMillisecondCounter() + connectionTimeLimitMilliseconds;
        juce::MemoryBlock message;
        char buffer[4096];

        for (;;)
        {
            const auto now = juce::Time::getMillisecondCounter();

            if (threadShouldExit() || now >= deadline)
                return;

            pollfd entry { connection, POLLIN, 0 };
            // The check above guarantees now < deadline, so the unsigned difference cannot wrap.
            // With 30 ms left it waits 30, with 400 left it waits 100.
            const auto ready = ::poll (&entry, 1, (int) juce::jmin<juce::uint32> (100, deadline - now));

            if (ready < 0 && errno != EINTR)
                return;

            if (ready <= 0)
                continue;

            const auto received = ::recv (connection, buffer, sizeof (buffer), MSG_DONTWAIT);

            if (received < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))
                continue;

            if (received < 0)
                return;

            // Zero bytes means the sender has closed its sending side, which is the only mark of a
            // complete message.
            if (received == 0)
                break;

            message.append (buffer, (size_t) received);

            if (message.getSize() > maximumMessageSize)
                return;
        }

        const auto headerSize = sizeof (messageHeader) - 1;

        // Checked here as well as in decodeArguments(), whose empty result could also mean a valid
        // message without arguments.
        if (message.getSize() < headerSize || std::memcmp (message.getData(), messageHeader, headerSize) != 0)
            return;

        const auto arguments = decodeArguments (message);
        // Sent before the handler runs, so the sender learns that its arguments arrived, not that
        // a file was opened.
        writeAll (connection, &acknowledgement, 1);

        std::weak_ptr<ArgumentsHandler> weakHandler = handler;

        juce::MessageManager::callAsync ([weakHandler, arguments] {
            if (auto target = weakHandler.lock())
                if (*target)
                    (*target) (arguments);
        });
    }

    int listening;
    uid_t expectedUser;
    std::shared_ptr<ArgumentsHandler> handler;
};

//==============================================================================
SingleInstanceGuard::SingleInstanceGuard (const juce::File& folderToUse)
    : SingleInstanceGuard (folderToUse, ::geteuid())
{
}

SingleInstanceGuard::SingleInstanceGuard (const juce::File& folderToUse, uid_t user)
    : folder (folderToUse), expectedUser (user)
{
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    // The thread stops first. The socket file is then removed while the lock is still held, so it
    // cannot be the socket of a successor; closing the descriptor releases the lock.
    listener.reset();

    if (lockDescriptor >= 0)
    {
        // Not File::deleteFile: JUCE takes a socket for a folder and tries rmdir on it.
        ::unlink (socketFileIn (folder).getFullPathName().toRawUTF8());
        ::close (lockDescriptor);
    }
}

juce::File SingleInstanceGuard::folderInside (const juce::File& dataFolder)
{
    return dataFolder.getChildFile ("instance");
}

juce::MemoryBlock SingleInstanceGuard::encodeArguments (const juce::StringArray& arguments)
{
    // Leaves out the literal's terminating zero, which the decoder would read as an extra empty
    // argument. "a" and "b.rin" become 23 header bytes plus 2 plus 6, 31 in all.
    juce::MemoryBlock message (messageHeader, sizeof (messageHeader) - 1);

    for (auto& argument : arguments)
    {
        const auto utf8 = argument.toStdString();
        message.append (utf8.data(), utf8.size());
        message.append ("\0", 1);
    }

    return message;
}

juce::StringArray SingleInstanceGuard::decodeArguments (const juce::MemoryBlock& message)
{
    juce::StringArray arguments;
    const auto headerSize = sizeof (messageHeader) - 1;

    if (message.getSize() < headerSize || std::memcmp (message.getData(), messageHeader, headerSize) != 0)
        return arguments;

    const auto* data = static_cast<const char*> (message.getData());
    size_t start = headerSize;

    // Each zero byte ends one argument, so empty arguments survive; text after the last zero is
    // ignored.
    for (size_t i = headerSize; i < message.getSize(); ++i)
    {
        if (data[i] == '\0')
        {
            arguments.add (juce::String::fromUTF8 (data + start, (int) (i - start)));
            start = i + 1;
        }
    }

    return arguments;
}

bool SingleInstanceGuard::prepareFolder()
{
    if (! folder.isDirectory() && ! folder.createDirectory())
        return false;

    const auto path = folder.getFullPathName().toStdString();
    struct stat info
    {};

    // A link or a folder of someone else could let another user read or replace the socket.
    if (::lstat (path.c_str(), &info) != 0 || ! S_ISDIR (info.st_mode) || info.st_uid != ::geteuid())
        return false;

    // Takes all rights from group and others, so a folder with mode 0755 becomes 0700.
    if ((info.st_mode & 0077) != 0 && ::chmod (path.c_str(), 0700) != 0)
        return false;

    sockaddr_un address;
    // Testing the length here lets start() call makeAddress() without looking at its result.
    return makeAddress (socketFileIn (folder), address);
}

SingleInstanceGuard::Role SingleInstanceGuard::start (const juce::StringArray& arguments, ArgumentsHandler handler)
{
    jassert (lockDescriptor < 0 && listener == nullptr);

    if (! prepareFolder())
        return Role::unguarded;

    const auto lockPath = lockFileIn (folder).getFullPathName().toStdString();
    const auto descriptor = ::open (lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);

    if (descriptor < 0)
        return Role::unguarded;

    // The kernel drops this lock when its holder ends, even after a crash, so a leftover lock file
    // does not block the next start.
    if (::flock (descriptor, LOCK_EX | LOCK_NB) != 0)
    {
        ::close (descriptor);
        return sendToRunningInstance (arguments) ? Role::handedOver : Role::handOverFailed;
    }

    lockDescriptor = descriptor;

    // A socket file left by a crash would make bind() fail. Holding the lock means no running
    // primary owns it, so it can be removed.
    const auto socketFile = socketFileIn (folder);
    sockaddr_un address;
    makeAddress (socketFile, address);
    ::unlink (address.sun_path);

    const auto listening = ::socket (AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);

    // The lock is held, so this is still the primary; it just cannot receive arguments, and later
    // starts report a failed hand-over.
    if (listening < 0)
        return Role::primary;

    // The mode is narrowed before listen(), so no connection is possible while the socket file has
    // wider rights.
    if (::bind (listening, reinterpret_cast<const sockaddr*> (&address), sizeof (address)) != 0
        || ::chmod (address.sun_path, 0600) != 0
        || ::listen (listening, 8) != 0)
    {
        ::close (listening);
        return Role::primary;
    }

    // From here the listener owns the socket and closes it.
    listener = std::make_unique<Listener> (listening, expectedUser, std::move (handler));
    return Role::primary;
}

bool SingleInstanceGuard::sendToRunningInstance (const juce::StringArray& arguments)
{
    sockaddr_un address;

    if (! makeAddress (socketFileIn (folder), address))
        return false;

    // The running instance takes its lock a moment before it listens: try for a few seconds.
    for (int attempt = 0; attempt < 50; ++attempt)
    {
        ScopedDescriptor connection (::socket (AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));

        if (connection.descriptor < 0)
            return false;

        if (::connect (connection.descriptor, reinterpret_cast<const sockaddr*> (&address), sizeof (address)) != 0)
        {
            // ENOENT means the socket file is not there yet, ECONNREFUSED that nobody listens on
            // it yet. Both may pass, so up to 50 tries 100 ms apart give about 5 seconds; each
            // uses a new socket.
            if (errno != ENOENT && errno != ECONNREFUSED && errno != EINTR)
                return false;

            juce::Thread::sleep (100);
            continue;
        }

        if (! peerRunsAs (connection.descriptor, expectedUser))
            return false;

        setTimeouts (connection.descriptor);
        const auto message = encodeArguments (arguments);

        if (! writeAll (connection.descriptor, message.getData(), message.getSize()))
            return false;

        ::shutdown (connection.descriptor, SHUT_WR);

        // Without the half-close above, the listener would wait for more data until its time limit
        // and drop the message. The receive timeout bounds this wait to 3 seconds.
        char reply = 0;
        return ::recv (connection.descriptor, &reply, 1, 0) == 1 && reply == acknowledgement;
    }

    return false;
}
} // namespace zarn
