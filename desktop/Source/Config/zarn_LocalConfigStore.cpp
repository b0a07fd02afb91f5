/*
 * Keeps the session and the preferences as an XML tree in memory, backed by one file. The
 * constructor loads the file or builds a default tree; getters and setters then work on the tree
 * alone, and save() writes the whole document. If the file can't be read, or is damaged and can't
 * be copied aside, keepFile makes later writes fail. Loads, saves and the pending problem text
 * share one lock across all stores in the process; getters and setters take none.
 */
#include "zarn_LocalConfigStore.h"

#include <zarn_cloud/zarn_cloud.h>

const juce::Identifier LocalConfigStore::rootTag ("VellomarConfig");
const juce::Identifier LocalConfigStore::sessionTag ("Session");
const juce::Identifier LocalConfigStore::preferencesTag ("Preferences");
const juce::Identifier LocalConfigStore::idTag ("Id");
const juce::Identifier LocalConfigStore::tokenTag ("Token");
const juce::Identifier LocalConfigStore::shouldPersistTag ("ShouldPersist");
const juce::Identifier LocalConfigStore::rinDirectoryTag ("RinDirectory");
const juce::Identifier LocalConfigStore::lastWindowPositionAttribute ("LastWindowPosition");

namespace
{
// Held during every load and save of a configuration file in this process.
juce::CriticalSection& fileLock()
{
    static juce::CriticalSection lock;
    return lock;
}

// A missing file may be created, but writing defaults over one that failed to read would lose its
// settings, so the two are kept apart.
enum class ReadResult
{
    read,
    missing,
    failed
};

// What the last load that met a damaged or unreadable file found; read under fileLock.
juce::String& pendingLoadProblem()
{
    static juce::String problem;
    return problem;
}

// Far above any configuration this program writes.
constexpr juce::int64 maxFileBytes = 4 * 1024 * 1024;

ReadResult readText (const juce::File& file, juce::String& text)
{
    // An empty path or a directory counts as missing too; the default write that follows then
    // fails and the store works in memory.
    if (file.getFullPathName().isEmpty() || file.isDirectory() || ! file.existsAsFile())
        return ReadResult::missing;

    return zarn::RegularFile::readText (file, maxFileBytes, text).wasOk() ? ReadResult::read : ReadResult::failed;
}
} // namespace

LocalConfigStore::LocalConfigStore()
    : LocalConfigStore (getDefaultFile())
{
}

LocalConfigStore::LocalConfigStore (const juce::File& configFile)
    : file (configFile)
{
    load();
}

LocalConfigStore::~LocalConfigStore() = default;

juce::File LocalConfigStore::getDefaultFile()
{
    return zarn::DataFolder::getProgramFolder().getChildFile ("sessioncfg");
}

juce::String LocalConfigStore::takeLoadProblem()
{
    const juce::ScopedLock sl (fileLock());
    // Taken and emptied in one step, so a problem is handed out once; a later problem replaces one
    // not yet taken.
    return std::exchange (pendingLoadProblem(), {});
}

void LocalConfigStore::load()
{
    const juce::ScopedLock sl (fileLock());

    juce::String text;

    switch (readText (file, text))
    {
        case ReadResult::missing:
            createDefault (true);
            return;

        case ReadResult::failed:
            // The file is there but can't be read: work with empty values and never write over
            // it, so the stored settings survive.
            zarn::AppLogger::write (zarn::AppLogger::warn, "The configuration file can't be read; it is left as it is",
                                    file.getFullPathName());
            createDefault (false);
            keepFile = true;
            pendingLoadProblem() = "Your settings file can't be read, so settings you change now won't be kept. "
                                   "The file is left as it is:\n"
                + file.getFullPathName();
            return;

        case ReadResult::read:
            break;
    }

    // root owns both sections, so whenever it is replaced, session and preferences must be set
    // anew, as below or in createDefault().
    root = zarn::XmlText::parse (text);

    if (root == nullptr)
    {
        // A damaged file is kept aside before a new one takes its place.
        const auto aside = file.getSiblingFile (file.getFileName() + ".damaged").getNonexistentSibling();
        // The copy decides the rest: if it succeeds, defaults may replace the damaged file; if
        // not, keepFile preserves the only copy there is.
        const auto keptAside = file.copyFileTo (aside);
        zarn::AppLogger::write (zarn::AppLogger::warn, "The configuration file is damaged",
                                keptAside ? "kept as " + aside.getFullPathName() : "left as it is: " + file.getFullPathName());
        createDefault (keptAside);
        keepFile = ! keptAside;
        pendingLoadProblem() = keptAside
            ? "Your settings file was damaged, so the settings start again from their defaults. "
              "The old file is kept as:\n"
                + aside.getFullPathName()
            : "Your settings file is damaged and couldn't be copied aside, so settings you change now "
              "won't be kept. The file is left as it is:\n"
                + file.getFullPathName();
        return;
    }

    session = findChild (root.get(), sessionTag);

    // A file without this section still loads; the new element reaches the disk with the next
    // save().
    if (session == nullptr)
        session = root->createNewChildElement (sessionTag);

    preferences = findChild (root.get(), preferencesTag);

    if (preferences == nullptr)
        preferences = root->createNewChildElement (preferencesTag);
}

