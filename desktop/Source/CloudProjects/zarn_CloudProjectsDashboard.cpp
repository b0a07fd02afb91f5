/*
 * Shows one list of cloud projects and runs its fetch, download and delete, each on a thread
 * member of its own. Table actions start a download or a delete, and the completions bring the
 * results back here; a delete fetches the list again before telling its outcome. A busy thread is
 * not started twice: a second refresh adds its follow-up to the running one, while a second
 * download or delete is dropped. Prompt callbacks hold a SafePointer, whereas thread completions
 * rely on the destructor clearing them.
 */
#include "zarn_CloudProjectsDashboard.h"

#include "Alerts/zarn_Alerts.h"
#include "zarn_CloudProjectAlerts.h"

namespace
{
constexpr int margin = 50;
constexpr int searchTop = 15;
constexpr int searchWidth = 250;
constexpr int searchHeight = 30;

juce::File downloadsFolder()
{
    return juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("Downloads");
}
} // namespace

CloudProjectsDashboard::CloudProjectsDashboard (int listMode, zarn::Prompts& promptsToUse)
    : mode (listMode), prompts (promptsToUse), table (listMode)
{
    searchBox.setBorder ({ 3, 35, 1, 3 });
    addAndMakeVisible (searchBox);
    addAndMakeVisible (table);

    table.onAction = [this] (const zarn::CloudProjectMetadata& project, CloudProjectsTableComponent::Action action) {
        if (action == CloudProjectsTableComponent::download)
            downloadProject (project, false);
        else if (action == CloudProjectsTableComponent::openInEditor)
            downloadProject (project, true);
        else if (action == CloudProjectsTableComponent::remove)
            deleteProject (project);
    };

    // The list is fetched through this hook, not by the constructor.
    onShownInViewport = [this] { refresh ({}); };
}

CloudProjectsDashboard::~CloudProjectsDashboard()
{
    // A completion posted by a thread that is still finishing must not reach this list.
    listThread.completion = nullptr;
    downloadThread.completion = nullptr;
    deleteThread.completion = nullptr;
}

void CloudProjectsDashboard::refresh (std::function<void()> then)
{
    // A fetch under way shows its list first, then runs this caller's follow-up too.
    if (listThread.isThreadRunning())
    {
        // Wraps the earlier completion instead of replacing it: refresh (a) followed by refresh
        // (b) during the fetch shows the list, then runs a, then b. Without a follow-up there is
        // nothing to add.
        if (then != nullptr)
            listThread.completion = [previous = listThread.completion, then] {
                if (previous != nullptr)
                    previous();

                then();
            };

        return;
    }

    listThread.completion = [this, then] {
        showFetchedProjects();

        if (then != nullptr)
            then();
    };

    listThread.launchThread (juce::Thread::Priority::high);
}

void CloudProjectsDashboard::showFetchedProjects()
{
    projects = listThread.getProjects();
    // Turns the fetched order round: 1, 2, 3 is shown as 3, 2, 1.
    std::reverse (projects.begin(), projects.end());
    table.setProjects (projects);
    // The height depends on the number of rows, so this comes after the table has its projects.
    notifyContentSizeChanged();
}

void CloudProjectsDashboard::downloadProject (const zarn::CloudProjectMetadata& project, bool openAfterwards)
{
    prompts.chooseFolder ({ "Select destination folder", downloadsFolder(), {} },
                          [self = juce::Component::SafePointer<CloudProjectsDashboard> (this), project, openAfterwards] (const juce::File& folder) {
                              // Tested when the answer comes, not when the question is asked: by
                              // then the list may be gone, no folder may have been chosen, or
                              // another download may have started.
                              if (self == nullptr || folder == juce::File() || self->downloadThread.isThreadRunning())
                                  return;

                              auto& thread = self->downloadThread;
                              thread.prepare (project, folder.getFullPathName());
                              // The plain pointer depends on the destructor, which clears this
                              // completion before the list goes.
                              thread.completion = [list = self.getComponent(), openAfterwards] { list->downloadFinished (openAfterwards); };
                              thread.launchThread (juce::Thread::Priority::high);
                          });
}

void CloudProjectsDashboard::downloadFinished (bool openAfterwards)
{
    if (! downloadThread.wasSaved())
    {
        prompts.tell (CloudProjectAlerts::downloadFailed());
        return;
    }

    const auto file = downloadThread.getSavedFile();

    if (openAfterwards)
    {
        // Opening in the editor shows no success message; only a plain download asks about the
        // folder.
        if (onOpenRinFile != nullptr)
            onOpenRinFile (file);

        return;
    }

    prompts.ask (CloudProjectAlerts::projectDownloaded(), [safe = juce::Component::SafePointer<CloudProjectsDashboard> (this), file] (int answer) {
        // After answer 1 the notice appears if the file no longer exists, no openFolder is set, or
        // openFolder returns false. The order of the tests means that openFolder is called only
        // for an existing file.
        if (safe != nullptr && answer == 1 && ! (file.exists() && safe->openFolder != nullptr && safe->openFolder (file.getParentDirectory())))
            safe->prompts.tell (Alerts::folderNotOpened (file));
    });
}

void CloudProjectsDashboard::deleteProject (const zarn::CloudProjectMetadata& project)
{
    // Preparing the thread again would replace the project that the running delete works on.
    if (deleteThread.isThreadRunning())
        return;

    deleteThread.prepare (project);
    deleteThread.completion = [this] {
        // Copied now, because another delete may start before the refresh has finished and called
        // back.
        const auto status = deleteThread.getHttpStatus();
        refresh ([this, status] { showDeleteResult (status); });
    };

    deleteThread.launchThread (juce::Thread::Priority::high);
}

void CloudProjectsDashboard::showDeleteResult (int status)
{
    // Only 200 counts as deleted; any other status, such as 404, gives the failure message.
    prompts.tell (status == 200 ? CloudProjectAlerts::projectDeleted() : CloudProjectAlerts::projectNotDeleted());
}

int CloudProjectsDashboard::getContentHeight()
{
    // An empty list still asks for 230 pixels; each project adds one row.
    return 230 + CloudProjectsTableComponent::rowHeight * table.getNumRows();
}

void CloudProjectsDashboard::paint (juce::Graphics& g)
{
    g.fillAll (zarn::Palette::lightGrey);
}

void CloudProjectsDashboard::resized()
{
    const auto width = juce::jmax (0, getWidth() - 2 * margin);
    const auto searchBoxWidth = juce::jmin (width, searchWidth);
    // Aligned with the table's right edge: at a width of 1000, 900 is usable and the box runs from
    // 700 to 950. A height of 40 leaves it 10 pixels high, and less than 30 gives 0 rather than a
    // negative size.
    searchBox.setBounds (width - searchBoxWidth + margin, searchTop, searchBoxWidth,
                         juce::jmax (0, juce::jmin (getHeight() - 2 * searchTop, searchHeight)));
    // The table takes the height of its rows, but no more than remains between the two margins.
    table.setBounds (margin, margin, width, juce::jmax (0, juce::jmin (getHeight() - 2 * margin, table.getContentHeight())));
}
