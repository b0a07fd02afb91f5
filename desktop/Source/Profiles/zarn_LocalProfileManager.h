#pragma once

#include <zarn_widgets/zarn_widgets.h>

#include <functional>
#include <memory>

namespace zarn
{
/**
    The participant profiles saved on this computer: one LOCAL_PROFILE_LIST tree, loaded from
    "LocalProfiles.ovd" in the user's "Orvane" data folder and written back (privately and
    atomically) after every change by a save posted to the message thread.

    On the first start without a profile file the profiles of the older "Profiles.ovd" are taken
    over once. Users can import and export profile files ("*.ovd"). A profile file that cannot be
    read at start is kept aside as a ".damaged" copy before anything is written over it.

    The profile file keeps each participant's SSN sealed for the user (zarn::TokenProtector, as
    the stored tokens are); exported files carry it as it is. Numbers in the clear, from files
    written before, are read as they are; one sealed with another key (another computer's
    profile file) reads as no number.

    Everything runs on the message thread; tree listeners (such as LocalProfileBox) hear of
    every child added or removed synchronously.
*/
class LocalProfileManager : public juce::FileBasedDocument
{
public:
    /** Called with whether the profile file was written. */
    using Completion = std::function<void (bool)>;

    /**
        An empty profile file means the default one (created when missing); an empty older file
        means the default "Profiles.ovd" beside it.
    */
    explicit LocalProfileManager (const juce::File& profileFile = {}, const juce::File& legacyFile = {});
    ~LocalProfileManager() override;

    /** The default profile file; creates it, holding an empty list, when it does not exist. */
    static juce::File getProfilesFile();

    /** Where the default profile file lives, without creating it. */
    static juce::File getDefaultProfilesFile();

    /** The older profile file, read once and never written. */
    static juce::File getLegacyProfilesFile();

    /** What the user should be told when the profile file was damaged or unreadable at load
        (what happened and where the file is); empty when it loaded or was missing. */
    const juce::String& getLoadProblem() const noexcept { return loadProblem; }

    /** The LOCAL_PROFILE_LIST tree, shared. */
    juce::ValueTree& getProfileList() noexcept { return profiles; }

    /** One profile per child of the given list tree, in child order, sharing the children. */
    static juce::Array<LocalProfile> getProfiles (const juce::ValueTree& profileList);

    juce::Array<LocalProfile> getProfiles() const;
    juce::StringArray getProfileNames() const;

    /** True when a profile has exactly this name. */
    bool containsProfile (const juce::String& name) const;

    /** Appends the profile unless its name exists (then nothing happens), then saves. */
    void addProfile (const LocalProfile& profile, Completion completion);

    /**
        Stores the profile: when its name exists and overwrite is false nothing happens; with
        overwrite the existing profile keeps its place and gets the new participant. Otherwise the
        profile is appended. Saves when save is true.
    */
    void saveProfile (const LocalProfile& profile, bool overwrite, bool save, Completion completion);
    void overwriteProfile (const LocalProfile& profile, Completion completion);

    /** Removes the first profile of that name, then saves; nothing when there is none. */
    void removeProfile (const juce::String& name, Completion completion);
    void removeAllProfiles (Completion completion);

    /** Appends each profile whose name is not in the list yet, then saves. */
    void addProfiles (const juce::Array<LocalProfile>& profiles, Completion completion);

    /** Asks for a profile file through the prompts and imports it; cancelling does nothing. */
    void importProfiles (Prompts& prompts, Completion completion);

    /**
        Adds the profiles of a profile file whose names are new, then saves. A file that is not a
        profile file adds nothing and reports false.
    */
    void importProfilesFromFile (const juce::File& file, Completion completion);

    /** Asks for a file to save through the prompts and exports to it; cancelling does nothing. */
    void exportProfiles (Prompts& prompts, Completion completion);

    /** Writes the list to the file at once; the manager's own file stays its file. */
    void exportProfilesToFile (const juce::File& file, Completion completion);

    /** Appends the profiles of the older profile file (no name check), then saves. */
    void importLegacyProfiles();

    /** Posts a save of the whole list to the message thread; the completion hears the result. */
    void saveAsync (Completion completion);

    juce::String getDocumentTitle() override;
    juce::Result loadDocument (const juce::File& file) override;
    juce::Result saveDocument (const juce::File& file) override;
    juce::File getLastDocumentOpened() override;
    void setLastDocumentOpened (const juce::File& file) override;

private:
    void appendProfileTree (const juce::ValueTree& profileTree);
    juce::ValueTree findProfile (const juce::String& name) const;

    juce::ValueTree profiles;
    juce::File legacyFile;
    bool keepFile = false; // the profiles file could not be read and must not be written over
    juce::String loadProblem;

    JUCE_DECLARE_WEAK_REFERENCEABLE (LocalProfileManager)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LocalProfileManager)
};
} // namespace zarn
