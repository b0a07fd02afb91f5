#pragma once

namespace zarn::tests
{
/** Built-in self-test of the value-tree helpers, registered as "Valuetree Helpers" in the
    category "zarn_data_structures". */
class ValueTreeHelperTests : public juce::UnitTest
{
public:
    ValueTreeHelperTests();

    void runTest() override;

private:
    void testGetProperties (const juce::NamedValueSet& properties);
    void testGetPropertiesAsJson();
    void testHasChildWithPropertyRecursive();
};
} // namespace zarn::tests
