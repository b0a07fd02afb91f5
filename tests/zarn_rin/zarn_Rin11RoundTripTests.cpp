#include <gtest/gtest.h>

#include "zarn_Rin11TestDocuments.h"
#include <zarn_TestSupport.h>

namespace
{
// Properties that RIN 1.1 does not carry, so a saved and loaded document has them at their
// defaults. Further lossy cases the document below avoids: a party's country is written only in
// its postal address, which needs a city; writer and publisher roles come back before the
// participant's other roles; a duration or date comes back padded to two digits a part; a studio
// keeps only its name, order index, address line 1, country, the nine contact fields and its
// Studio roles; only the last four characters of the SSN are written.
const juce::StringArray lossyProperties {
    "id",
    "hashid",
    "user_id",
    "verification",
    "created_at",
    "is_searchable",
    "is_public",
    "is_locked",
    "is_viewable",
    "primary_image",
    "emails",
    "apple_artist_id",
    "cloud_profile_type",
    "ref_id",
};

// Compares two trees property by property and child by child.
void expectSameTree (const juce::ValueTree& expected, const juce::ValueTree& actual, const juce::String& path)
{
    SCOPED_TRACE (path.toStdString());
    ASSERT_EQ (expected.getType(), actual.getType());

    for (int i = 0; i < expected.getNumProperties(); ++i)
    {
        auto name = expected.getPropertyName (i);

        if (! lossyProperties.contains (name.toString()))
        {
            EXPECT_EQ (expected[name].toString(), actual[name].toString()) << name.toString();
        }
    }

    ASSERT_EQ (expected.getNumChildren(), actual.getNumChildren());

    for (int i = 0; i < expected.getNumChildren(); ++i)
        expectSameTree (expected.getChild (i), actual.getChild (i),
                        path + "/" + expected.getChild (i).getType().toString() + "[" + juce::String (i) + "]");
}
} // namespace

TEST (Rin11RoundTrip, EveryPropertySurvivesSaveAndLoad)
{
    zarn::test::TemporaryFolder folder;
    auto file = folder.getChildFile ("rich.rin");
    auto original = zarn::test::makeRichDocument();

    ASSERT_TRUE (zarn::saveRinFile (original, file));
    auto result = zarn::loadRinFile (file);

    ASSERT_TRUE (result.loaded);
    EXPECT_EQ (result.warnings, 0);

    // The loaded participants come in order-index order; so do the saved ones once sorted.
    auto participants = original.getParticipants();
    zarn::sortParticipantsByOrderIndex (participants);
    original.setParticipants (participants);

    expectSameTree (original.tree, result.rin.tree, "RIN");
    EXPECT_EQ (result.rin.recording.unionSessions, original.recording.unionSessions);
}

TEST (Rin11RoundTrip, SavingTwiceGivesTheSameDocument)
{
    zarn::test::TemporaryFolder folder;
    auto first = folder.getChildFile ("first.rin");
    auto second = folder.getChildFile ("first copy.rin");

    ASSERT_TRUE (zarn::saveRinFile (zarn::test::makeRichDocument(), first));
    auto loaded = zarn::loadRinFile (first);
    ASSERT_TRUE (zarn::saveRinFile (loaded.rin, second));

    auto withoutHeader = [] (const juce::File& file) {
        auto xml = juce::parseXML (file.loadFileAsString());
        xml->removeChildElement (xml->getChildByName ("FileHeader"), true);
        return xml->toString();
    };

    EXPECT_EQ (withoutHeader (first).toStdString(), withoutHeader (second).toStdString());
}
