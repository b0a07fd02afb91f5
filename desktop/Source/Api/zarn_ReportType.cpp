/*
 * Holds the catalogue of reports the program can offer and the groups they are shown or tested in.
 * One function per report builds its record on first use and returns the same object from then on.
 * The list of those functions feeds both the complete list and the lookup by id, whereas the
 * groups name their members directly. Lists hold copies of the records, but the lookup returns the
 * records themselves. A new report therefore needs a record, an entry in the function list and,
 * where it belongs to one, a place in a group.
 */
#include "zarn_ReportType.h"

#include <TrelliskData.h>

#include <unordered_map>
#include <vector>

namespace
{
// The size is passed along so that the text's length comes from the embedded resource and not from
// a search for a terminating zero.
juce::String icon (const char* data, int size)
{
    return juce::String::fromUTF8 (data, size);
}

// Pastes the name into both resource symbols: CDCase becomes TrelliskData::CDCase_svg and
// TrelliskData::CDCase_svgSize. A misspelt icon name thus fails to compile.
#define ZARN_REPORT_ICON(name) icon (TrelliskData::name##_svg, TrelliskData::name##_svgSize)

// Both flags default to false, so most records leave them out. As they are positional, a session
// form must spell out the label flag first, as afmB4Form does with "false, true".
ReportType makeType (int id, const juce::String& title, const juce::String& description, const juce::String& svgIcon,
                     bool labelReport = false, bool sessionForm = false)
{
    // The values fill ReportType in order, so this line has to follow the order of its members.
    return { id, title, description, svgIcon, labelReport, sessionForm };
}

// Ends in a space because startingPointFor appends directly: "an AFM B4 report." gives "Export a
// starting point for an AFM B4 report."
const char* const startingPoint = "Export a starting point for ";
const char* const socialDescription = "Export an image to share on social media.";

juce::String startingPointFor (const char* what)
{
    // One side has to be a juce::String, since two plain character pointers cannot be added.
    return startingPoint + juce::String (what);
}

// Takes pointers because an initializer list cannot hold references. The records are copied, so
// the pointers need to be valid only during the call, and none may be null. The order given is the
// order of the result.
juce::Array<ReportType> listOf (std::initializer_list<const ReportType*> types)
{
    juce::Array<ReportType> list;

    for (const auto* type : types)
        list.add (*type);

    return list;
}
} // namespace

