#pragma once

namespace zarn
{
/** The studio at which a role was performed: the studio participant's name and order index and
    the studio's role (a display name of the category "Studio"). */
class StudioRef : public ValueTreeBackedObject
{
public:
    /** A new default tree, no undo manager. */
    StudioRef();

    /** Views the given tree (shared) with the undo manager; missing children are created. */
    StudioRef (juce::ValueTree tree, juce::UndoManager* undoManager);

    /** A new default tree with the three texts set; id stays -1. */
    StudioRef (const juce::String& orderIndex, const juce::String& name, const juce::String& role);

    /** Further views of the other's tree, as ValueTreeBackedObject's copies and moves are. */
    StudioRef (const StudioRef& other) : ValueTreeBackedObject (other) { bind(); }
    StudioRef (StudioRef&& other) : ValueTreeBackedObject (std::move (other)) { bind(); }
    StudioRef& operator= (const StudioRef& other)
    {
        ValueTreeBackedObject::operator= (other);
        bind();
        return *this;
    }

    ~StudioRef() override;

    /** A new STUDIO_REF tree holding every property at its default, in the fixed order, and the default children. */
    static juce::ValueTree createDefaultTree();

    juce::CachedValue<juce::int64> id;
    juce::CachedValue<juce::String> order_index;
    juce::CachedValue<juce::String> name;
    juce::CachedValue<juce::String> role;

private:
    void bind();
};
} // namespace zarn
