/*
 * Shows the user's releases and recordings and runs the requests behind them. Showing the page or
 * searching starts the fetch thread; when it is done, a command reaches perform, which calls
 * displayUserEntries to rebuild both lists from the thread's fields. A menu action takes the same
 * route through updateRecording or updateRelease to the update or delete thread, whose result
 * command shows an alert and, on success, fetches again. The threads' fields are filled in only
 * while that thread is free, then read back when its command arrives.
 */
#include "zarn_EntriesContainer.h"

#include "Alerts/zarn_Alerts.h"
#include "Application/zarn_CommandIds.h"
#include "Config/zarn_LocalConfigStore.h"
#include "zarn_EntryIds.h"
#include "zarn_EntryThreads.h"

#include <set>

namespace
{
constexpr int sideMargin = 50;
constexpr int topMargin = 25;
constexpr int searchRowHeight = 35;
constexpr int searchFieldWidth = 400;
constexpr int searchGap = 10;
constexpr int listGap = 50;
constexpr int extraHeight = 200;

const juce::String recordingsModel ("recordings");
const juce::String albumsModel ("albums");

// One row ties a command to its texts and its handler. Listing, describing and performing commands
// all walk the same table, so a command added here is known to all three.
struct CommandText
{
    juce::CommandID id;
    const char* shortName;
    const char* description;
    void (EntriesContainer::*handler)();
};

const CommandText commandTexts[] = {
    { CommandIds::displayUserEntries, "Display User Entries", "Displays the user entries that were fetched",
      &EntriesContainer::displayUserEntries },
    { CommandIds::updateRecording, "Update Recording", "Starts a recording update thread in the background",
      &EntriesContainer::updateRecording },
    { CommandIds::updateRelease, "Update Release", "Starts a release update thread in the background",
      &EntriesContainer::updateRelease },
    { CommandIds::displayUpdateResult, "Display Update Result", "Displays the result of the update thread to the user",
      &EntriesContainer::displayUpdateResult },
    { CommandIds::displayDeleteResult, "Display Delete Result", "Displays the result of the delete thread to the user",
      &EntriesContainer::displayDeleteResult },
};

// The flag is compared through its text, so the number 1 and the string "1" both count as set.
bool isSet (const juce::var& flag)
{
    return zarn::parseLeadingInteger (flag.toString()) == 1;
}

// Any model other than recordings is worded as a release.
juce::String entryWord (const juce::String& model)
{
    return model == recordingsModel ? "recording" : "release";
}
} // namespace

EntriesContainer::EntriesContainer (juce::ApplicationCommandManager& manager, zarn::Prompts& promptsToUse)
    : zarn::ViewportChild ("Published Entries"),
      commandManager (manager),
      prompts (promptsToUse),
      commandTarget (this),
      recordingsList (promptsToUse),
      releasesList (promptsToUse),
      searchField (std::make_unique<zarn::SearchField<zarn::OrvaneTextEditor>>())
{
    // Registering calls getAllCommands and getCommandInfo on this object at once, so both must
    // work this early; they need only the static table.
    commandManager.registerAllCommandsForTarget (this);

    searchField->setFont (zarn::Fonts::getMontserratRegular().withHeight (18.0f));
    searchField->onSearchClicked = [this] { searchEntries(); };
    // Nothing is fetched during construction; the request waits until the page is shown.
    onShownInViewport = [this] { fetchEntries(); };

    addAndMakeVisible (*searchField);
    addAndMakeVisible (releasesList);
    addAndMakeVisible (recordingsList);
}

EntriesContainer::~EntriesContainer()
{
    // The threads were given this page as owner and target. A timeout of -1 waits until each has
    // ended, so none still runs while the page's members are destroyed.
    getThread.stopThread (-1);
    deleteThread.stopThread (-1);
    updateThread.stopThread (-1);
}

juce::String EntriesContainer::statusText (const juce::var& isPublic, const juce::var& isLocked)
{
    // For example, flags "1" and "0" give "Public / Unlocked".
    return juce::String (isSet (isPublic) ? "Public" : "Private") + " / " + (isSet (isLocked) ? "Locked" : "Unlocked");
}

//==============================================================================
void EntriesContainer::fetchEntries()
{
    launchGet (juce::Thread::Priority::low, {});
}

void EntriesContainer::searchEntries()
{
    launchGet (juce::Thread::Priority::normal, searchField->getText());
}

