#pragma once

#include <zarn_cloud/zarn_cloud.h>

#include <juce_events/juce_events.h>

#include <functional>

/**
    Asks the service, each time the polling thread calls it, which cloud projects other users
    have sent to the signed-in user, and tells the owner when one of them is new to the user.

    The ids the user has seen are kept in "lastreceived.ovd" in the program's data folder: the
    decimal ids joined by ":" and nothing else. They change only when the user has looked at
    the received projects (markSeen).

    The polling thread runs useTimeSlice(); markSeen, the callback and the file write run on the
    message thread. One lock guards the known and pending ids.
*/
class ReceivedProjectNotifier : public juce::TimeSliceClient
{
public:
    /** Milliseconds between two polls. */
    static constexpr int pollInterval = 30000;

    /** Reads the ids seen so far from "lastreceived.ovd" in the program's data folder. */
    ReceivedProjectNotifier();

    /** Reads and writes the given file instead (tests). */
    explicit ReceivedProjectNotifier (const juce::File& seenIdsFile);

    ~ReceivedProjectNotifier() override;

    /** Runs on the message thread when a poll found a received project the user has not seen.
        It is not called once the notifier has gone. */
    std::function<void()> onNewReceivedProjects;

    /** Polls the service once; returns the interval until the next poll. */
    int useTimeSlice() override;

    /** The user has seen the received projects: the ids of the last poll that found a new one
        become the known ids and are written to the file. Message thread. */
    void markSeen();

    juce::Array<int> getKnownIds() const;
    juce::Array<int> getPendingIds() const;
    const juce::File& getFile() const noexcept { return file; }

    /** The ids of the file's text: the pieces between ":" read as their leading whole number
        (0 when a piece has none). */
    static juce::Array<int> parseIds (const juce::String& text);

    /** The ids of the "received" array of a list reply, in reply order; elements without an
        id are left out. Empty when the reply can't be read. */
    static juce::Array<int> receivedIdsOf (const juce::String& reply);

    /** The file's full text for the ids. */
    static juce::String formatIds (const juce::Array<int>& ids);

    /** "lastreceived.ovd" in the program's data folder. */
    static juce::File getDefaultFile();

private:
    void load();

    juce::File file;
    mutable juce::CriticalSection idsLock;
    juce::Array<int> knownIds, pendingIds;

    juce::WeakReference<ReceivedProjectNotifier>::Master masterReference;
    friend class juce::WeakReference<ReceivedProjectNotifier>;
    juce::WeakReference<ReceivedProjectNotifier> self;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ReceivedProjectNotifier)
};