namespace ReportTypes
{
// Each record is built once, on first use, and kept until the program ends.
#define ZARN_REPORT_TYPE(function, ...)                        \
    const ReportType& function()                               \
    {                                                          \
        static const ReportType type = makeType (__VA_ARGS__); \
        return type;                                           \
    }

// The first argument becomes the function's name and the rest go to makeType. Ids are written out
// and have gaps (17, 20 and 27 to 100 are absent), so an id is not a position in all(): id 18 sits
// at index 16. Keep ids unique, because the lookup by id can hold only one record for each. The
// static inside each function makes its first call safe from several threads at once and keeps
// returned references valid until the program ends.
ZARN_REPORT_TYPE (labelStyleSingle, 1, "Label-style Single",
                  "For singles, this report can be used to deliver information.", ZARN_REPORT_ICON (GenericReport))
ZARN_REPORT_TYPE (labelStyleReleaseLong, 2, "Label-style Release (Long)",
                  "For albums and EPs, this report can be used to deliver information for long-form printing.",
                  ZARN_REPORT_ICON (GenericReleaseReport), true)
ZARN_REPORT_TYPE (labelStyleReleaseRegular, 3, "Label-style Release (Regular)",
                  "For albums and EPs, this report provides a compact credit listing used for most releases.",
                  ZARN_REPORT_ICON (GenericReleaseReport), true)
ZARN_REPORT_TYPE (lyricSheet, 4, "Orvane Lyric Sheet", "Lyric sheets provide basic information with a focus on lyrics.",
                  ZARN_REPORT_ICON (Microphone))
ZARN_REPORT_TYPE (cdInsertShort, 5, "CD Insert (Short)",
                  "Generate CD inserts with full information listed with a minimum length.", ZARN_REPORT_ICON (CDCase))
ZARN_REPORT_TYPE (cdInsertLong, 6, "CD Insert (Long)", "Generate CD inserts with full information listed in a long form.",
                  ZARN_REPORT_ICON (CDCase))
ZARN_REPORT_TYPE (personnelSpreadsheet, 7, "Label-style Personnel Spreadsheet",
                  "This spreadsheet can be used to provide a performer and studio personnel list.",
                  ZARN_REPORT_ICON (Spreadsheet))
ZARN_REPORT_TYPE (orvaneSingle, 8, "Orvane (Single)", "The standard Orvane report for a single.",
                  ZARN_REPORT_ICON (OrvaneReport))
ZARN_REPORT_TYPE (orvaneRelease, 9, "Orvane (Release)", "The standard Orvane report for an album or EP.",
                  ZARN_REPORT_ICON (OrvaneReleaseReport), true)
ZARN_REPORT_TYPE (vinylSleeveLong, 10, "Vinyl Sleeve (Long)", "Create a 12\" vinyl sleeve that contains the full credits.",
                  ZARN_REPORT_ICON (VinylSleeve))
ZARN_REPORT_TYPE (vinylSleeveShort, 11, "Vinyl Sleeve (Short)",
                  "Create a 12\" vinyl sleeve that contains the full credits listed in a short way.",
                  ZARN_REPORT_ICON (VinylSleeve))
ZARN_REPORT_TYPE (masteringMetadata, 12, "Metadata for Mastering",
                  "Export metadata for mastering software that should be provided to mastering engineers.",
                  ZARN_REPORT_ICON (CDText))
ZARN_REPORT_TYPE (musicDatabaseSpreadsheet, 13, "All Music Spreadsheet",
                  startingPointFor ("a music database spreadsheet."), ZARN_REPORT_ICON (Spreadsheet))
ZARN_REPORT_TYPE (distributorSpreadsheet, 14, "The Orchard Spreadsheet",
                  startingPointFor ("a distributor delivery sheet."), ZARN_REPORT_ICON (Spreadsheet))
ZARN_REPORT_TYPE (performanceRoyaltySpreadsheet, 15, "Sound Exchange Spreadsheet",
                  startingPointFor ("a performance royalties spreadsheet."), ZARN_REPORT_ICON (Spreadsheet))
ZARN_REPORT_TYPE (mechanicalRoyaltySpreadsheet, 16, "MLC Spreadsheet",
                  startingPointFor ("a mechanical royalties spreadsheet."), ZARN_REPORT_ICON (Spreadsheet))
ZARN_REPORT_TYPE (afmB4Form, 18, "Union Form AFM B4", startingPointFor ("an AFM B4 report."),
                  ZARN_REPORT_ICON (GenericReleaseReport), false, true)
ZARN_REPORT_TYPE (afmB9Form, 19, "Union Form AFM B9", startingPointFor ("an AFM B9 report."),
                  ZARN_REPORT_ICON (GenericReleaseReport), false, true)
ZARN_REPORT_TYPE (sagSessionReport, 21, "SAG-AFTRA Session Report",
                  startingPointFor ("a SAG-AFTRA Session Report."), ZARN_REPORT_ICON (GenericReleaseReport),
                  false, true)
ZARN_REPORT_TYPE (labelSingleReport, 22, "Big Machine Single Report",
                  startingPointFor ("a record label's single report."), ZARN_REPORT_ICON (GenericReport))
ZARN_REPORT_TYPE (labelReleaseReport, 23, "Big Machine Release Report",
                  startingPointFor ("a record label's release report."),
                  ZARN_REPORT_ICON (GenericReleaseReport), true)
ZARN_REPORT_TYPE (socialImageSquare, 24, "Social Media Image (Instagram)", socialDescription, ZARN_REPORT_ICON (SocialGraph))
ZARN_REPORT_TYPE (socialImageStory, 25, "Social Media Image (Stories)", socialDescription, ZARN_REPORT_ICON (SocialGraph))
ZARN_REPORT_TYPE (socialImageWide, 26, "Social Media Image (Facebook/Twitter)", socialDescription,
                  ZARN_REPORT_ICON (SocialGraph))
ZARN_REPORT_TYPE (splitSheetStandard, 101, "Split Sheet (Standard)",
                  "Sends an eSignature request via email.\nAll writers control usage and administration of the song.",
                  ZARN_REPORT_ICON (SocialGraph))
ZARN_REPORT_TYPE (splitSheetSingleWriter, 102, "Split Sheet (Single Writer Control)",
                  "Sends an eSignature request via email.\nA single designated writer controls usage and administration of the song.",
                  ZARN_REPORT_ICON (SocialGraph))

#undef ZARN_REPORT_TYPE

/** Every factory, in id order. */
static const std::vector<const ReportType& (*) ()>& factories()
{
    // Holds functions, not records, so making this list builds no record. A report missing here
    // still works through its own function, but all() does not contain it and its id is treated as
    // unknown.
    static const std::vector<const ReportType& (*) ()> list {
        &labelStyleSingle, &labelStyleReleaseLong, &labelStyleReleaseRegular, &lyricSheet, &cdInsertShort,
        &cdInsertLong, &personnelSpreadsheet, &orvaneSingle, &orvaneRelease, &vinylSleeveLong, &vinylSleeveShort,
        &masteringMetadata, &musicDatabaseSpreadsheet, &distributorSpreadsheet, &performanceRoyaltySpreadsheet,
        &mechanicalRoyaltySpreadsheet, &afmB4Form, &afmB9Form, &sagSessionReport, &labelSingleReport,
        &labelReleaseReport, &socialImageSquare, &socialImageStory, &socialImageWide, &splitSheetStandard,
        &splitSheetSingleWriter
    };
    return list;
}

const juce::Array<ReportType>& all()
{
    // The lambda runs once, on the first call, and builds any record not built yet. Later calls
    // return the same array, so callers may keep the reference.
    static const auto list = [] {
        juce::Array<ReportType> types;

        for (auto* factory : factories())
            types.add (factory());

        return types;
    }();

    return list;
}
} // namespace ReportTypes

