#pragma once

#include <juce_core/juce_core.h>

/**
    One export kind of the "Exports" screen. The service renders every kind; the program names
    the kind it wants by id and supplies the data. Copies share their texts; two records are
    the same kind when their ids are equal.
*/
struct ReportType
{
    int id = 0;
    juce::String title;
    juce::String description;
    juce::String svgIcon; ///< the whole text of the SVG document drawn as the kind's icon
    bool labelReport = false; ///< works on several RIN files of one release at once
    bool sessionForm = false; ///< a union session form filled on its own page

    bool operator== (const ReportType& other) const noexcept { return id == other.id; }
    bool operator!= (const ReportType& other) const noexcept { return id != other.id; }
};

/** The catalogue: one factory per kind, each returning the same record on every call. */
namespace ReportTypes
{
const ReportType& labelStyleSingle(); ///< 1
const ReportType& labelStyleReleaseLong(); ///< 2
const ReportType& labelStyleReleaseRegular(); ///< 3
const ReportType& lyricSheet(); ///< 4
const ReportType& cdInsertShort(); ///< 5
const ReportType& cdInsertLong(); ///< 6
const ReportType& personnelSpreadsheet(); ///< 7
const ReportType& orvaneSingle(); ///< 8
const ReportType& orvaneRelease(); ///< 9
const ReportType& vinylSleeveLong(); ///< 10
const ReportType& vinylSleeveShort(); ///< 11
const ReportType& masteringMetadata(); ///< 12
const ReportType& musicDatabaseSpreadsheet(); ///< 13
const ReportType& distributorSpreadsheet(); ///< 14
const ReportType& performanceRoyaltySpreadsheet(); ///< 15
const ReportType& mechanicalRoyaltySpreadsheet(); ///< 16
const ReportType& afmB4Form(); ///< 18
const ReportType& afmB9Form(); ///< 19
const ReportType& sagSessionReport(); ///< 21
const ReportType& labelSingleReport(); ///< 22
const ReportType& labelReleaseReport(); ///< 23
const ReportType& socialImageSquare(); ///< 24
const ReportType& socialImageStory(); ///< 25
const ReportType& socialImageWide(); ///< 26
const ReportType& splitSheetStandard(); ///< 101
const ReportType& splitSheetSingleWriter(); ///< 102

/** Every kind of the catalogue, in id order. */
const juce::Array<ReportType>& all();
} // namespace ReportTypes

/** The kind with that id; kind 8 ("Orvane (Single)") for an id the catalogue does not hold. */
const ReportType& getReportTypeById (int id);

/** The kinds that need an A&R administrator: 8, 9, 1, 3, 2, 7, 22, 23. */
const juce::Array<ReportType>& getAdminReportTypes();

/** The kinds that need the additional-entry acknowledgement: 13, 14, 15, 16. */
const juce::Array<ReportType>& getSpreadsheetReportTypes();

/** The split sheets: 101, 102. */
const juce::Array<ReportType>& getSplitSheetReportTypes();

/** The AFM union forms: 18, 19. */
const juce::Array<ReportType>& getUnionReportTypes();

/** The SAG-AFTRA session report: 21. */
const juce::Array<ReportType>& getSagReportTypes();

/** The social-media images: 24, 25, 26. */
const juce::Array<ReportType>& getSocialImageReportTypes();

/** True when a kind of the group has the same id. */
bool isReportTypeIn (const juce::Array<ReportType>& group, const ReportType& type);
