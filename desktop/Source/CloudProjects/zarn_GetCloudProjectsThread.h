#pragma once

#include "Threads/zarn_HttpRequestThreadWithProgressWindow.h"

#include <zarn_cloud/zarn_cloud.h>

/** Fetches the user's cloud projects, behind the window "Fetching Cloud Projects...", and keeps
    those of one list: "sent" (mode 0) or "received" (mode 1). */
class GetCloudProjectsThread final : public HttpRequestThreadWithProgressWindow
{
public:
    GetCloudProjectsThread (int mode, juce::Component* owner);

    /** Stops a request under way (within a second) before the results go. */
    ~GetCloudProjectsThread() override;

    int performRequest() override;

    /** The projects of the last fetch, in reply order; empty after any failure (no reply, a
        status other than 200, no such array). Read them in the completion. */
    const juce::Array<zarn::CloudProjectMetadata>& getProjects() const noexcept { return projects; }

    /** The key of the list reply's array that a mode reads. */
    static juce::Identifier listKeyFor (int mode);

private:
    const int mode;
    juce::Array<zarn::CloudProjectMetadata> projects;
};
