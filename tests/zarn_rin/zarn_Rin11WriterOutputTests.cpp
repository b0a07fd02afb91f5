#include <gtest/gtest.h>

#include "zarn_Rin11TestDocuments.h"
#include <zarn_TestSupport.h>

namespace
{
zarn::Rin makeSmallDocument()
{
    zarn::Rin rin;
    rin.recording.artist_name = "Pat & The Band";
    rin.recording.title = "Small";
    rin.recording.duration = "0:3:5";
    rin.recording.is_explicit = "No";

    auto singer = zarn::test::makeParticipant ("1", "Pat", { { { "Voice", "Lead Vocals", "Room", "Tracking" } },
                                                            { { "Contributor", "Songwriter", "", "" } } });
    singer.country = "Canada";
    singer.city = "Toronto";
    auto room = zarn::test::makeParticipant ("2", "Room", { { { "Studio", "Tracking", "", "" } } });
    rin.setParticipants ({ room, singer });

    zarn::Equipment daw (zarn::Equipment::createTree(), nullptr);
    daw.name = "DAW";
    rin.setEquipment ({ daw });
    return rin;
}

// The header's texts that change from run to run.
juce::String maskHeader (juce::String text)
{
    for (auto* tag : { "FileId", "FileCreatedDateTime", "SystemType", "Version" })
    {
        auto open = juce::String ("<") + tag + ">";
        auto start = text.indexOf (open);
        auto end = text.indexOf (start, juce::String ("</") + tag + ">");

        if (start >= 0 && end > start)
            text = text.replaceSection (start + open.length(), end - start - open.length(), "*");
    }

    return text;
}
} // namespace

TEST (Rin11WriterOutput, SmallDocumentIsWrittenExactly)
{
    zarn::test::UniqueFolder folder;
    auto file = folder.getChildFile ("small.rin");
    ASSERT_TRUE (zarn::saveRinFile (makeSmallDocument(), file));

    auto written = file.loadFileAsString();
    EXPECT_TRUE (written.contains ("\r\n"));
    EXPECT_FALSE (written.replace ("\r\n", "").contains ("\n"));

    auto expected = zarn::test::dataFile ("rin/small-expected.rin").loadFileAsString().replace ("\r\n", "\n");
    EXPECT_EQ (maskHeader (written.replace ("\r\n", "\n")).toStdString(), expected.toStdString());
}
