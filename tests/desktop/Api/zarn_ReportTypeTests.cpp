/*
 * Pins the catalogue of report types: which ids exist, their flags and texts, the groups they are
 * listed in and their icons. Lists are reduced to their ids and compared as a whole, so a missing,
 * added or reordered entry fails. Some checks compare addresses instead of values, because a
 * lookup by id and the matching factory must both return the one shared record.
 */
#include "Api/zarn_ReportType.h"

#include <zarn_data_structures/zarn_data_structures.h>

#include <gtest/gtest.h>

#include <set>

namespace
{
// Keeps the order and any repeats of the list, so comparing the result checks both.
std::vector<int> idsOf (const juce::Array<ReportType>& list)
{
    std::vector<int> ids;

    for (const auto& type : list)
        ids.push_back (type.id);

    return ids;
}
} // namespace

TEST (ReportCatalogue, HoldsTheTwentySixKindsWithTheirFlags)
{
    const auto& all = ReportTypes::all();
    ASSERT_EQ (all.size(), 26);

    std::vector<int> expected;

    // 1 to 26 without 17 and 20 gives 24 ids; 101 and 102 bring the total to the 26 asserted
    // above.
    for (int id = 1; id <= 26; ++id)
        if (id != 17 && id != 20)
            expected.push_back (id);

    expected.push_back (101);
    expected.push_back (102);
    EXPECT_EQ (idsOf (all), expected);

    std::vector<int> labelReports, sessionForms;

    for (const auto& type : all)
    {
        SCOPED_TRACE (type.id);
        // The lookup has to find this very entry: an id it did not know would give the title of
        // the fallback type.
        EXPECT_EQ (getReportTypeById (type.id).title, type.title);
        EXPECT_TRUE (type.title.isNotEmpty());
        EXPECT_TRUE (type.description.isNotEmpty());
        // A type may carry one of the two flags or neither, but not both.
        EXPECT_FALSE (type.labelReport && type.sessionForm);

        if (type.labelReport)
            labelReports.push_back (type.id);

        if (type.sessionForm)
            sessionForms.push_back (type.id);
    }

    EXPECT_EQ (labelReports, (std::vector<int> { 2, 3, 9, 23 }));
    EXPECT_EQ (sessionForms, (std::vector<int> { 18, 19, 21 }));

    EXPECT_EQ (getReportTypeById (1).title, "Label-style Single");
    EXPECT_EQ (getReportTypeById (10).description, "Create a 12\" vinyl sleeve that contains the full credits.");
    EXPECT_EQ (getReportTypeById (102).description,
               "Sends an eSignature request via email.\nA single designated writer controls usage and administration of the song.");
    EXPECT_EQ (getReportTypeById (26).title, "Social Media Image (Facebook/Twitter)");
}

TEST (ReportCatalogue, UnknownIdsGiveTheOrvaneSingleAndFactoriesKeepOneRecord)
{
    // The two gaps in the numbering, zero, a negative id and the neighbours of both ranges, for
    // instance 27 after 26 and 103 after 102.
    for (auto id : { 17, 20, 0, -1, 27, 100, 103 })
    {
        SCOPED_TRACE (id);
        // Comparing addresses shows that the fallback is the shared record itself and not an equal
        // copy, so the returned reference stays valid.
        EXPECT_EQ (&getReportTypeById (id), &ReportTypes::orvaneSingle());
    }

    EXPECT_EQ (getReportTypeById (101).title, "Split Sheet (Standard)");
    // Two calls must give the same object; a factory that built a new one each time would fail
    // here.
    EXPECT_EQ (&ReportTypes::afmB9Form(), &ReportTypes::afmB9Form());
    EXPECT_EQ (&getReportTypeById (19), &ReportTypes::afmB9Form());

    // A copy is the same kind, whatever its texts.
    auto copy = ReportTypes::lyricSheet();
    // With a different title the copy is still found, so membership can't depend on that text.
    copy.title = "changed";
    EXPECT_TRUE (isReportTypeIn (juce::Array<ReportType> { ReportTypes::lyricSheet() }, copy));
}

