/*
 * Checks three of the value-tree helpers on small trees built in memory. runTest calls one method
 * per helper, and each builds its own tree, so no state passes between them and their order does
 * not matter.
 */
namespace zarn::tests
{
ValueTreeHelperTests::ValueTreeHelperTests()
    : juce::UnitTest ("Valuetree Helpers", "zarn_data_structures")
{
}

void ValueTreeHelperTests::runTest()
{
    beginTest ("ValueTreeHelpers");

    juce::NamedValueSet properties;
    properties.set ("Prop1", "Val1");
    properties.set ("Prop2", "Val2");

    testGetProperties (properties);
    // With no properties both loops are skipped, so this run only exercises getProperties on a
    // tree without any.
    testGetProperties ({});
    testGetPropertiesAsJson();
    testHasChildWithPropertyRecursive();
}

void ValueTreeHelperTests::testGetProperties (const juce::NamedValueSet& properties)
{
    beginTest ("getProperties()");

    juce::ValueTree tree ("TestValueTree");

    for (const auto& property : properties)
        tree.setProperty (property.name, property.value, nullptr);

    const auto result = ValueTreeHelpers::getProperties (tree);

    // Values are looked up by name and compared as text, so neither order nor value type matters
    // here.
    for (const auto& property : properties)
        expectEquals (result[property.name].toString(), property.value.toString());
}

void ValueTreeHelperTests::testGetPropertiesAsJson()
{
    beginTest ("getPropertiesAsJSON()");

    juce::ValueTree tree ("TestValueTree");
    tree.setProperty ("Prop1", "Val1", nullptr);
    tree.setProperty ("Prop2", "Val2", nullptr);

    // The comparison is on the whole text, so property order and JUCE's single-line spacing both
    // count; a change in either fails the test.
    expectEquals (juce::JSON::toString (ValueTreeHelpers::getPropertiesAsJSON (tree), true),
                  juce::String (R"({"Prop1": "Val1", "Prop2": "Val2"})"));
}

void ValueTreeHelperTests::testHasChildWithPropertyRecursive()
{
    beginTest ("hasChildWithPropertyRecursive()");

    auto makeGroup = [] (const juce::String& name, const juce::StringArray& parameterIds) {
        juce::ValueTree group ("Group");
        group.setProperty ("name", name, nullptr);

        for (const auto& id : parameterIds)
        {
            // The ids sit two levels below the root, on children of the groups. The groups
            // themselves have no "id", so a search of direct children alone would miss
            // "distortion".
            juce::ValueTree parameter ("Parameter");
            parameter.setProperty ("id", id, nullptr);
            parameter.setProperty ("value", 0.5, nullptr);
            group.appendChild (parameter, nullptr);
        }

        return group;
    };

    juce::ValueTree groups ("ParameterGroups");
    groups.appendChild (makeGroup ("Tone Controls", { "distortion", "reverb" }), nullptr);
    groups.appendChild (makeGroup ("Other Controls", { "drywet", "gain" }), nullptr);

    expect (ValueTreeHelpers::hasChildWithPropertyRecursive (groups, "id", "distortion"),
            "Returned false for existing property value.");
    expect (! ValueTreeHelpers::hasChildWithPropertyRecursive (groups, "id", "somebunkvalue"),
            "Returned true for nonexistent property value.");
}

// Constructing a juce::UnitTest adds it to JUCE's global list, so this static object is what makes
// the test available to a runner.
static ValueTreeHelperTests valueTreeHelperTests;
} // namespace zarn::tests
