/*
 * Stores a union representative's contact details and profile name in a value tree, with cached
 * values for reading and writing them. A new object starts from the default tree, while the tree
 * constructor views an existing one, such as a saved profile. Construction and assignment both
 * finish with bind(), without which the fields would not follow the object's tree.
 */
#include "zarn_UnionRepresentative.h"

#include "UnionReports/Shared/zarn_UnionFormIds.h"

namespace zarn
{
UnionRepresentative::UnionRepresentative()
    : ValueTreeBackedObject (createDefaultTree(), nullptr)
{
    bind();
}

// Builds and binds a separate default tree first; the assignments then store the five texts in it.
UnionRepresentative::UnionRepresentative (const juce::String& profileName, const juce::String& repName,
                                          const juce::String& repAddress, const juce::String& repPhone,
                                          const juce::String& recordCompany)
    : UnionRepresentative()
{
    profile_name = profileName;
    name = repName;
    address = repAddress;
    phone = repPhone;
    record_co = recordCompany;
}

UnionRepresentative::UnionRepresentative (juce::ValueTree treeToUse, juce::UndoManager* undoManagerToUse)
    : ValueTreeBackedObject (std::move (treeToUse), undoManagerToUse)
{
    bind();
}

// The copy views the same tree, so editing its name also changes the original's.
UnionRepresentative::UnionRepresentative (const UnionRepresentative& other)
    : ValueTreeBackedObject (other)
{
    bind();
}

// Leaves the source attached to the tree, exactly as a copy would.
UnionRepresentative::UnionRepresentative (UnionRepresentative&& other)
    : ValueTreeBackedObject (other)
{
    bind();
}

UnionRepresentative& UnionRepresentative::operator= (const UnionRepresentative& other)
{
    // Self-assignment needs no work, since tree and fields already belong together.
    if (this != &other)
    {
        ValueTreeBackedObject::operator= (other);
        bind();
    }

    return *this;
}

UnionRepresentative::~UnionRepresentative() = default;

juce::ValueTree UnionRepresentative::createDefaultTree()
{
    juce::ValueTree newTree (UnionIds::UNION_REPRESENTATIVE);

    // Pointers let the loop go over the identifiers without copying them.
    for (const auto* key : { &UnionIds::profile_name, &IDs::name, &UnionIds::address, &IDs::phone, &UnionIds::record_co })
        newTree.setProperty (*key, juce::String(), nullptr);

    return newTree;
}

// Safe to repeat: referTo() replaces the earlier target. On an invalid tree the fields read as
// empty texts, which is how a failed profile lookup appears.
void UnionRepresentative::bind()
{
    profile_name.referTo (tree, UnionIds::profile_name, nullptr);
    name.referTo (tree, IDs::name, nullptr);
    address.referTo (tree, UnionIds::address, nullptr);
    phone.referTo (tree, IDs::phone, nullptr);
    record_co.referTo (tree, UnionIds::record_co, nullptr);
}
} // namespace zarn
