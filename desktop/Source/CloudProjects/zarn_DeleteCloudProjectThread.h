#pragma once

#include "Threads/zarn_HttpRequestThreadWithProgressWindow.h"

#include <zarn_cloud/zarn_cloud.h>

/** Deletes one project from the user's sent (mode 0) or received (mode 1) projects, behind the
    window "Deleting Project...". A project without an id is not sent: the status is then 0. */
class DeleteCloudProjectThread final : public HttpRequestThreadWithProgressWindow
{
public:
    DeleteCloudProjectThread (int mode, juce::Component* owner);

    /** Stops a request under way (within a second) before the results go. */
    ~DeleteCloudProjectThread() override;

    /** Takes the project of the next delete. Message thread, while the thread is not running. */
    void prepare (const zarn::CloudProjectMetadata& project);

    int performRequest() override;

    const zarn::CloudProjectMetadata& getProject() const noexcept { return project; }

private:
    const int mode;
    zarn::CloudProjectMetadata project;
};
