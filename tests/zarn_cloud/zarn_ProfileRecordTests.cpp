/*
 * Runs replies through CloudJson::cloudProfileFromJson and checks the CloudProfileResult that
 * comes back. The first and last tests read the same fixture, profile_lookup.json, so a change to
 * that file affects both. The others use small literals to fix what happens at the edges: which
 * values count as claimed, and what a reply without usable content yields. Fields that a reply
 * leaves out or gives in the wrong type are expected to read as empty, not to fail.
 */
#include <zarn_JsonTestSupport.h>

namespace
{
using namespace zarn;

TEST (ProfileRecord, ReadsALookUpReply)
{
    const auto result = CloudJson::cloudProfileFromJson (test::jsonFixture ("profile_lookup.json"));

    EXPECT_EQ (result.profileClass, "artist");
    EXPECT_TRUE (result.isClaimed);

    const auto& p = result.participant;
    EXPECT_TRUE (p.linked_to_cloud_profile.get());
    // The name stays empty although the legal name is filled, so neither may be used to fill the
    // other.
    EXPECT_EQ (p.name.get(), "");
    EXPECT_EQ (p.legal_name.get(), "Ada L. Lane");
    EXPECT_EQ (p.country.get(), "United States");
    EXPECT_EQ (p.email.get(), "ada@example.com");
    // Identifiers are kept as text: as a number this one would lose its leading zeros, just as
    // "0042" below would become 42.
    EXPECT_EQ (p.isni.get(), "0000000121032683");
    EXPECT_EQ (p.ipn.get(), "10234567");
    EXPECT_EQ (p.ipi_cae.get(), "123456789");
    // Aliases end up in one text, joined by a comma without a space.
    EXPECT_EQ (p.other_aliases.get(), "Ada,A. Lane");
    EXPECT_EQ (p.address1.get(), "1 Main St");
    EXPECT_EQ (p.address2.get(), "");
    EXPECT_EQ (p.city.get(), "Springfield");
    EXPECT_EQ (p.state.get(), "IL");
    EXPECT_EQ (p.post_code.get(), "62701");
    EXPECT_EQ (p.ssn.get(), "0042");
    EXPECT_EQ (p.getPublisherRefs().size(), 0);

    const auto roles = p.getRoles();
    // This must be an ASSERT, since the lines below index into the roles and would read past the
    // end of a shorter list.
    ASSERT_EQ (roles.size(), 3);
    EXPECT_EQ (roles[0].detail.get(), "Lead Vocals");
    EXPECT_EQ (roles[1].category.get(), "Contributor");
    EXPECT_EQ (roles[1].detail.get(), "");
    EXPECT_EQ (roles[2].category.get(), "Production");
    EXPECT_EQ (roles[2].studioRef.id.get(), -1);

    EXPECT_EQ (result.associatedStudio.name, "Blue Room");
    EXPECT_EQ (result.associatedStudio.country, "Germany");
    EXPECT_EQ (result.associatedStudio.sessionType, "");

    ASSERT_EQ (result.publishers.size(), 3);
    EXPECT_EQ (result.publishers[0].name, "Lane Songs");
    EXPECT_EQ (result.publishers[0].ipi, "555");
    EXPECT_EQ (result.publishers[0].pro, "GEMA");
    EXPECT_EQ (result.publishers[0].split, "");
    // Incomplete publishers still count: one has only a name, the next not even that, yet both
    // keep their place in the list.
    EXPECT_EQ (result.publishers[1].name, "Bare");
    EXPECT_EQ (result.publishers[1].ipi, "");
    EXPECT_EQ (result.publishers[2].name, "");
}

TEST (ProfileRecord, ClaimedFlag)
{
    // Ordinary truthiness is not enough here: 2 and "yes" are refused, while true, 1 and "1" are
    // accepted.
    const std::pair<const char*, bool> cases[] = {
        { R"({"is_claimed": true})", true },
        { R"({"is_claimed": 1})", true },
        { R"({"is_claimed": "1"})", true },
        { R"({"is_claimed": false})", false },
        { R"({"is_claimed": 0})", false },
        { R"({"is_claimed": 2})", false },
        { R"({"is_claimed": null})", false },
        { R"({"is_claimed": "yes"})", false },
        { R"({})", false },
    };

    for (const auto& [json, claimed] : cases)
        EXPECT_EQ (CloudJson::cloudProfileFromJson (juce::JSON::parse (json)).isClaimed, claimed) << json;
}

TEST (ProfileRecord, EmptyRecordAndEmptyReplies)
{
    const CloudProfileResult empty;
    EXPECT_EQ (empty.profileClass, "");
    EXPECT_FALSE (empty.isClaimed);
    EXPECT_TRUE (empty.publishers.isEmpty());
    EXPECT_EQ (empty.participant.getRoles().size(), 0);
    EXPECT_EQ (empty.participant.getPublisherRefs().size(), 0);
    EXPECT_EQ (empty.participant.is_credited.get(), "Yes");

    // The first reply is no object at all; the second has a text where the publisher list belongs,
    // which must give an empty list.
    for (const auto& reply : { juce::var(), juce::JSON::parse (R"({"aliases": [], "publishers": "x"})") })
    {
        const auto result = CloudJson::cloudProfileFromJson (reply);
        EXPECT_EQ (result.profileClass, "");
        EXPECT_FALSE (result.isClaimed);
        EXPECT_TRUE (result.publishers.isEmpty());
        EXPECT_EQ (result.participant.other_aliases.get(), "");
        EXPECT_EQ (result.participant.getRoles().size(), 0);
        // The link flag is set even when the reply carries nothing, so it can't depend on the
        // reply's fields.
        EXPECT_TRUE (result.participant.linked_to_cloud_profile.get());
    }
}

TEST (ProfileRecord, CopiesKeepTheirContent)
{
    auto result = CloudJson::cloudProfileFromJson (test::jsonFixture ("profile_lookup.json"));
    CloudProfileResult copy;
    // Assigning to an object that already exists exercises copy assignment, which initialising it
    // from the result would not.
    copy = result;

    EXPECT_EQ (copy.participant.legal_name.get(), "Ada L. Lane");
    EXPECT_EQ (copy.publishers.size(), 3);
}
} // namespace
