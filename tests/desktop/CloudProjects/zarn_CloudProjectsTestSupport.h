#pragma once

#include "Config/zarn_LocalConfigStore.h"

#include "zarn_ScriptedPrompts.h"
#include "zarn_ShellTestHelpers.h"
#include "zarn_StandInService.h"
#include "zarn_TestSupport.h"

#include <gtest/gtest.h>

/** A project of the title, by "Artist <title>", added on the given date. */
inline zarn::test::StandInCloudProjects::Project named (const std::string& title, const std::string& createdAt = {})
{
    zarn::test::StandInCloudProjects::Project project;
    project.title = title;
    project.artistName = "Artist " + title;
    project.createdAt = createdAt;
    return project;
}

/** A stand-in service with the cloud-project routes, the program pointed at it, a stored
    session, scripted prompts and a temporary folder for each test. */
class CloudProjectsTest : public ::testing::Test
{
protected:
    CloudProjectsTest()
    {
        LocalConfigStore store;
        store.setSessionId ("17");
        store.setSessionToken ("tok-secret");
        store.save();
    }

    ~CloudProjectsTest() override
    {
        zarn::test::dismissAllAlerts();
        zarn::test::runPostedMessages();
        LocalConfigStore::getDefaultFile().deleteFile();
    }

    /** Writes a RIN file of one recording into the temporary folder. */
    juce::File writeRin (const juce::String& fileName, const juce::String& title, const juce::String& artist,
                         const juce::String& albumTitle, const juce::String& albumArtist)
    {
        zarn::Rin rin;
        rin.recording.title = title;
        rin.recording.artist_name = artist;
        rin.recording.albumRef.album.album_title = albumTitle;
        rin.recording.albumRef.album.artist_name = albumArtist;

        const auto file = folder.getChildFile (fileName);
        EXPECT_TRUE (zarn::saveRinFile (rin, file).wasOk());
        return file;
    }

    /** Waits until the notice was shown; true when it was. */
    bool noticeShown (const juce::String& title, int timeout = 5000)
    {
        return zarn::test::pumpMessagesUntil ([&] { return prompts.notices.contains (title); }, timeout);
    }

    zarn::test::StandInService service;
    zarn::test::ScopedStandInEndpoints endpoints { service };
    zarn::test::StandInCloudProjects cloud { service };
    zarn::test::ScriptedPrompts prompts;
    zarn::test::TemporaryFolder folder;
};
