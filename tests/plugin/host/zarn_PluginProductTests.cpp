// The product bundle, as a user's host gets it: the same plug-in as the test build, without the
// editor probe.

#include "zarn_HostedPlugin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace
{
/** True when the instance's VST3 component answers the editor probe's identifier. */
bool answersTheProbe (juce::AudioPluginInstance& instance)
{
    return zarn::test::host::probeOf (instance) != nullptr;
}

/** The bundle's shared library, as the host loads it. */
juce::File bundleLibrary (const juce::String& bundlePath)
{
    const juce::File bundle (bundlePath);
    return bundle.getChildFile ("Contents").getChildFile ("x86_64-linux").getChildFile (bundle.getFileNameWithoutExtension() + ".so");
}

bool holdsText (const juce::File& binary, const char* text)
{
    juce::MemoryBlock bytes;
    if (! binary.loadFileAsData (bytes))
        return false;

    const auto* begin = static_cast<const char*> (bytes.getData());
    const auto* end = begin + bytes.getSize();
    return std::search (begin, end, text, text + std::strlen (text)) != end;
}
} // namespace

TEST (ProductBundle, HasThePlugInsIdentityAndNoEditorProbe)
{
    auto product = zarn::test::host::loadPlugin (ZARN_PRODUCT_BUNDLE);
    ASSERT_NE (product, nullptr) << "could not load " << ZARN_PRODUCT_BUNDLE;
    EXPECT_EQ (product->getPluginDescription().name, "QuenbrookPlus");
    EXPECT_FALSE (answersTheProbe (*product));

    auto testBuild = zarn::test::host::loadPlugin();
    ASSERT_NE (testBuild, nullptr) << "could not load " << ZARN_PLUGIN_BUNDLE;
    EXPECT_EQ (testBuild->getPluginDescription().uniqueId, product->getPluginDescription().uniqueId);
    EXPECT_TRUE (answersTheProbe (*testBuild));

    product.reset();
    testBuild.reset();
}

TEST (ProductBundle, ShipsNoneOfTheModulesSelfTests)
{
    // Nothing in a host runs them; the desktop program compiles them in for "--enable-tests".
    const auto library = bundleLibrary (ZARN_PRODUCT_BUNDLE);
    ASSERT_TRUE (library.existsAsFile()) << library.getFullPathName();
    ASSERT_TRUE (holdsText (library, "QuenbrookPlus"));

    for (const auto* name : { "ISRC Validator", "ISWC Validator", "GRid Validator", "Valuetree Helpers" })
        EXPECT_FALSE (holdsText (library, name)) << name;
}
