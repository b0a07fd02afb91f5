#pragma once

namespace zarn
{
/**
    One RIN file of a list of files on disk: its path, track number and album title, held in a
    RIN_FILE tree. Copies share the tree, so two copies read and write the same entry.
*/
class RinFile : public ValueTreeBackedObject
{
public:
    /** A new RIN_FILE tree with empty values, no undo manager (so that arrays of entries can
        hand out empty entries). */
    RinFile();

    /** Views the given tree (neither created nor checked) with the undo manager. */
    RinFile (juce::ValueTree tree, juce::UndoManager* undoManager);

    /** A new RIN_FILE tree (no undo manager) with the three values set. */
    RinFile (const juce::String& path, const juce::String& trackNumber, const juce::String& albumTitle);

    /** Shares the other's tree and undo manager. */
    RinFile (const RinFile& other);

    /** Refers to the other's tree and undo manager. */
    RinFile& operator= (const RinFile& other);

    ~RinFile() override;

    /** A new RIN_FILE tree with path, track_number and album_title, all empty. */
    static juce::ValueTree createDefaultTree();

    /** One entry per child of the list tree, in child order, sharing the child trees. */
    static juce::Array<RinFile> createListFromTree (const juce::ValueTree& listTree, juce::UndoManager* undoManager);

    juce::CachedValue<juce::String> path;
    juce::CachedValue<juce::String> track_number;
    juce::CachedValue<juce::String> album_title;

private:
    void bind();
};
} // namespace zarn
