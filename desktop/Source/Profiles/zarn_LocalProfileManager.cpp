/*
 * Keeps participant profiles in one tree and mirrors that tree to an XML file. Edits change the
 * tree at once; saveAsync then posts a write of the whole list through saveDocument, while an
 * export calls saveDocument directly. Reading goes through readXml and profileFromXml, which opens
 * sealed numbers, so the tree in memory holds them in the clear, and profilesToXml seals them
 * again for the manager's own file. The constructor settles keepFile, and saveDocument obeys it
 * from then on.
 */
#include "zarn_LocalProfileManager.h"

#include <zarn_cloud/zarn_cloud.h>

namespace zarn
{
namespace
{
// Far above any list of profiles a person keeps.
constexpr juce::int64 maxFileBytes = 16 * 1024 * 1024;

// A file that is there but can't be read whole: too large, or not opened.
bool isUnreadable (const juce::File& file)
{
    // A missing file counts as readable here, so a first start isn't reported as a problem. The
    // test stream is opened only after the type and size checks have passed.
    return file.existsAsFile()
        && (! RegularFile::isRegular (file) || file.getSize() > maxFileBytes || ! juce::FileInputStream (file).openedOk());
}

// Null covers both a failed read and text that doesn't parse; the constructor tells the two apart
// with isUnreadable.
std::unique_ptr<juce::XmlElement> readXml (const juce::File& file)
{
    juce::String text;

    if (RegularFile::readText (file, maxFileBytes, text).failed())
        return nullptr;

    return XmlText::parse (text);
}

juce::String profileNameOf (const juce::ValueTree& profile)
{
    return profile.getProperty (IDs::profile_name).toString();
}

// Only the root tag is checked; importProfilesFromFile checks the type of each child itself.
bool isProfileFile (const juce::XmlElement& root)
{
    return root.hasTagName (IDs::LOCAL_PROFILE_LIST.toString());
}

// The SSN of each profile's participant, as the profile element holds it.
template <typename Function>
void forEachSsn (juce::XmlElement& profile, Function&& function)
{
    // The number is held as a copy, so the function may replace the attribute it came from.
    // Participants without a number are skipped, so an empty string is never sealed or opened.
    for (auto* participant : profile.getChildWithTagNameIterator (IDs::PARTICIPANT.toString()))
        if (const auto ssn = participant->getStringAttribute (IDs::ssn.toString()); ssn.isNotEmpty())
            function (*participant, ssn);
}

/** A profile read from a file: a sealed SSN opened; one sealed elsewhere (with another key) is
    dropped rather than taken as the number; one in the clear (files written before numbers
    were sealed, exported files) taken as it is. */
juce::ValueTree profileFromXml (juce::XmlElement& profile, const TokenProtector& protector)
{
    // Changes the passed element in place, which has to happen before the tree is built from it
    // below.
    forEachSsn (profile, [&] (juce::XmlElement& participant, const juce::String& ssn) {
        if (const auto opened = protector.unprotect (ssn))
            participant.setAttribute (IDs::ssn.toString(), *opened);
        else if (TokenProtector::hasProtectedForm (ssn))
            participant.setAttribute (IDs::ssn.toString(), juce::String());
    });

    return juce::ValueTree::fromXml (profile);
}

/** The profiles as a profile file holds them; with sealed, each SSN sealed for this user.
    Nothing when a number can't be sealed: it is never written in the clear there. */
std::unique_ptr<juce::XmlElement> profilesToXml (const juce::ValueTree& profiles, bool sealed)
{
    // The XML is built fresh from the tree, so sealing changes only this output and the profiles
    // in memory keep their plain numbers.
    auto root = std::make_unique<juce::XmlElement> (IDs::LOCAL_PROFILE_LIST.toString());
    const TokenProtector protector;
    auto allSealed = true;

    for (auto child : profiles)
    {
        if (auto xml = child.createXml())
        {
            if (sealed)
                forEachSsn (*xml, [&] (juce::XmlElement& participant, const juce::String& ssn) {
                    const auto protectedSsn = protector.protect (ssn);
                    // One failure sticks: if the second of three numbers can't be sealed,
                    // allSealed stays false even though the third succeeds, and the whole result
                    // is dropped. Without sealing it stays true.
                    allSealed = allSealed && protectedSsn.isNotEmpty();
                    participant.setAttribute (IDs::ssn.toString(), protectedSsn);
                });

            // The root takes ownership of the released element.
            root->addChildElement (xml.release());
        }
    }

    return allSealed ? std::move (root) : nullptr;
}
} // namespace

LocalProfileManager::LocalProfileManager (const juce::File& profileFile, const juce::File& legacy)
    : juce::FileBasedDocument (".ovd", "*.ovd", "Select Profiles", "Save Profiles"),
      profiles (IDs::LOCAL_PROFILE_LIST),
      legacyFile (legacy == juce::File() ? getLegacyProfilesFile() : legacy)
{
    auto file = profileFile == juce::File() ? getDefaultProfilesFile() : profileFile;
    // Must be worked out before getProfilesFile runs, because that call creates the missing
    // default file and the older profiles would then never be taken over.
    auto shouldImportLegacy = legacyFile.existsAsFile() && ! file.existsAsFile();

    if (profileFile == juce::File())
        file = getProfilesFile();

    // Set before loading, since loadDocument and saveDocument both compare their argument with
    // getFile().
    setFile (file);

    // A missing or zero-length file also fails to load, but its size of 0 keeps it out of this
    // branch: the list just starts empty and later saves may write the file.
    if (loadDocument (file).failed() && file.getSize() > 0)
    {
        // A damaged file is kept aside before later saves replace it; one that can't be read,
        // or can't be kept aside, is never written over.
        const auto aside = file.getSiblingFile (file.getFileName() + ".damaged").getNonexistentSibling();
        keepFile = isUnreadable (file) || ! file.copyFileTo (aside);

        if (keepFile)
        {
            AppLogger::write (AppLogger::warn, "The profiles file can't be read; it is left as it is", file.getFullPathName());
            loadProblem = "Your saved profiles can't be read, so profiles you change now won't be kept. "
                          "The file is left as it is:\n"
                + file.getFullPathName();
        }
        else
        {
            // The copy of LocalProfiles.ovd is named LocalProfiles.ovd.damaged, or a numbered
            // variant when that name is taken, so an earlier copy survives.
            loadProblem = "Your saved profiles file was damaged, so the list starts empty. "
                          "The old file is kept as:\n"
                + aside.getFullPathName();
        }
    }

    // JUCE's setFile marks the document as changed when the file differs, though nothing has been
    // edited yet.
    setChangedFlag (false);

    if (shouldImportLegacy)
        importLegacyProfiles();
}

LocalProfileManager::~LocalProfileManager() = default;

juce::File LocalProfileManager::getDefaultProfilesFile()
{
    return DataFolder::getOrvaneFolder().getChildFile ("LocalProfiles.ovd");
}

juce::File LocalProfileManager::getLegacyProfilesFile()
{
    return DataFolder::getOrvaneFolder().getChildFile ("Profiles.ovd");
}

juce::File LocalProfileManager::getProfilesFile()
{
    auto file = getDefaultProfilesFile();

    if (! file.existsAsFile())
        DataFolder::replaceFilePrivately (file, juce::XmlElement (IDs::LOCAL_PROFILE_LIST.toString()).toString());

    return file;
}

juce::Array<LocalProfile> LocalProfileManager::getProfiles (const juce::ValueTree& profileList)
{
    return LocalProfile::createListFromTree (profileList);
}

juce::Array<LocalProfile> LocalProfileManager::getProfiles() const
{
    return getProfiles (profiles);
}

juce::StringArray LocalProfileManager::getProfileNames() const
{
    juce::StringArray names;

    for (auto& profile : getProfiles())
        names.add (profile.profile_name.get());

    return names;
}

// Returns a handle to the stored child, not a copy, so changes made through it reach the list. The
// comparison is case-sensitive: "Anna" and "anna" are two profiles. A child without a name
// property matches the empty name.
juce::ValueTree LocalProfileManager::findProfile (const juce::String& name) const
{
    for (auto child : profiles)
        if (profileNameOf (child) == name)
            return child;

    return {};
}

bool LocalProfileManager::containsProfile (const juce::String& name) const
{
    return findProfile (name).isValid();
}

void LocalProfileManager::appendProfileTree (const juce::ValueTree& profileTree)
{
    // A tree can only have one parent: one taken from another list is copied.
    profiles.appendChild (profileTree.getParent().isValid() ? profileTree.createCopy() : profileTree, nullptr);
}

void LocalProfileManager::addProfile (const LocalProfile& profile, Completion completion)
{
    // Returning here also means the completion is never called; the same holds for saveProfile
    // without overwrite and for removeProfile with an unknown name.
    if (containsProfile (profile.profile_name.get()))
        return;

    appendProfileTree (profile.tree);
    saveAsync (std::move (completion));
}

void LocalProfileManager::saveProfile (const LocalProfile& profile, bool overwrite, bool save, Completion completion)
{
    if (auto existing = findProfile (profile.profile_name.get()); existing.isValid())
    {
        if (! overwrite)
            return;

        // Only the participant's contents are replaced; the profile's own properties and other
        // children stay. If either side has no participant the stored profile is left as it was,
        // yet a requested save still runs.
        auto storedParticipant = existing.getChildWithName (IDs::PARTICIPANT);
        auto newParticipant = profile.tree.getChildWithName (IDs::PARTICIPANT);

        // The source is copied first because a profile obtained from getProfiles() can share the
        // very node being written to.
        if (storedParticipant.isValid() && newParticipant.isValid())
            storedParticipant.copyPropertiesAndChildrenFrom (newParticipant.createCopy(), nullptr);
    }
    else
    {
        appendProfileTree (profile.tree);
    }

    if (save)
        saveAsync (std::move (completion));
}

void LocalProfileManager::overwriteProfile (const LocalProfile& profile, Completion completion)
{
    saveProfile (profile, true, true, std::move (completion));
}

void LocalProfileManager::removeProfile (const juce::String& name, Completion completion)
{
    auto existing = findProfile (name);

    if (! existing.isValid())
        return;

    profiles.removeChild (existing, nullptr);
    saveAsync (std::move (completion));
}

void LocalProfileManager::removeAllProfiles (Completion completion)
{
    profiles.removeAllChildren (nullptr);
    saveAsync (std::move (completion));
}

void LocalProfileManager::addProfiles (const juce::Array<LocalProfile>& newProfiles, Completion completion)
{
    // The name check sees profiles appended earlier in this loop, so of two new profiles with the
    // same name only the first is added. A save follows even when none was added.
    for (auto& profile : newProfiles)
        if (! containsProfile (profile.profile_name.get()))
            appendProfileTree (profile.tree);

    saveAsync (std::move (completion));
}

void LocalProfileManager::importProfiles (Prompts& prompts, Completion completion)
{
    // The answer may arrive after the manager is gone; the weak reference then reads as null and
    // the choice is ignored.
    juce::WeakReference<LocalProfileManager> self (this);

    const Prompts::FileRequest request { "Select Profiles To Import...", {}, "*.ovd" };

    prompts.chooseFileToOpen (request, [self, completion = std::move (completion)] (const juce::File& file) {
        if (self != nullptr && file != juce::File())
            self->importProfilesFromFile (file, completion);
    });
}

void LocalProfileManager::importProfilesFromFile (const juce::File& file, Completion completion)
{
    auto root = readXml (file);

    if (root == nullptr || ! isProfileFile (*root))
    {
        if (completion != nullptr)
            completion (false);

        return;
    }

    juce::Array<LocalProfile> imported;
    const TokenProtector protector;

    // All children are converted before the list is touched. Those that aren't LOCAL_PROFILE are
    // skipped without failing the import.
    for (auto* child : root->getChildIterator())
    {
        auto tree = profileFromXml (*child, protector);

        if (tree.hasType (IDs::LOCAL_PROFILE))
            imported.add (LocalProfile (tree));
    }

    addProfiles (imported, std::move (completion));
}

void LocalProfileManager::exportProfiles (Prompts& prompts, Completion completion)
{
    juce::WeakReference<LocalProfileManager> self (this);

    const Prompts::FileRequest request { "Select File To Save Profiles...", {}, "*.ovd" };

    prompts.chooseFileToSave (request, [self, completion = std::move (completion)] (const juce::File& file) {
        if (self != nullptr && file != juce::File())
            self->exportProfilesToFile (file, completion);
    });
}

void LocalProfileManager::exportProfilesToFile (const juce::File& file, Completion completion)
{
    // Calls saveDocument directly, not JUCE's save-as, which would make the exported file the
    // document's own. Choosing the manager's own file gives the sealed form, or a refusal when
    // keepFile is set.
    auto ok = saveDocument (file).wasOk();

    if (completion != nullptr)
        completion (ok);
}

void LocalProfileManager::importLegacyProfiles()
{
    auto root = readXml (legacyFile);

    if (root == nullptr)
        return;

    // The tag is matched in either case, and fromLegacyXml converts each element to the current
    // tree form.
    for (auto* child : root->getChildIterator())
        if (child->getTagName().equalsIgnoreCase ("Profile"))
            appendProfileTree (LocalProfile::fromLegacyXml (child).tree);

    saveAsync (nullptr);
}

void LocalProfileManager::saveAsync (Completion completion)
{
    juce::WeakReference<LocalProfileManager> self (this);

    // The list is read when the message runs, not when it is posted, so later edits made before
    // then are included. If the manager has been destroyed by that time, neither the write nor the
    // completion happens.
    juce::MessageManager::callAsync ([self, completion = std::move (completion)] {
        if (self == nullptr)
            return;

        auto ok = self->saveDocument (self->getFile()).wasOk();

        if (completion != nullptr)
            completion (ok);
    });
}

juce::String LocalProfileManager::getDocumentTitle()
{
    return getFile().getFileName();
}

juce::Result LocalProfileManager::loadDocument (const juce::File& file)
{
    // Cleared before reading, so a failed load leaves an empty list rather than the previous one.
    profiles.removeAllChildren (nullptr);

    auto root = readXml (file);

    if (root == nullptr)
        return juce::Result::fail ("Could not parse XML file.");

    if (! file.getFullPathName().equalsIgnoreCase (getFile().getFullPathName()))
        setFile (file);

    // One protector serves all the profiles in the file.
    const TokenProtector protector;

    for (auto* child : root->getChildIterator())
    {
        auto tree = profileFromXml (*child, protector);

        if (tree.isValid())
            profiles.appendChild (tree, nullptr);
    }

    return juce::Result::ok();
}

juce::Result LocalProfileManager::saveDocument (const juce::File& file)
{
    // Applies to the manager's own file only; exporting the list elsewhere still works.
    if (keepFile && file == getFile())
        return juce::Result::fail ("The profiles file could not be read, so it is not written over.");

    // The program's own file keeps each SSN sealed; a file the user exports carries it as it is.
    const auto root = profilesToXml (profiles, file == getFile());

    // Checked before any writing, so the file on disk keeps its last good contents.
    if (root == nullptr)
        return juce::Result::fail ("A profile's number could not be protected, so the profiles are not written.");

    if (! DataFolder::replaceFilePrivately (file, root->toString()))
        return juce::Result::fail ("Could not write profiles to file.");

    return juce::Result::ok();
}

// No last document is remembered: this returns an empty file, and the setter below ignores what it
// is given.
juce::File LocalProfileManager::getLastDocumentOpened()
{
    return {};
}

void LocalProfileManager::setLastDocumentOpened (const juce::File&)
{
}
} // namespace zarn
