#pragma once

#include "Config/zarn_LocalConfigStore.h"

#include "zarn_StandInService.h"
#include "zarn_TestSupport.h"

#include <zarn_rin/zarn_rin.h>

#include <gtest/gtest.h>

/** What a generated RIN file of an upload test holds. */
struct UploadRinDetails
{
    juce::String fileName, title, albumTitle, artistName, track, disc, releaseDate;
    juce::StringArray participants;
};

/** Writes a RIN file with the recording, album and participants (one "Performer" role each). */
inline juce::File writeUploadRin (const juce::File& folder, const UploadRinDetails& details)
{
    zarn::Rin rin;
    rin.recording.title = details.title;
    rin.recording.artist_name = details.artistName;
    rin.recording.release_date = details.releaseDate;
    rin.recording.albumRef.track_number = details.track;
    rin.recording.albumRef.disc_number = details.disc;
    rin.recording.albumRef.album.album_title = details.albumTitle;
    rin.recording.albumRef.album.artist_name = details.artistName;

    for (const auto& name : details.participants)
    {
        zarn::Participant participant;
        participant.name = name;
        participant.setRoles ({ zarn::Role ("Performer", "Vocals") });
        rin.addParticipant (participant);
    }

    const auto file = folder.getChildFile (details.fileName);
    const auto result = zarn::saveRinFile (rin, file);
    EXPECT_TRUE (result.wasOk()) << result.getErrorMessage();
    return file;
}

/** Writes a small PNG of one colour. */
inline juce::File writeUploadPng (const juce::File& folder, const juce::String& name, juce::Colour colour, int size = 24)
{
    juce::Image image (juce::Image::ARGB, size, size, true);
    image.clear (image.getBounds(), colour);
    const auto file = folder.getChildFile (name);
    file.deleteFile();
    juce::FileOutputStream out (file);
    EXPECT_TRUE (juce::PNGImageFormat().writeImageToStream (image, out));
    return file;
}

/** Stores a signed-in session (id "17") for the requests. */
inline void storeUploadSession()
{
    LocalConfigStore store;
    store.setSessionId ("17");
    store.setSessionToken ("tok-upload");
    store.save();
}

/** A text field of a recorded multipart request, or "<missing>". */
inline std::string uploadField (const zarn::test::StandInRequest& request, const std::string& name)
{
    const auto* part = request.part (name);
    return part == nullptr ? std::string ("<missing>") : part->content;
}

/** Clicks the button as a user would and lets the click's message arrive. */
inline void click (juce::Button& button)
{
    button.triggerClick();
    zarn::test::runPostedMessages();
}
