#pragma once

#include <zarn_rin/zarn_rin.h>

namespace zarn
{
/** A saved record-company representative (UNION_REPRESENTATIVE): the profile's name, the
    representative's name, the company's address, the phone and the company. Copies share the
    tree; a view of an invalid tree reads as empty texts. */
class UnionRepresentative : public ValueTreeBackedObject
{
public:
    /** A new default tree (five empty texts). */
    UnionRepresentative();

    /** A new tree with the five texts. */
    UnionRepresentative (const juce::String& profileName, const juce::String& name, const juce::String& address,
                         const juce::String& phone, const juce::String& recordCompany);

    /** Views the given tree (shared) with the undo manager; nothing is changed. */
    UnionRepresentative (juce::ValueTree tree, juce::UndoManager* undoManager);

    UnionRepresentative (const UnionRepresentative& other);
    UnionRepresentative (UnionRepresentative&& other);
    UnionRepresentative& operator= (const UnionRepresentative& other);
    ~UnionRepresentative() override;

    static juce::ValueTree createDefaultTree();

    juce::CachedValue<juce::String> profile_name;
    juce::CachedValue<juce::String> name;
    juce::CachedValue<juce::String> address;
    juce::CachedValue<juce::String> phone;
    juce::CachedValue<juce::String> record_co;

private:
    void bind();
};
} // namespace zarn