void EntriesContainer::launchGet (juce::Thread::Priority priority, const juce::String& searchText)
{
    // The progress window is modal, so a second request can only come from code.
    if (! EntryThreads::isFreeToStart (getThread))
        return;

    // The session id is read again for each request, so one stored since the last fetch is used.
    getThread.userId = LocalConfigStore().getSessionId();
    getThread.model = recordingsModel;
    getThread.searchText = searchText;
    getThread.launchThread (priority);
}

void EntriesContainer::displayUserEntries()
{
    const auto status = getThread.status;

    // A 404 raises no alert. After any status the lists are still rebuilt, from whatever the
    // thread now holds.
    if (status != 200 && status != 404)
        prompts.tell (Alerts::publishedCreditsFailed());

    recordingsList.clearRows();
    releasesList.clearRows();
    // The map is emptied along with the rows, so an entry missing from the new results leaves no
    // hashid behind.
    recordingsList.hashIds.clear();

    for (const auto& recording : getThread.recordings)
    {
        const auto& tree = recording.tree;
        const auto id = tree["id"].toString();
        recordingsList.hashIds.set (id, tree["hashid"].toString());
        recordingsList.addEntry (recording.artist_name.get(), recording.title.get(), tree["created_at"].toString(),
                                 statusText (tree["is_public"], tree["is_locked"]), id);
    }

    std::set<juce::String> seenHashids;

    for (const auto& group : getThread.albums)
    {
        for (const auto& album : group)
        {
            const auto hashid = album.tree["hashid"].toString();

            // A release can occur in several groups but gets one row: hashids a, b, a add two
            // rows, because the second insert of a reports that it was already there.
            if (! seenHashids.insert (hashid).second)
                continue;

            releasesList.addEntry (album.album_title.get(), album.artist_name.get(), album.tree["id"].toString(), hashid);
        }
    }

    // The surrounding page is laid out first, since the row counts have changed and with them the
    // height needed here.
    if (auto* page = zarn::findViewportParent (this))
        page->resized();

    resized();

    // Lists whose size did not change were not laid out by the page.
    recordingsList.resized();
    releasesList.resized();
}

//==============================================================================
void EntriesContainer::updateRecording()
{
    static const FlagChange changes[] = {
        { RecordingEntry::lock, "is_locked", "1" },
        { RecordingEntry::unlock, "is_locked", "0" },
        { RecordingEntry::setSearchable, "is_searchable", "1" },
        { RecordingEntry::setNonSearchable, "is_searchable", "0" },
        { RecordingEntry::setPublic, "is_public", "1" },
        { RecordingEntry::setPrivate, "is_public", "0" },
    };

    // The delete action is passed on its own because it has no flag to set. Choosing unlock, for
    // example, matches the second row and sends is_locked as "0".
    act (recordingsList.pendingId, recordingsList.pendingAction, recordingsModel, changes, RecordingEntry::deleteRecording);
}

void EntriesContainer::updateRelease()
{
    static const FlagChange changes[] = {
        { ReleaseEntry::lock, "is_locked", "1" },
        { ReleaseEntry::unlock, "is_locked", "0" },
        { ReleaseEntry::setPublic, "is_public", "1" },
        { ReleaseEntry::setPrivate, "is_public", "0" },
    };

    act (releasesList.pendingId, releasesList.pendingAction, albumsModel, changes, ReleaseEntry::deleteRelease);
}

// Taking the table by reference lets the compiler supply its length, so the six recording rows and
// four release rows share this code. An action that is neither the delete action nor in the table
// does nothing.
template <size_t numChanges>
void EntriesContainer::act (const juce::String& id, int action, const juce::String& model,
                            const FlagChange (&changes)[numChanges], int deleteAction)
{
    if (action == deleteAction)
    {
        startDelete (id, model);
        return;
    }

    for (const auto& change : changes)
        if (change.action == action)
            startUpdate (id, model, change.key, change.value);
}

void EntriesContainer::startUpdate (const juce::String& id, const juce::String& model, const juce::String& key,
                                    const juce::String& value)
{
    // An entry without a usable id is never sent, so no change reaches a whole collection.
    if (! EntryIds::isUsable (id))
    {
        prompts.tell (Alerts::entryUpdateFailed (entryWord (model), "update"));
        return;
    }

    // While an update is under way a further one is dropped without an alert, and the running
    // request's fields stay untouched.
    if (! EntryThreads::isFreeToStart (updateThread))
        return;

    // The model is also read by displayUpdateResult to word its alert, so it must stay unchanged
    // until then.
    updateThread.model = model;
    updateThread.id = id;
    updateThread.setProperty (key, value);
    updateThread.launchThread (juce::Thread::Priority::normal);
}

