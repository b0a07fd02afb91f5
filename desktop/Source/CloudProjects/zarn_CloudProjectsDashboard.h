#pragma once

#include "zarn_CloudProjectsTableComponent.h"
#include "zarn_DeleteCloudProjectThread.h"
#include "zarn_DownloadCloudProjectThread.h"
#include "zarn_GetCloudProjectsThread.h"

/**
    One list of the "Cloud Projects" screen: the projects the user sent (mode 0) or received
    (mode 1). It fetches them each time it comes into view and lets the user download a
    project, open it in the editor or delete it. Each request runs on its own thread behind a
    progress window; a thread still running when the list goes is waited for.
*/
class CloudProjectsDashboard final : public zarn::ContentViewportChild<zarn::ViewportChild>
{
public:
    /** Folders, questions and notices go through the prompts. */
    CloudProjectsDashboard (int mode, zarn::Prompts& prompts);
    ~CloudProjectsDashboard() override;

    /** Opens a downloaded project in the editor. */
    std::function<void (const juce::File&)> onOpenRinFile;

    /** Shows a folder in the file manager ("Open containing folder"); tests replace it. */
    std::function<bool (const juce::File&)> openFolder = [] (const juce::File& folder) { return zarn::openFolder (folder); };

    /** Fetches the list and shows it; then (may be empty) runs after it is shown. A fetch
        under way is not started again. */
    void refresh (std::function<void()> then);

    /** Asks for a folder, downloads the project into it, then opens the file (openAfterwards)
        or offers to show its folder. */
    void downloadProject (const zarn::CloudProjectMetadata& project, bool openAfterwards);

    /** Deletes the project, fetches the list again and then tells the result. */
    void deleteProject (const zarn::CloudProjectMetadata& project);

    int getMode() const noexcept { return mode; }
    const juce::Array<zarn::CloudProjectMetadata>& getProjects() const noexcept { return projects; }
    CloudProjectsTableComponent& getTable() noexcept { return table; }
    GetCloudProjectsThread& getListThread() noexcept { return listThread; }
    DownloadCloudProjectThread& getDownloadThread() noexcept { return downloadThread; }
    DeleteCloudProjectThread& getDeleteThread() noexcept { return deleteThread; }

    int getContentHeight() override;
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void showFetchedProjects();
    void downloadFinished (bool openAfterwards);
    void showDeleteResult (int status);

    const int mode;
    zarn::Prompts& prompts;
    juce::Array<zarn::CloudProjectMetadata> projects;
    zarn::SearchField<zarn::OrvaneTextEditor> searchBox;
    CloudProjectsTableComponent table;
    GetCloudProjectsThread listThread { mode, this };
    DownloadCloudProjectThread downloadThread { this };
    DeleteCloudProjectThread deleteThread { mode, this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CloudProjectsDashboard)
};
