/*
 * Checks how credits, studios and publishers are built in a default state tree and found in it
 * again. Two credits are added first; their layout and identifiers are read, then a studio and a
 * publisher are appended and looked up by name, country or id.
 */
#include "Credits/Model/zarn_CreditIds.h"
#include "Credits/Model/zarn_CreditTree.h"
#include "Processor/zarn_StateIds.h"
#include "Processor/zarn_StateTree.h"

#include <gtest/gtest.h>

using namespace CreditIds;

TEST (CreditTree, NewCreditsHaveTheirLayoutAndFreshIdentifiers)
{
    auto root = StateTree::createDefault();
    const auto first = CreditTree::addCredit (root);
    const auto second = CreditTree::addCredit (root);

    // Properties are checked by index, so their order counts as well as their number: creditUUID
    // stands at 0 and reference_id at 17 of 18.
    EXPECT_EQ (first.getNumProperties(), 18);
    EXPECT_EQ (first.getPropertyName (0), creditUUID);
    EXPECT_EQ (first.getPropertyName (17), reference_id);
    juce::StringArray children;

    for (const auto& child : first)
        children.add (child.getType().toString());

    EXPECT_EQ (children, juce::StringArray ({ "EmailComponent", "RolesComponent", "UnionInfo", "SongWriterComponent" }));

    for (const auto& identifier : { first[creditUUID].toString(), second[creditUUID].toString(), CreditTree::makeIdentifier() })
    {
        SCOPED_TRACE (identifier);
        EXPECT_EQ (identifier.length(), 32);
        EXPECT_TRUE (identifier.containsOnly ("0123456789abcdef"));
        // In 32 hex digits without dashes, index 12 holds the UUID version, 4 for a random one,
        // and index 16 the variant, whose top bits 10 leave 8, 9, a or b.
        EXPECT_EQ (identifier[12], '4');
        EXPECT_TRUE (juce::String ("89ab").containsChar (identifier[16]));
    }

    EXPECT_NE (first[creditUUID], second[creditUUID]);
    EXPECT_EQ (CreditTree::findCurrentCredit (root), second);

    auto studio = CreditTree::createStudio ("Blackbird", "Canada");
    root.getChildWithName (StateIds::StudioGroup).appendChild (studio, nullptr);
    EXPECT_EQ (CreditTree::findSameStudio (root, "BLACKBIRD", "canada"), studio);
    EXPECT_FALSE (CreditTree::findSameStudio (root, "Blackbird", "France").isValid());
    EXPECT_EQ (CreditTree::findStudioById (root, studio[studioId].toString()), studio);
    root.getChildWithName (StateIds::PublisherGroup).appendChild (CreditTree::createPublisher ("Songs"), nullptr);
    // Publisher names match with their case, unlike the studio lookup above: "songs" does not find
    // "Songs".
    EXPECT_TRUE (CreditTree::findSamePublisher (root, "Songs").isValid());
    EXPECT_FALSE (CreditTree::findSamePublisher (root, "songs").isValid());
}
