#pragma once

// RIN files for the AFM page: a small album with a studio, its musicians and a producer,
// written to a temporary folder and loaded through the page as a user would.

#include "UnionReports/Afm/zarn_UnionFormGenerator.h"

#include "zarn_ScriptedPrompts.h"
#include "zarn_TestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace zarn::test::afm
{
inline juce::String roleIn (const juce::String& category)
{
    return zarn::DdexValues::getValuesForCategory (category).getFirst().displayName;
}

/** One participant to put into a file: its roles' categories and the studio each role was
    performed at (empty for none). */
struct Person
{
    juce::String name;
    juce::StringArray categories;
    juce::String studio;
    juce::String address {}, city {}, state {}, ssn {}, date {}; // empty unless a test gives them
};

struct Track
{
    juce::String title;
    juce::String trackNumber;
    juce::String album = "Harbor Lights";
    juce::String artist = "The Lanterns";
    juce::String duration = "0:03:25";
    juce::Array<Person> people;
};

inline zarn::Rin makeRin (const Track& track)
{
    zarn::Rin document;
    document.recording.title = track.title;
    document.recording.artist_name = track.artist;
    document.recording.duration = track.duration;
    document.recording.record_label = "Tidewater Records";
    document.recording.albumRef.track_number = track.trackNumber;
    document.recording.albumRef.album.album_title = track.album;

    int index = 0;
    std::map<juce::String, juce::String> studioIndexes;

    for (const auto& person : track.people)
    {
        zarn::Participant participant (false);
        participant.order_index = juce::String (++index);
        participant.name = person.name;
        participant.address1 = person.address;
        participant.city = person.city;
        participant.state = person.state;
        participant.ssn = person.ssn;
        participant.participation_date = person.date;

        for (const auto& category : person.categories)
        {
            zarn::Role role (category, roleIn (category));

            if (person.studio.isNotEmpty() && category != "Studio")
            {
                role.studioRef.order_index = studioIndexes[person.studio];
                role.studioRef.name = person.studio;
                role.studioRef.role = roleIn ("Studio");
            }

            participant.roleList.tree.appendChild (role.tree, nullptr);
        }

        if (person.categories.contains ("Studio"))
            studioIndexes[person.name] = participant.order_index.get();

        document.addParticipant (participant);
    }

    return document;
}

inline const Person bayside { "Bayside Sound", { "Studio" }, {}, {}, "Oakland", "CA" };
inline const Person otherRoom { "Other Room", { "Studio" }, {}, {}, "Berkeley", "CA" };
inline const Person maria { "Maria Lopez", { "Voice" }, "Bayside Sound", "5 Elm Street", "Berkeley", "CA", "6789", "2024-03-02" };
inline const Person sam { "Sam Reed", { "Guitar / Fretted" }, "Bayside Sound", "77 Hill Avenue", "Oakland", "CA", "4321" };
inline const Person pat { "Pat Kim", { "Production" }, "Bayside Sound", "1 Bay Street", "Alameda", "CA", "5555" };
inline const Person lee { "Lee Park", { "Keyboard / Piano" }, "Other Room", "9 Oak Road", "Berkeley", "CA", "1212" };

/** Three tracks of one album: Bayside Sound with Maria, Sam and the producer Pat; Other Room
    with Lee (on the second track). Listed in the order 2, 1, 3. */
inline std::vector<Track> album()
{
    return { { "Low Tide", "2", "Harbor Lights", "The Lanterns", "0:04:10", { bayside, maria, otherRoom, lee } },
             { "Night Drive", "1", "Harbor Lights", "The Lanterns", "0:03:25", { bayside, maria, sam, pat } },
             { "Breakwater", "3", "Harbor Lights", "The Lanterns", "0:05:01", { bayside, maria } } };
}

/** Writes each track to its own file in the folder, in order. */
inline juce::Array<juce::File> writeFiles (const TemporaryFolder& folder, const std::vector<Track>& tracks)
{
    juce::Array<juce::File> files;

    for (const auto& track : tracks)
    {
        auto file = folder.getChildFile (track.title.replaceCharacter (' ', '-') + "-" + juce::String (files.size()) + ".rin");
        EXPECT_TRUE (zarn::saveRinFile (makeRin (track), file));
        files.add (file);
    }

    return files;
}

/** A page of the kind over scripted prompts, its files in the folder, sized like the window. */
struct Page
{
    Page (int reportTypeId, const juce::Array<juce::File>& files = {})
        : page (getReportTypeById (reportTypeId), files, prompts, data.getFolder())
    {
        // The main component's look, which the page takes over in the program.
        page.setLookAndFeel (&theme);
        page.setSize (1280, 900);
        runPostedMessages();
    }

    ~Page() { page.setLookAndFeel (nullptr); }

    /** Runs what is posted and the wizard's evaluation, which waits 250 ms after the last change. */
    void settle()
    {
        runPostedMessages();
        auto& manager = page.getContent().getProgress().getManager();
        EXPECT_TRUE (pumpMessagesUntil ([&manager] { return ! manager.isEvaluationPending(); })) << "the wizard settles";
        runPostedMessages();
    }

    zarn::UnionFormGenerator& operator*() { return page; }
    zarn::UnionFormGenerator* operator->() { return &page; }

    TemporaryFolder data;
    ScriptedPrompts prompts;
    zarn::LightTheme theme;
    zarn::UnionFormGenerator page;
};
} // namespace zarn::test::afm
