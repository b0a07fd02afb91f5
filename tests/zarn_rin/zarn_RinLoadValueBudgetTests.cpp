#include <gtest/gtest.h>

#include <zarn_TestSupport.h>
#include <zarn_rin/zarn_rin.h>

namespace
{
int countRoles (const zarn::Rin& rin)
{
    int roles = 0;

    for (const auto& participant : rin.participantList.tree)
        roles += participant.getChildWithName (zarn::IDs::ROLE_LIST).getNumChildren();

    return roles;
}

// The parties fixture with its first party's studios list replaced.
zarn::RinLoadResult loadWithStudios (const zarn::test::TemporaryFolder& folder, const juce::String& studios)
{
    const auto original = zarn::test::dataFile ("rin/parties.rin").loadFileAsString();
    const juce::String list (R"j(["Studio A (Mixing)", "X (East) (Mix)", "Studio A", null])j");
    EXPECT_TRUE (original.contains (list));

    const auto file = folder.getChildFile ("studios.rin");
    EXPECT_TRUE (file.replaceWithText (original.replace (list, studios)));
    return zarn::loadRinFile (file);
}
} // namespace

// Each entry of a party's studios list becomes a role; five characters of "null" must not make
// hundreds of bytes of roles without end (ten million made a 50 MB file take 5.6 GB).
TEST (RinLoadValueBudget, EmbeddedListsMakeNoMoreValuesThanTheDocumentsSizeAllows)
{
    zarn::test::TemporaryFolder folder;
    const auto usual = loadWithStudios (folder, R"j(["Studio A (Mixing)", "X (East) (Mix)", "Studio A", null])j");
    ASSERT_TRUE (usual.loaded);
    const auto usualRoles = countRoles (usual.rin);

    const auto nulls = 300000;
    const auto flood = loadWithStudios (folder, "[" + juce::String::repeatedString ("null,", nulls - 1) + "null]");
    ASSERT_TRUE (flood.loaded);
    EXPECT_LT (countRoles (flood.rin), usualRoles + 1000);

    // A list of the size documents really have is read whole.
    const auto many = loadWithStudios (folder, "[" + juce::String::repeatedString ("null,", 199) + "null]");
    ASSERT_TRUE (many.loaded);
    EXPECT_GE (countRoles (many.rin), 200);

    // Outside a document's load nothing is counted; within one, the budget is the document's.
    EXPECT_TRUE (zarn::JsonText::takeValues (1u << 30));
    {
        const zarn::JsonText::ScopedValueBudget budget (64 * 10);
        EXPECT_TRUE (zarn::JsonText::takeValues (zarn::JsonText::valueAllowance + 10));
        EXPECT_FALSE (zarn::JsonText::takeValues (1));
        juce::var parsed;
        EXPECT_TRUE (zarn::JsonText::parse ("[null]", parsed).failed());
    }
    juce::var parsed;
    EXPECT_TRUE (zarn::JsonText::parse ("[null]", parsed).wasOk());
}