void EntriesContainer::startDelete (const juce::String& id, const juce::String& model)
{
    if (! EntryIds::isUsable (id))
    {
        prompts.tell (Alerts::entryUpdateFailed (entryWord (model), "delete"));
        return;
    }

    if (! EntryThreads::isFreeToStart (deleteThread))
        return;

    // The thread clears the id after its request, so it has to be set before every launch.
    deleteThread.id = id;
    deleteThread.model = model;
    deleteThread.launchThread (juce::Thread::Priority::normal);
}

void EntriesContainer::displayUpdateResult()
{
    const auto word = entryWord (updateThread.model);

    if (updateThread.status == 200)
    {
        prompts.tell (Alerts::entryUpdated (word, "update"));
        fetchEntries();
    }
    else
    {
        prompts.tell (Alerts::entryUpdateFailed (word, "update"));
    }
}

void EntriesContainer::displayDeleteResult()
{
    const auto word = entryWord (deleteThread.model);

    // Both the HTTP status and the number in the reply's text must be 200. A status of 200 with
    // the text "404" is reported as a failure and the lists are not reloaded.
    if (deleteThread.status == 200 && zarn::parseLeadingInteger (deleteThread.responseText) == 200)
    {
        prompts.tell (Alerts::entryUpdated (word, "delete"));
        fetchEntries();
    }
    else
    {
        prompts.tell (Alerts::entryUpdateFailed (word, "delete"));
    }
}

//==============================================================================
juce::ApplicationCommandTarget* EntriesContainer::getNextCommandTarget()
{
    // Commands this page does not handle go on to the nearest parent component that is a command
    // target.
    return findFirstTargetParentComponent();
}

void EntriesContainer::getAllCommands (juce::Array<juce::CommandID>& commands)
{
    for (const auto& text : commandTexts)
        commands.add (text.id);
}

void EntriesContainer::getCommandInfo (juce::CommandID commandID, juce::ApplicationCommandInfo& result)
{
    for (const auto& text : commandTexts)
        if (text.id == commandID)
            result.setInfo (text.shortName, text.description, "Editing", 0);
}

bool EntriesContainer::perform (const juce::ApplicationCommandTarget::InvocationInfo& info)
{
    for (const auto& text : commandTexts)
    {
        if (text.id == info.commandID)
        {
            (this->*text.handler)();
            // True means the command was recognised, even if its handler started no request; false
            // lets the next target try.
            return true;
        }
    }

    return false;
}

//==============================================================================
void EntriesContainer::paint (juce::Graphics& g)
{
    g.fillAll (zarn::Palette::lightGrey);
}

void EntriesContainer::resized()
{
    const auto recordingsHeight = EntryList::heightFor (recordingsList.getNumRows());
    const auto releasesHeight = EntryList::heightFor (releasesList.getNumRows());
    // The fixed parts take 25 + 35 + 10 + 50 = 120 of the extra 200, which leaves 80 below the
    // recordings list. Raising a margin or gap uses up that space.
    const auto needed = recordingsHeight + releasesHeight + extraHeight;

    // The page grows to fit its lists but never shrinks.
    if (getHeight() < needed)
    {
        // The nested call finds the height equal to what is needed and goes on to the layout, so
        // this does not repeat.
        setSize (getWidth(), needed);
        return; // setSize lays the page out again
    }

    auto area = getLocalBounds();
    area.removeFromRight (sideMargin);
    area.removeFromLeft (sideMargin);
    area.removeFromTop (topMargin);

    auto searchRow = area.removeFromTop (searchRowHeight);
    // The field sits at the right edge and narrows with the page: a width of 600 leaves 500 and
    // the field takes 400, while a width of 420 leaves 320 and it takes all of that.
    searchField->setBounds (searchRow.removeFromRight (juce::jmin (searchFieldWidth, searchRow.getWidth())));

    area.removeFromTop (searchGap);
    releasesList.setBounds (area.removeFromTop (releasesHeight));
    area.removeFromTop (listGap);
    // Areas are cut from the top in display order, so moving a line here moves the list on the
    // page.
    recordingsList.setBounds (area.removeFromTop (recordingsHeight));
}
