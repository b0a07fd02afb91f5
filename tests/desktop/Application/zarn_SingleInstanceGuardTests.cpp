/*
 * Several guards run inside one test process and meet through the folder they are given: the first
 * to start becomes primary, and a later start on the same folder passes its arguments over a
 * socket. Received arguments reach the handler through the message loop, so the tests pump
 * messages before looking at them. Other cases cover a client that trickles bytes, a sender with
 * an unexpected user id, folders that are too open or not real folders, and the encoding of the
 * arguments.
 */
#include "Application/zarn_SingleInstanceGuard.h"

#include "zarn_TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using zarn::SingleInstanceGuard;

namespace
{
// The handler keeps a pointer to this object, so a Received has to outlive the guard it is given
// to. The tests declare it before the guards for that reason.
struct Received
{
    std::vector<juce::StringArray> messages;

    SingleInstanceGuard::ArgumentsHandler handler()
    {
        return [this] (const juce::StringArray& arguments) { messages.push_back (arguments); };
    }
};

// lstat looks at the entry itself and does not follow a link. The mask drops the file type bits.
// If the call fails, info stays zeroed and the result is 0, which matches none of the expected
// modes.
mode_t modeOf (const juce::File& file)
{
    struct stat info
    {};
    ::lstat (file.getFullPathName().toRawUTF8(), &info);
    return info.st_mode & 0777;
}

/** A client of the same user that writes a byte to the instance socket every quarter second. */
struct SlowWriter
{
    explicit SlowWriter (const juce::File& folder)
    {
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const auto path = folder.getChildFile ("instance.socket").getFullPathName().toStdString();
        std::memcpy (address.sun_path, path.c_str(), path.size() + 1);
        descriptor = ::socket (AF_UNIX, SOCK_STREAM, 0);
        // The result is stored because a gtest ASSERT cannot be used in a constructor; the tests
        // assert it right after construction.
        connected = ::connect (descriptor, reinterpret_cast<const sockaddr*> (&address), sizeof (address)) == 0;

        writer = std::thread ([this] {
            // Without done the loop lasts about 80 * 250 ms = 20 seconds, far longer than the
            // tests allow the guard to take. MSG_NOSIGNAL keeps a send to a closed connection from
            // ending the test process with SIGPIPE.
            for (int i = 0; i < 80 && ! done; ++i)
            {
                ::send (descriptor, "O", 1, MSG_NOSIGNAL);
                std::this_thread::sleep_for (std::chrono::milliseconds (250));
            }
        });
    }

    ~SlowWriter()
    {
        // The flag comes first so that the join waits for little more than one 250 ms sleep. The
        // descriptor is closed after the join, when the thread can no longer send on it.
        done = true;
        writer.join();
        ::close (descriptor);
    }

    int descriptor = -1;
    bool connected = false;
    std::atomic<bool> done { false };
    std::thread writer;
};
} // namespace

TEST (SingleInstanceGuard, SecondStartHandsItsArgumentsToTheRunningInstance)
{
    zarn::test::TemporaryFolder temp;
    const auto folder = temp.getChildFile ("instance");
    Received received;

    SingleInstanceGuard first (folder);
    ASSERT_EQ (first.start ({ "--first" }, received.handler()), SingleInstanceGuard::Role::primary);

    // A space, an empty argument, non-ASCII letters and quotes would each be damaged if the
    // arguments were joined into one plain command line.
    const juce::StringArray arguments { "/home/me/My Songs/song one.rin", "", "--enable-tests", juce::String::fromUTF8 ("Ünïcode \"quoted\"") };
    SingleInstanceGuard second (folder);
    EXPECT_EQ (second.start (arguments, {}), SingleInstanceGuard::Role::handedOver);

    // Exactly one message also shows that the primary's own "--first" is not passed to its
    // handler.
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return received.messages.size() == 1; }));
    EXPECT_EQ (received.messages[0], arguments);

    // The lock and the socket live in a folder only the user can open.
    EXPECT_EQ (modeOf (folder), 0700u);
    EXPECT_EQ (modeOf (folder.getChildFile ("instance.lock")), 0600u);
}

TEST (SingleInstanceGuard, AfterTheRunningInstanceEndsTheNextStartRunsOnItsOwn)
{
    zarn::test::TemporaryFolder temp;
    const auto folder = temp.getChildFile ("instance");

    {
        // The inner block destroys the first guard before the socket is looked for and the next
        // guard starts.
        SingleInstanceGuard first (folder);
        ASSERT_EQ (first.start ({}, {}), SingleInstanceGuard::Role::primary);
    }

    // The ended instance leaves no socket behind (lstat: JUCE takes a socket for a folder).
    struct stat info;
    EXPECT_NE (::lstat (folder.getChildFile ("instance.socket").getFullPathName().toRawUTF8(), &info), 0);

    SingleInstanceGuard next (folder);
    EXPECT_EQ (next.start ({}, {}), SingleInstanceGuard::Role::primary);
}

