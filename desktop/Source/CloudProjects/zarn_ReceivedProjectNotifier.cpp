/*
 * Polls for received projects and compares their ids with those the user has already seen. A poll
 * with an unseen id stores its whole id list as pending and posts the callback to the message
 * thread; markSeen later turns the pending ids into the known ones and saves them, and load reads
 * them back at the next start. Until markSeen runs, each poll that still finds an unseen id tells
 * the owner again.
 */
#include "zarn_ReceivedProjectNotifier.h"

#include "Api/zarn_ApiWrapper.h"

namespace
{
// The file holds a few numbers; anything much larger is not ours.
constexpr juce::int64 maximumFileSize = 1024 * 1024;
} // namespace

ReceivedProjectNotifier::ReceivedProjectNotifier() : ReceivedProjectNotifier (getDefaultFile())
{
}

ReceivedProjectNotifier::ReceivedProjectNotifier (const juce::File& seenIdsFile) : file (seenIdsFile)
{
    // Made once here, so the polling thread only copies a ready weak reference; the master creates
    // its shared pointer on first use, without a lock.
    self = this;
    load();
}

ReceivedProjectNotifier::~ReceivedProjectNotifier()
{
    // A callback already queued on the message thread then finds a null reference and does
    // nothing.
    masterReference.clear();
}

juce::File ReceivedProjectNotifier::getDefaultFile()
{
    return zarn::DataFolder::getProgramFolder().getChildFile ("lastreceived.ovd");
}

juce::Array<int> ReceivedProjectNotifier::parseIds (const juce::String& text)
{
    juce::StringArray pieces;
    pieces.addTokens (text, ":", "\"");

    juce::Array<int> ids;

    for (const auto& piece : pieces)
        ids.add (piece.getIntValue());

    return ids;
}

juce::String ReceivedProjectNotifier::formatIds (const juce::Array<int>& ids)
{
    juce::StringArray pieces;

    for (auto id : ids)
        pieces.add (juce::String (id));

    return pieces.joinIntoString (":");
}

juce::Array<int> ReceivedProjectNotifier::receivedIdsOf (const juce::String& reply)
{
    juce::var json;
    juce::Array<int> ids;

    if (zarn::JsonText::parse (reply, json).failed())
        return ids;

    for (const auto& project : zarn::CloudProjectMetadata::listFromJson (json, "received"))
        if (project.hasId)
            ids.add (project.id);

    return ids;
}

void ReceivedProjectNotifier::load()
{
    juce::String text;

    if (file.getFullPathName().isEmpty() || zarn::RegularFile::readText (file, maximumFileSize, text).failed())
        return;

    const auto ids = parseIds (text);
    const juce::ScopedLock sl (idsLock);
    knownIds = ids;
}

int ReceivedProjectNotifier::useTimeSlice()
{
    int status = 0;
    const auto reply = ApiWrapper::getCloudProjectList (&status, false);
    const auto ids = status == 200 ? receivedIdsOf (reply) : juce::Array<int>();

    if (ids.isEmpty())
        return pollInterval;

    bool unseen = false;

    {
        const juce::ScopedLock sl (idsLock);

        for (auto id : ids)
            unseen = unseen || ! knownIds.contains (id);

        if (knownIds.isEmpty() || unseen)
        {
            // The full list is kept, not just the new ids, because markSeen replaces the known ids
            // with it: known 3 and 5 with a reply of 3, 5 and 9 gives pending 3, 5 and 9.
            pendingIds = ids;
            unseen = true;
        }
    }

    if (unseen)
    {
        juce::MessageManager::callAsync ([weak = self] {
            if (auto* notifier = weak.get())
                if (notifier->onNewReceivedProjects != nullptr)
                    notifier->onNewReceivedProjects();
        });
    }

    return pollInterval;
}

void ReceivedProjectNotifier::markSeen()
{
    juce::Array<int> ids;

    {
        const juce::ScopedLock sl (idsLock);
        knownIds = pendingIds;
        // Copied so that the file is written without holding the lock, which the polling thread
        // may want.
        ids = knownIds;
    }

    if (ids.isEmpty() && ! file.exists())
        return;

    // The whole file is replaced in one step; when that fails the old file stays.
    zarn::DataFolder::replaceFilePrivately (file, formatIds (ids));
}

juce::Array<int> ReceivedProjectNotifier::getKnownIds() const
{
    const juce::ScopedLock sl (idsLock);
    return knownIds;
}

juce::Array<int> ReceivedProjectNotifier::getPendingIds() const
{
    const juce::ScopedLock sl (idsLock);
    return pendingIds;
}
