#pragma once

namespace zarn
{
/** What a participant did: a DDEX category and a display name within it (detail), and the
    studio where it was done. */
class Role
{
public:
    /** A new default tree, no undo manager. */
    Role();

    /** Views the given tree (shared) with the undo manager; missing children are created. */
    Role (juce::ValueTree tree, juce::UndoManager* undoManager);

    /** A new default role (with its default studio reference) with category and detail set. */
    Role (const juce::String& category, const juce::String& detail);

    /** Shares the other's tree and undo manager. */
    Role (const Role& other);

    /** Takes the other's tree over; the other is left with an invalid tree. */
    Role (Role&& other);

    /** Refers to the other's tree and undo manager; assigning an object to itself changes nothing. */
    Role& operator= (const Role& other);

    /** Takes the other's tree over. */
    Role& operator= (Role&& other);

    ~Role();

    /** A new ROLE tree holding every property at its default, in the fixed order, and the default children. */
    static juce::ValueTree createDefaultTree();

    juce::ValueTree tree;
    juce::UndoManager* undoManager = nullptr;

    juce::CachedValue<juce::String> category;
    juce::CachedValue<juce::String> detail;
    StudioRef studioRef;

private:
    void bind();
};
} // namespace zarn
