/*
 * Checks how the schema version is detected from a document's raw text. One table runs through
 * both the function that takes a file and the one that takes a string, and both must give the same
 * answer. Its rows describe a text search over the first eight lines, not an XML parse, so a start
 * tag cut short still gives a version. Where none is found the result is an empty string.
 */
#include <gtest/gtest.h>

#include <zarn_rin/zarn_rin.h>
#include "zarn_Rin11TestDocuments.h"
#include <zarn_TestSupport.h>

namespace
{
// The filler lines are comments, not empty lines. The given line lands at position
// blankLinesBefore + 1, so 7 puts it on the eighth line and 8 on the ninth.
juce::String lines (int blankLinesBefore, const juce::String& line)
{
    juce::String text;

    for (int i = 0; i < blankLinesBefore; ++i)
        text << "<!-- filler -->\n";

    return text + line + "\n<rest/>\n";
}
} // namespace

TEST (RinSchemaVersion, DetectionTable)
{
    struct Case
    {
        const char* name;
        juce::String text;
        const char* expected;
    };

    const juce::String root11 = "<rin:RecordingInformationNotification SchemaVersionId=\"rin/11\">";
    const juce::String root10 = "<rin:RecordingInformationNotification SchemaVersionId=\"rin/10\">";

    const Case cases[] = {
        { "second line", "<?xml version=\"1.0\"?>\n" + root11 + "\n", "1.1" },
        { "version 1.0", lines (0, root10), "1.0" },
        { "eighth line", lines (7, root11), "1.1" },
        { "ninth line", lines (8, root11), "" },
        { "unknown value then a known one",
          "<a SchemaVersionId=\"rin/12\">\n<b SchemaVersionId=\"rin/10\">\n", "1.0" },
        { "rin/12", lines (0, "<r SchemaVersionId=\"rin/12\">"), "" },
        { "blank before the equals sign", lines (0, "<r SchemaVersionId =\"rin/11\">"), "" },
        { "blank after the equals sign", lines (0, "<r SchemaVersionId= \"rin/11\">"), "1.1" },
        { "single quotes", lines (0, "<r SchemaVersionId='rin/11'>"), "" },
        { "single quotes then a quoted rin/11", lines (0, "<r SchemaVersionId='x' a=\"rin/11\">"), "1.1" },
        { "no closing quote", lines (0, "<r SchemaVersionId=\"rin/11"), "1.1" },
        { "case matters", lines (0, "<r schemaVersionId=\"rin/11\">"), "" },
        { "empty file", "", "" },
        { "not XML", "just some words\n", "" },
        { "carriage returns", "<?xml version=\"1.0\"?>\r\n" + root11 + "\r\n", "1.1" },
    };

    zarn::test::TemporaryFolder folder;

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        auto file = folder.getChildFile ("detect.rin");
        // The null line ending keeps the text as it stands. The default would write every line
        // break as a carriage return and line feed, and the carriage-return row would no longer
        // differ from the others.
        ASSERT_TRUE (file.replaceWithText (c.text, false, false, nullptr));
        EXPECT_EQ (zarn::detectRinSchemaVersion (file), juce::String (c.expected));
        EXPECT_EQ (zarn::detectRinSchemaVersionInText (c.text), juce::String (c.expected));
    }
}

TEST (RinSchemaVersion, MissingFileOrFolderGivesNoVersion)
{
    zarn::test::TemporaryFolder folder;
    EXPECT_EQ (zarn::detectRinSchemaVersion (folder.getChildFile ("missing.rin")), juce::String());
    EXPECT_EQ (zarn::detectRinSchemaVersion (folder.getFolder()), juce::String());
}