// A failed write is not reported from here; the store goes on with the tree in memory.
void LocalConfigStore::createDefault (bool writeFile)
{
    root = std::make_unique<juce::XmlElement> (rootTag);
    session = root->createNewChildElement (sessionTag);
    preferences = root->createNewChildElement (preferencesTag);

    if (writeFile)
        writeDocument();
}

bool LocalConfigStore::writeDocument() const
{
    // Checked here, beneath both save() and createDefault(), so neither can write over a file that
    // must be kept.
    if (keepFile || root == nullptr || file.getFullPathName().isEmpty())
        return false;

    return zarn::DataFolder::replaceFilePrivately (file, root->toString());
}

bool LocalConfigStore::save()
{
    // Taken here and not in writeDocument(), which load() reaches with the lock already held.
    const juce::ScopedLock sl (fileLock());
    return writeDocument();
}

// Returns the first child whose tag matches, ignoring case. Reads and writes both look up elements
// here, so a file with a lowercase token element has that one updated instead of gaining a second.
juce::XmlElement* LocalConfigStore::findChild (const juce::XmlElement* parent, const juce::Identifier& tag)
{
    if (parent == nullptr)
        return nullptr;

    for (auto* child : parent->getChildIterator())
        if (child->getTagName().equalsIgnoreCase (tag.toString()))
            return child;

    return nullptr;
}

// A missing section, a missing element and an empty element all read as an empty text.
juce::String LocalConfigStore::childText (const juce::XmlElement* section, const juce::Identifier& tag)
{
    if (auto* child = findChild (section, tag))
        return child->getAllSubText();

    return {};
}

void LocalConfigStore::setChildText (juce::XmlElement* section, const juce::Identifier& tag, const juce::String& text)
{
    if (section == nullptr)
        return;

    auto* child = findChild (section, tag);

    if (child == nullptr)
        child = section->createNewChildElement (tag);

    // Text is itself a child element, so the old one goes first; otherwise storing a and then b
    // would read back as ab.
    child->deleteAllChildElements();

    if (text.isNotEmpty())
        child->addTextElement (text);
}

juce::String LocalConfigStore::getSessionId() const
{
    return childText (session, idTag);
}

juce::String LocalConfigStore::getSessionToken() const
{
    const auto stored = childText (session, tokenTag);

    if (stored.isEmpty())
        return {};

    // A token held as plain text (or sealed with another key) is passed on as it stands;
    // the service then refuses it and the user signs in again.
    return zarn::TokenProtector().unprotect (stored).value_or (stored);
}

bool LocalConfigStore::getShouldPersist() const
{
    // The comparison is exact: True, 1 or a missing element gives false.
    return childText (session, shouldPersistTag) == "true";
}

juce::String LocalConfigStore::getRinDirectory() const
{
    return childText (preferences, rinDirectoryTag);
}

// Like the other setters, this changes only the tree; the value is lost unless save() follows.
void LocalConfigStore::setSessionId (const juce::String& id)
{
    setChildText (session, idTag, id);
}

void LocalConfigStore::setSessionToken (const juce::String& token)
{
    // The element holds what protect() returns, so the token has to be read through
    // getSessionToken(), which reverses it.
    setChildText (session, tokenTag, zarn::TokenProtector().protect (token));
}

void LocalConfigStore::setShouldPersist (bool shouldPersist)
{
    setChildText (session, shouldPersistTag, shouldPersist ? "true" : "false");
}

void LocalConfigStore::setRinDirectory (const juce::String& path)
{
    // An empty path leaves an empty element, which reads as if none had been set.
    setChildText (preferences, rinDirectoryTag, path);
}
