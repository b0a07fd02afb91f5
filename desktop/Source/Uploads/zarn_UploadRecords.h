#pragma once

#include <juce_core/juce_core.h>

/** One image attached to a row of the upload's file selection: its full path and its digest
    (32 lower-case hexadecimal digits), sent as the image's path hash. */
struct AttachedImage
{
    juce::String path;
    juce::String digest;
};

/** The image sent with one recording; rinFileName is the file name (no folder) of its RIN file. */
struct RecordingImage
{
    juce::String imagePath;
    juce::String digest;
    juce::String rinFileName;
};

/** The images attached to one release row, in the order attached, and the row's album title. */
struct ReleaseImages
{
    juce::Array<AttachedImage> images;
    juce::String albumTitle;
};

/** The credit entered for one image. */
struct ImageCredit
{
    juce::String imagePath;
    juce::String attribution;
    juce::String attributionLink;
};

/** The liner notes written for one release. */
struct ReleaseNotes
{
    juce::String artistName;
    juce::String albumTitle;
    juce::String notes;
};

/** A release the service created during an upload: the recording reply's artist name and the
    title and hashid of the reply's first album. */
struct CreatedRelease
{
    juce::String artistName;
    juce::String albumTitle;
    juce::String hashid;
};

/** What an upload that later failed published for one RIN file, so that a retry sends only the
    rest: the recording's entry (with the service's id and hashid), the file, the image. */
struct PublishedFile
{
    juce::String rinPath;
    juce::String id;
    juce::String hashid;
    bool entryPosted = false;
    bool rinUploaded = false;
    bool imageUploaded = false;
};

/** The file name of a RIN path as the upload shows and matches it: the text after the last
    folder separator ("/" or "\"), or the whole path when it has none. */
inline juce::String uploadFileNameOf (const juce::String& path)
{
    const auto cut = juce::jmax (path.lastIndexOfChar ('/'), path.lastIndexOfChar ('\\'));
    return path.substring (cut + 1);
}
