#pragma once

#include "zarn_DeleteEntriesThread.h"
#include "zarn_GetEntriesThread.h"
#include "zarn_RecordingEntriesComponent.h"
#include "zarn_RecordingReleasesComponent.h"
#include "zarn_UpdateThread.h"

/**
    The "Published Credits" page: the signed-in user's published releases above their
    recordings, a search field, and the requests that fetch, change and delete them. Requests
    report back through application commands; every result is shown in an alert, and a
    successful change reloads the lists.
*/
class EntriesContainer : public zarn::ViewportChild, public juce::ApplicationCommandTarget
{
public:
    /** Registers its commands with the manager; alerts and choosers go through the prompts. */
    EntriesContainer (juce::ApplicationCommandManager& commandManager, zarn::Prompts& prompts);
    ~EntriesContainer() override;

    /** Fetches the signed-in user's published entries. */
    void fetchEntries();

    /** Fetches the entries matching the search field's text (all of them when it is empty). */
    void searchEntries();

    void displayUserEntries();
    void updateRecording();
    void updateRelease();
    void displayUpdateResult();
    void displayDeleteResult();

    RecordingEntriesComponent& getRecordingsList() noexcept { return recordingsList; }
    RecordingReleasesComponent& getReleasesList() noexcept { return releasesList; }
    GetEntriesThread& getEntriesThread() noexcept { return getThread; }
    DeleteEntriesThread& getDeleteThread() noexcept { return deleteThread; }
    UpdateThread& getUpdateThread() noexcept { return updateThread; }
    zarn::SearchField<zarn::OrvaneTextEditor>& getSearchField() noexcept { return *searchField; }

    /** "Public" or "Private", " / ", then "Locked" or "Unlocked"; a flag is set only when its
        value reads as the integer 1. */
    static juce::String statusText (const juce::var& isPublic, const juce::var& isLocked);

    //==============================================================================
    juce::ApplicationCommandTarget* getNextCommandTarget() override;
    void getAllCommands (juce::Array<juce::CommandID>& commands) override;
    void getCommandInfo (juce::CommandID commandID, juce::ApplicationCommandInfo& result) override;
    bool perform (const juce::ApplicationCommandTarget::InvocationInfo& info) override;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    /** A menu action that sets one flag of an entry. */
    struct FlagChange
    {
        int action;
        const char* key;
        const char* value;
    };

    template <size_t numChanges>
    void act (const juce::String& id, int action, const juce::String& model, const FlagChange (&changes)[numChanges],
              int deleteAction);

    void launchGet (juce::Thread::Priority priority, const juce::String& searchText);
    void startUpdate (const juce::String& id, const juce::String& model, const juce::String& key,
                      const juce::String& value);
    void startDelete (const juce::String& id, const juce::String& model);

    juce::ApplicationCommandManager& commandManager;
    zarn::Prompts& prompts;
    juce::WeakReference<juce::ApplicationCommandTarget> commandTarget;
    RecordingEntriesComponent recordingsList;
    RecordingReleasesComponent releasesList;
    GetEntriesThread getThread { this, this };
    DeleteEntriesThread deleteThread { this, this };
    UpdateThread updateThread { this, this };
    std::unique_ptr<zarn::SearchField<zarn::OrvaneTextEditor>> searchField;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EntriesContainer)
};