TEST (ReportCatalogue, GroupsListTheirKindsInOrderWithoutRepeats)
{
    EXPECT_EQ (idsOf (getAdminReportTypes()), (std::vector<int> { 8, 9, 1, 3, 2, 7, 22, 23 }));
    EXPECT_EQ (idsOf (getSpreadsheetReportTypes()), (std::vector<int> { 13, 14, 15, 16 }));
    EXPECT_EQ (idsOf (getSplitSheetReportTypes()), (std::vector<int> { 101, 102 }));
    EXPECT_EQ (idsOf (getUnionReportTypes()), (std::vector<int> { 18, 19 }));
    EXPECT_EQ (idsOf (getSagReportTypes()), (std::vector<int> { 21 }));
    EXPECT_EQ (idsOf (getSocialImageReportTypes()), (std::vector<int> { 24, 25, 26 }));

    // insert reports false for an id already present, so a type listed twice, in one group or in
    // two, fails with its id.
    std::set<int> grouped;

    for (const auto* group : { &getAdminReportTypes(), &getSpreadsheetReportTypes(), &getSplitSheetReportTypes(),
                               &getUnionReportTypes(), &getSagReportTypes(), &getSocialImageReportTypes() })
        for (const auto& type : *group)
            EXPECT_TRUE (grouped.insert (type.id).second) << type.id;

    // These six belong to no group. With the 20 grouped ids counted below (8 + 4 + 2 + 2 + 1 + 3)
    // they make up the 26 of the catalogue.
    for (auto id : { 4, 5, 6, 10, 11, 12 })
        EXPECT_EQ (grouped.count (id), 0u) << id;

    EXPECT_EQ (grouped.size(), 20u);
    EXPECT_TRUE (isReportTypeIn (getAdminReportTypes(), getReportTypeById (23)));
    EXPECT_FALSE (isReportTypeIn (getAdminReportTypes(), getReportTypeById (13)));
}

TEST (ReportCatalogue, DescriptionsNameNoOtherCompanyOrProgram)
{
    // Only descriptions are searched, ignoring case. Titles may hold such names, as that of type
    // 26 does.
    for (const auto& type : ReportTypes::all())
        for (const auto* name : { "Orchard", "Sound Exchange", "SoundExchange", "MLC", "All Music", "AllMusic",
                                  "Big Machine", "Sequoia", "WaveLab", "Instagram", "Facebook", "Twitter" })
            EXPECT_FALSE (type.description.containsIgnoreCase (name)) << type.id << ": " << name;
}

TEST (ReportCatalogue, IconsAreSvgDocumentsWithTheirViewBoxes)
{
    // The viewBox serves as a fingerprint of the drawing: an icon given to the wrong type shows up
    // as other dimensions, except where two share them, as 2 and 9 do.
    const struct
    {
        int id;
        const char* viewBox;
    } cases[] = {
        { 5, "0 0 42.005 42" },
        { 12, "0 0 37.942 34.607" },
        { 2, "0 0 41.252 41.948" },
        { 1, "0 0 34.682 46.935" },
        { 4, "0 0 31.989 40.711" },
        { 9, "0 0 41.252 41.948" },
        { 8, "0 0 35.829 48.487" },
        { 24, "0 0 36.951 48.813" },
        { 7, "0 0 42 42" },
        { 10, "0 0 49.796 31.738" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.id);
        const auto svg = getReportTypeById (c.id).svgIcon;
        const auto xml = zarn::XmlText::parse (svg);
        // parse gives null for text that is not XML, and the lines below use the pointer, so the
        // test has to stop here.
        ASSERT_NE (xml, nullptr);
        EXPECT_TRUE (xml->hasTagName ("svg"));
        EXPECT_EQ (xml->getStringAttribute ("viewBox"), c.viewBox);
    }

    // Kinds that share an icon share its text.
    EXPECT_EQ (getReportTypeById (13).svgIcon, getReportTypeById (7).svgIcon);
    EXPECT_EQ (getReportTypeById (101).svgIcon, getReportTypeById (26).svgIcon);
    // Guards against the equalities above passing merely because every type has the same text.
    EXPECT_NE (getReportTypeById (8).svgIcon, getReportTypeById (1).svgIcon);
}
