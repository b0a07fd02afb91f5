/*
 * Derives status texts for one document, then tallies them over a whole selection, and draws the
 * resulting lines. makeSelectedRin must run first, because analyseSelection reads its statuses by
 * comparing their exact wording. The analysis also compares files with each other, and writes back
 * to a file only when its ISRC repeats an earlier one.
 */
#include "zarn_CodeChecks.h"

#include <zarn_widgets/zarn_widgets.h>

namespace
{
// Lists the labels of the empty fields in the order of the table below. analyseSelection compares
// the joined text as a whole, so changing a label, the order or the separator changes its counts.
juce::String missingDetailsOf (const zarn::Rin& rin)
{
    const auto& recording = rin.recording;
    const std::pair<const char*, juce::String> fields[] = {
        { "Artist", recording.artist_name.get() },
        { "Song", recording.title.get() },
        { "Release", recording.albumRef.album.album_title.get() },
        { "Release Date", recording.release_date.get() },
        { "Track Number", recording.albumRef.track_number.get() },
        { "Duration", recording.duration.get() },
    };

    juce::StringArray missing;

    for (const auto& [label, value] : fields)
        if (value.isEmpty())
            missing.add (label);

    return missing.isEmpty() ? juce::String ("No missing details") : missing.joinIntoString (", ");
}

// Builds the key by which two files count as the same track; track number, date and duration play
// no part in it.
juce::String trackInformationOf (const zarn::Rin& rin)
{
    const auto& recording = rin.recording;
    const auto& album = recording.albumRef.album;
    return recording.artist_name.get() + "-" + recording.title.get() + "-" + recording.version.get() + "-"
        + album.album_title.get() + "-" + album.version.get();
}
} // namespace

SelectedRin makeSelectedRin (const juce::String& path, const zarn::Rin& rin)
{
    SelectedRin file;
    file.path = path;
    file.fileName = fileNameOfPath (path);
    file.rin = rin;
    file.missingDetails = missingDetailsOf (rin);
    file.gridStatus = rin.recording.albumRef.album.grid.get().isNotEmpty() ? "Has GRid" : "No GRid";

    // An empty code is told apart from a malformed one, so the validator runs only on text that is
    // there.
    const auto isrc = rin.recording.isrc.get();

    if (isrc.isEmpty())
        file.isrcStatus = "No ISRC";
    else
        file.isrcStatus = zarn::IsrcValidator::isValid (isrc, true) ? "Has ISRC" : "Invalid ISRC";

    return file;
}

ReleaseAnalysis analyseSelection (juce::Array<SelectedRin>& selection)
{
    ReleaseAnalysis analysis;
    juce::Array<int> trackNumbers;
    juce::StringArray isrcs, trackInfos;
    juce::ValueTree firstAlbum;

    for (auto& file : selection)
    {
        const auto& recording = file.rin.recording;

        if (file.gridStatus != "No GRid")
            ++analysis.filesWithGrid;

        // Counted before the duplicate step below can overwrite this file's status in the same
        // pass.
        if (file.isrcStatus == "Invalid ISRC")
            ++analysis.filesWithInvalidIsrc;
        else if (file.isrcStatus != "No ISRC")
            ++analysis.filesWithValidIsrc;

        // A missing release date alone is not counted.
        if (file.missingDetails != "No missing details" && file.missingDetails != "Release Date")
        {
            ++analysis.filesMissingDetails;

            // A file lacking only release, track number or both counts as missing details but not
            // basic information; "Artist, Song" counts as both.
            if (file.missingDetails != "Release" && file.missingDetails != "Track Number"
                && file.missingDetails != "Release, Track Number")
                ++analysis.filesMissingBasicInfo;
        }

        const auto trackNumber = recording.albumRef.track_number.get();

        // Files without a number are counted apart and stay out of the sequence check.
        if (trackNumber.isEmpty())
            ++analysis.filesWithoutTrackNumber;
        else
            trackNumbers.add (readLeadingInteger (trackNumber));

        const auto isrc = recording.isrc.get();

        if (isrc.isNotEmpty())
        {
            // The first file with a code keeps its status; only later ones are marked. The
            // comparison is case-sensitive.
            if (isrcs.contains (isrc))
            {
                analysis.isrcUnique = false;
                file.isrcStatus = "Duplicate ISRC";
            }
            else
            {
                isrcs.add (isrc);
            }
        }

        const auto trackInfo = trackInformationOf (file.rin);

        if (trackInfos.contains (trackInfo))
            analysis.trackInfoUnique = false;
        else
            trackInfos.add (trackInfo);

        const auto album = recording.albumRef.album.tree;

        // The first valid album tree is the reference for the files after it, compared by content
        // and not by identity.
        if (! firstAlbum.isValid())
            firstAlbum = album;
        else if (! album.isEquivalentTo (firstAlbum))
            analysis.sameRelease = false;
    }

    // Sorting makes the file order irrelevant: 2, 1, 3 is in sequence. 1, 3 is not, since the
    // second should be 2, and 1, 2, 2 is neither in sequence nor unique. With no numbers both
    // flags stay true.
    trackNumbers.sort();

    for (int i = 0; i < trackNumbers.size(); ++i)
    {
        if (trackNumbers[i] != i + 1)
            analysis.trackNumbersSequential = false;

        if (i > 0 && trackNumbers[i] == trackNumbers[i - 1])
            analysis.trackNumbersUnique = false;
    }

    return analysis;
}

//==============================================================================
StatusLine::StatusLine (const juce::String& lineText, int lineLevel) : text (lineText), level (lineLevel)
{
    // Clicks pass through to what lies behind the line.
    setInterceptsMouseClicks (false, false);
}

juce::Colour StatusLine::getColour() const noexcept
{
    switch (level)
    {
        case blocking:
            return zarn::Palette::darkRed;
        case ready:
            return zarn::Palette::darkGreen;
        // Notices, and any level outside the enum, get the dark text colour.
        default:
            return zarn::Palette::darkText;
    }
}

void StatusLine::paint (juce::Graphics& g)
{
    g.setColour (getColour());
    g.setFont (zarn::Fonts::getMontserratRegular().withHeight (16.0f));
    g.drawFittedText (text, getLocalBounds(), juce::Justification::centredLeft, 3);
}
