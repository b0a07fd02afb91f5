#pragma once

#include "zarn_CodeRequests.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** Builds a selected file from its path and document, with its GRid, ISRC and missing-details
    statuses. */
SelectedRin makeSelectedRin (const juce::String& path, const zarn::Rin& rin);

/** What the checks found in a whole selection. */
struct ReleaseAnalysis
{
    int filesWithGrid = 0;
    int filesWithValidIsrc = 0;
    int filesWithInvalidIsrc = 0;
    int filesWithoutTrackNumber = 0;
    int filesMissingBasicInfo = 0;
    int filesMissingDetails = 0;
    bool trackNumbersSequential = true;
    bool trackNumbersUnique = true;
    bool trackInfoUnique = true;
    bool sameRelease = true;
    bool isrcUnique = true;
};

/** Analyses the selection in order; a repeated ISRC marks the later file "Duplicate ISRC". */
ReleaseAnalysis analyseSelection (juce::Array<SelectedRin>& selection);

/** The texts of the "Notices and Warnings" lines. */
namespace CodeStatusTexts
{
inline constexpr const char* ready = "The selected RINs are valid and ready for code generation";
inline constexpr const char* existingValidIsrc = "An ISRC exists in one or more RINs. Existing codes will not be replaced.";
inline constexpr const char* unsequenced = "This is an unsequenced release.";
inline constexpr const char* invalidIsrc = "An incorrectly formatted ISRC has been entered in one or more RINs.";
inline constexpr const char* duplicateIsrc = "The same ISRC appears in two or more RINs, see the table above.";
inline constexpr const char* duplicateTrackInfo = "Track information is the same in two or more RINs.";
inline constexpr const char* missingDetail = "Basic information is missing, see the table above";
inline constexpr const char* hasGrid = "A GRid has been entered in one or more RINs.";
inline constexpr const char* mismatchedAlbum = "Selected RINs do not have the same release information";
inline constexpr const char* noTrackNumbers = "This release does not have track numbers";
inline constexpr const char* duplicateTrackNumber = "Track numbers are the same in two or more RINs.";
inline constexpr const char* nonSequentialTrack = "A track number is out of sequence";
inline constexpr const char* allHaveCodes = "Every selected RIN already has its ISRC: there is no code to generate.";
} // namespace CodeStatusTexts

/** One line of "Notices and Warnings": level 0 blocks (dark red), 1 is a notice (dark grey),
    2 says ready (dark green). */
class StatusLine : public juce::Component
{
public:
    enum Level
    {
        blocking = 0,
        notice = 1,
        ready = 2
    };

    StatusLine (const juce::String& text, int level);

    const juce::String& getText() const noexcept { return text; }
    int getLevel() const noexcept { return level; }
    juce::Colour getColour() const noexcept;

    void paint (juce::Graphics& g) override;

private:
    juce::String text;
    int level;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StatusLine)
};
