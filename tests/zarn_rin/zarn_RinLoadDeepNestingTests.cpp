#include "zarn_TestSupport.h"

#include <gtest/gtest.h>

#include <zarn_rin/zarn_rin.h>

// A file from another user may nest elements deeply enough to run a recursive parser out of
// stack; it must fail to load instead of ending the program.
TEST (RinLoadDeepNesting, DeeplyNestedFilesOfEitherVersionAreNotLoaded)
{
    const char* roots[] = {
        "<rin:RecordingInformationNotification xmlns:rin=\"http://ddex.net/xml/rin/10\" SchemaVersionId=\"rin/10\">",
        "<rin:RecordingInformationNotification xmlns:rin=\"http://ddex.net/xml/f-rin/11\" SchemaVersionId=\"rin/11\">",
    };

    zarn::test::TemporaryFolder folder;

    for (auto* root : roots)
    {
        SCOPED_TRACE (root);
        juce::MemoryOutputStream text;
        text << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             << root << "\n";

        for (int i = 0; i < 200000; ++i)
            text << "<Comment>";

        const auto file = folder.getChildFile ("deep.rin");
        ASSERT_TRUE (file.replaceWithText (text.toString()));

        EXPECT_FALSE (zarn::loadRinFile (file).loaded);
    }
}