#undef ZARN_REPORT_ICON

// An unknown id does not fail but yields orvaneSingle: asking for 17 returns the record with id 8.
// A caller that must know whether the id exists has to compare it with the id of the result.
const ReportType& getReportTypeById (int id)
{
    static const auto byId = [] {
        std::unordered_map<int, const ReportType*> map;

        // The map stores addresses, which is sound because the records are statics that do not
        // move. If two records shared an id, emplace would keep the one listed first.
        for (auto* factory : ReportTypes::factories())
            map.emplace (factory().id, &factory());

        return map;
    }();

    const auto found = byId.find (id);
    return found != byId.end() ? *found->second : ReportTypes::orvaneSingle();
}

const juce::Array<ReportType>& getAdminReportTypes()
{
    using namespace ReportTypes;
    // The order is chosen by hand and is not id order: 8, 9, 1, 3, 2, 7, 22, 23. Sorting the
    // entries would change what callers see when they walk the group.
    static const auto list = listOf ({ &orvaneSingle(), &orvaneRelease(), &labelStyleSingle(), &labelStyleReleaseRegular(),
                                       &labelStyleReleaseLong(), &personnelSpreadsheet(), &labelSingleReport(),
                                       &labelReleaseReport() });
    return list;
}

const juce::Array<ReportType>& getSpreadsheetReportTypes()
{
    using namespace ReportTypes;
    // Ids 13 to 16. The personnel spreadsheet, id 7, is not part of this group despite its title;
    // it belongs to the admin reports.
    static const auto list = listOf ({ &musicDatabaseSpreadsheet(), &distributorSpreadsheet(),
                                       &performanceRoyaltySpreadsheet(), &mechanicalRoyaltySpreadsheet() });
    return list;
}

const juce::Array<ReportType>& getSplitSheetReportTypes()
{
    // The two split sheets have ids 101 and 102, apart from the other reports' range.
    static const auto list = listOf ({ &ReportTypes::splitSheetStandard(), &ReportTypes::splitSheetSingleWriter() });
    return list;
}

const juce::Array<ReportType>& getUnionReportTypes()
{
    // The SAG-AFTRA report has the same session-form flag but its own group, so this group cannot
    // stand in for a test of that flag.
    static const auto list = listOf ({ &ReportTypes::afmB4Form(), &ReportTypes::afmB9Form() });
    return list;
}

const juce::Array<ReportType>& getSagReportTypes()
{
    // A group of one, kept as an array so that it can be passed to isReportTypeIn like the others.
    static const auto list = listOf ({ &ReportTypes::sagSessionReport() });
    return list;
}

const juce::Array<ReportType>& getSocialImageReportTypes()
{
    // Ids 24 to 26. The split sheets use the same icon without belonging here, so the icon does
    // not identify the group.
    static const auto list = listOf ({ &ReportTypes::socialImageSquare(), &ReportTypes::socialImageStory(),
                                       &ReportTypes::socialImageWide() });
    return list;
}

bool isReportTypeIn (const juce::Array<ReportType>& group, const ReportType& type)
{
    // Searches the group from the start and compares with ReportType's own equality, not by
    // address. It has to, because the groups hold copies: the address of a record from
    // getReportTypeById would match none of them.
    return group.contains (type);
}