TEST (SingleInstanceGuard, AnotherUsersInstanceNeitherBlocksNorReachesThisOne)
{
    // Each user has a folder of their own: an instance in another folder is independent.
    zarn::test::TemporaryFolder temp;
    Received mine, theirs;

    SingleInstanceGuard myInstance (temp.getChildFile ("mine"));
    SingleInstanceGuard theirInstance (temp.getChildFile ("theirs"));
    EXPECT_EQ (myInstance.start ({}, mine.handler()), SingleInstanceGuard::Role::primary);
    EXPECT_EQ (theirInstance.start ({}, theirs.handler()), SingleInstanceGuard::Role::primary);

    // That nothing arrives cannot be waited for as a condition, so the loop runs for a fixed time.
    zarn::test::pumpMessages (100); // a hand-over would come over the socket meanwhile
    EXPECT_TRUE (mine.messages.empty());
    EXPECT_TRUE (theirs.messages.empty());
}

TEST (SingleInstanceGuard, ASlowWriterStallsNeitherSecondStartsNorQuitting)
{
    zarn::test::TemporaryFolder temp;
    const auto folder = temp.getChildFile ("instance");
    Received received;

    // Held by pointer so that its destruction can be timed on its own with reset().
    auto first = std::make_unique<SingleInstanceGuard> (folder);
    ASSERT_EQ (first->start ({}, received.handler()), SingleInstanceGuard::Role::primary);

    {
        // This writer stays connected while the second start hands over, so the primary has to
        // serve both connections.
        SlowWriter slow (folder);
        ASSERT_TRUE (slow.connected);

        SingleInstanceGuard second (folder);
        EXPECT_EQ (second.start ({ "--second" }, {}), SingleInstanceGuard::Role::handedOver);
        ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return received.messages.size() == 1; }));
    }

    SlowWriter slow (folder);
    ASSERT_TRUE (slow.connected);
    // Longer than one 250 ms writing interval, so the primary has time to take up the connection
    // and be in the middle of its message when it is destroyed.
    juce::Thread::sleep (300);

    const auto start = std::chrono::steady_clock::now();
    first.reset();
    // Waiting for the writer to finish would take up to 20 seconds, so the one second limit tells
    // the two behaviours apart.
    EXPECT_LT (std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count(), 1.0);
}

TEST (SingleInstanceGuard, MessagesFromAProcessOfAnotherUserAreTurnedAway)
{
    // The running instance expects a different user than the one this test runs as, so the
    // test process stands in for a process of another user.
    zarn::test::TemporaryFolder temp;
    const auto folder = temp.getChildFile ("instance");
    Received received;

    SingleInstanceGuard running (folder, ::geteuid() + 1);
    ASSERT_EQ (running.start ({}, received.handler()), SingleInstanceGuard::Role::primary);

    SingleInstanceGuard intruder (folder);
    // The sender learns that the hand-over failed and does not become primary, as the running
    // guard still holds that role for the folder.
    EXPECT_EQ (intruder.start ({ "/tmp/evil.rin" }, {}), SingleInstanceGuard::Role::handOverFailed);

    zarn::test::pumpMessages (200);
    EXPECT_TRUE (received.messages.empty());
}

TEST (SingleInstanceGuard, UnsafeFoldersAreTightenedOrRefused)
{
    zarn::test::TemporaryFolder temp;

    const auto open = temp.getChildFile ("open");
    ASSERT_TRUE (open.createDirectory());
    ::chmod (open.getFullPathName().toRawUTF8(), 0777);
    // A real folder with mode 0777 is still usable: start() narrows it to 0700 and takes the
    // primary role.
    SingleInstanceGuard tightened (open);
    EXPECT_EQ (tightened.start ({}, {}), SingleInstanceGuard::Role::primary);
    EXPECT_EQ (modeOf (open), 0700u);

    const auto target = temp.getChildFile ("target");
    ASSERT_TRUE (target.createDirectory());
    const auto link = temp.getChildFile ("link");
    ASSERT_TRUE (target.createSymbolicLink (link, true));
    SingleInstanceGuard throughLink (link);
    // The target is an ordinary folder, so the link in front of it is what makes start() give up
    // guarding. It reports unguarded and does not change to another role.
    EXPECT_EQ (throughLink.start ({}, {}), SingleInstanceGuard::Role::unguarded);

    const auto plainFile = temp.getChildFile ("file");
    ASSERT_TRUE (plainFile.replaceWithText ("x"));
    SingleInstanceGuard onFile (plainFile);
    EXPECT_EQ (onFile.start ({}, {}), SingleInstanceGuard::Role::unguarded);
}

TEST (SingleInstanceGuard, MalformedMessagesDecodeToNothing)
{
    // Bytes that do not form an encoded message give an empty list, the same result as a message
    // without arguments.
    EXPECT_TRUE (SingleInstanceGuard::decodeArguments (juce::MemoryBlock ("hello", 5)).isEmpty());

    const juce::StringArray arguments { "a", "b c" };
    EXPECT_EQ (SingleInstanceGuard::decodeArguments (SingleInstanceGuard::encodeArguments (arguments)), arguments);
}
