/*
 * Shared ground for the tests of the Codes folder. The CodesTest fixture stores a session in the
 * default configuration file and points the program at a local service, so code under test finds a
 * signed-in user and never needs the real one. Its helpers write RIN files into a temporary folder
 * and load them back. The free functions click buttons and turn JSON into lines that can be
 * compared.
 */
#pragma once

#include "Codes/zarn_CodeGenerationContainer.h"
#include "Config/zarn_LocalConfigStore.h"

#include "zarn_ScriptedPrompts.h"
#include "zarn_ShellTestHelpers.h"
#include "zarn_StandInService.h"
#include "zarn_TestSupport.h"

#include <gtest/gtest.h>

/** Clicks the button as a user would and lets the click's message arrive. */
inline void pressButton (juce::Button& button)
{
    button.triggerClick();
    zarn::test::runPostedMessages();
}

/** What a test RIN file holds. */
struct CodeTrack
{
    juce::String title = "Song", artist = "The Band", album = "Long Player", albumArtist = "The Band";
    juce::String track = "1", date = "2024-05-01", duration = "00:03:30";
    juce::String isrc {}, grid {}, iswc {}, version {}; // none unless a test gives them
};

/** The path of a JSON value and its text, one per leaf, in document order: the bodies are
    compared member by member, order included. */
inline void flattenJson (const juce::var& value, const juce::String& path, juce::StringArray& lines)
{
    // An object adds one line per leaf below it and none for itself, so an empty object or array
    // leaves no trace in the result.
    if (auto* object = value.getDynamicObject())
    {
        for (const auto& property : object->getProperties())
            flattenJson (property.value, path + "/" + property.name.toString(), lines);
    }
    else if (auto* array = value.getArray())
    {
        for (int i = 0; i < array->size(); ++i)
            flattenJson ((*array)[i], path + "[" + juce::String (i) + "]", lines);
    }
    else
    {
        // Quotes set text apart from numbers: {"a": [1, "1"]} gives /a[0]=1 and /a[1]="1".
        lines.add (path + "=" + (value.isString() ? "\"" + value.toString() + "\"" : value.toString()));
    }
}

inline juce::StringArray flattenJsonText (const std::string& text)
{
    juce::var json;
    EXPECT_TRUE (zarn::JsonText::parse (juce::String (text), json).wasOk()) << text;
    juce::StringArray lines;
    flattenJson (json, {}, lines);
    return lines;
}

/** A stand-in service, a stored session (user "17"), scripted prompts and a temporary folder. */
class CodesTest : public ::testing::Test
{
protected:
    CodesTest()
    {
        // A base class constructor runs before the members of a derived fixture are built, so a
        // view held there already finds the session on disk.
        LocalConfigStore store;
        store.setSessionId ("17");
        store.setSessionToken ("tok-codes");
        store.save();
    }

    ~CodesTest() override
    {
        // Open alerts are closed first and their messages delivered while the prompts and the
        // service still exist. The session file goes last, so that no later test starts signed in.
        zarn::test::dismissAllAlerts();
        zarn::test::runPostedMessages();
        LocalConfigStore::getDefaultFile().deleteFile();
    }

    // The GRid belongs to the album and the ISRC to the recording, so the two codes end up in
    // different parts of the file.
    juce::File writeRin (const juce::String& fileName, const CodeTrack& t)
    {
        zarn::Rin rin;
        rin.recording.title = t.title;
        rin.recording.artist_name = t.artist;
        rin.recording.version = t.version;
        rin.recording.release_date = t.date;
        rin.recording.duration = t.duration;
        rin.recording.isrc = t.isrc;
        rin.recording.iswc = t.iswc;
        rin.recording.albumRef.track_number = t.track;
        rin.recording.albumRef.album.album_title = t.album;
        rin.recording.albumRef.album.artist_name = t.albumArtist;
        rin.recording.albumRef.album.grid = t.grid;

        const auto file = folder.getChildFile (fileName);
        EXPECT_TRUE (zarn::saveRinFile (rin, file).wasOk());
        return file;
    }

    static zarn::Rin load (const juce::File& file)
    {
        auto loaded = zarn::loadRinFile (file);
        EXPECT_TRUE (loaded.loaded) << file.getFullPathName();
        return loaded.rin;
    }

    // Messages are pumped while waiting, since a notice may depend on them. One recorded earlier
    // satisfies the wait at once, so a test that expects the same title twice must clear the list
    // in between.
    bool noticeShown (const juce::String& title, int timeout = 10000)
    {
        return zarn::test::pumpMessagesUntil ([&] { return prompts.notices.contains (title); }, timeout);
    }

    zarn::test::TemporaryFolder folder;
    zarn::test::StandInService service;
    // Declared after the service it refers to, and so destroyed before it.
    zarn::test::ScopedStandInEndpoints endpoints { service };
    zarn::test::ScriptedPrompts prompts;
};
