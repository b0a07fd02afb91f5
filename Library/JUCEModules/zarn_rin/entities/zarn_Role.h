#pragma once

namespace zarn
{
/** What a participant did: a DDEX category and a display name within it (detail), and the
    studio where it was done. */
class Role : public ValueTreeBackedObject
{
public:
    /** A new default tree, no undo manager. */
    Role();

    /** Views the given tree (shared) with the undo manager; missing children are created. */
    Role (juce::ValueTree tree, juce::UndoManager* undoManager);

    /** A new default role (with its default studio reference) with category and detail set. */
    Role (const juce::String& category, const juce::String& detail);

    /** Further views of the other's tree, as ValueTreeBackedObject's copies and moves are. */
    Role (const Role& other) : ValueTreeBackedObject (other) { bind(); }
    Role (Role&& other) : ValueTreeBackedObject (std::move (other)) { bind(); }
    Role& operator= (const Role& other)
    {
        ValueTreeBackedObject::operator= (other);
        bind();
        return *this;
    }

    ~Role() override;

    /** A new ROLE tree holding every property at its default, in the fixed order, and the default children. */
    static juce::ValueTree createDefaultTree();

    juce::CachedValue<juce::String> category;
    juce::CachedValue<juce::String> detail;
    StudioRef studioRef;

private:
    void bind();
};
} // namespace zarn
