/*
 * Keeps the open-file list, the selected path and the shown document in one value tree, and tells
 * whether the shown file has changed on disk. selectRinFile does not check that its path is
 * listed, so callers list it with addRinFile first. Neither takes a stamp: noteShownFileOnDisk
 * does, and shownFileChangedOnDisk compares the file with that stamp later.
 */
#include "zarn_EditorSessionState.h"

EditorSessionState::EditorSessionState (const juce::File& folder)
    : stateTree (EditorIDs::EDITOR_STATE), newFileFolder (folder)
{
    stateTree.setProperty (EditorIDs::selected_tab, 1, nullptr);
    stateTree.setProperty (EditorIDs::selected_rin_file, juce::String(), nullptr);
    // Attached before the lookup by type below, which then finds this tree instead of creating a
    // second one.
    stateTree.appendChild (editorRin.tree, nullptr);

    selectedTab.referTo (stateTree, EditorIDs::selected_tab, undoManager, 1);
    selectedRinFile.referTo (stateTree, EditorIDs::selected_rin_file, undoManager, {});
    editorRin.setTree (stateTree.getOrCreateChildWithName (EditorIDs::EDITOR_RIN, undoManager));
    rinFileList = stateTree.getOrCreateChildWithName (zarn::IDs::RIN_FILE_LIST, undoManager);
}

juce::ValueTree EditorSessionState::findRinFile (const juce::String& path) const
{
    for (const auto& file : rinFileList)
        if (file.getProperty (zarn::IDs::path).toString() == path)
            return file;

    return {};
}

void EditorSessionState::addRinFile (const zarn::Rin& document, const juce::String& path)
{
    if (findRinFile (path).isValid())
        return;

    zarn::RinFile file (path, document.recording.albumRef.track_number.get(),
                        document.recording.albumRef.album.album_title.get());
    rinFileList.appendChild (file.tree, rinFileListUndoManager);
}

void EditorSessionState::selectRinFile (const zarn::Rin& document, const juce::String& path)
{
    selectedRinFile = path;
    editorRin.loadRin (document);
}

juce::String EditorSessionState::makeNewFilePath() const
{
    auto candidate = newFileFolder.getChildFile ("new song.rin");

    // With "new song.rin" on disk and "new song (1).rin" in the list, n = 1 is refused and n = 2
    // gives "new song (2).rin".
    for (int n = 1; findRinFile (candidate.getFullPathName()).isValid() || candidate.exists(); ++n)
        candidate = newFileFolder.getChildFile ("new song (" + juce::String (n) + ").rin");

    return candidate.getFullPathName();
}

bool EditorSessionState::shownFileChangedOnDisk() const
{
    const auto path = selectedRinFile.get();
    // An empty selection is not an absolute path, so it never counts as changed.
    return juce::File::isAbsolutePath (path) && FileStamp::of (juce::File (path)) != shownFileStamp;
}

void EditorSessionState::noteShownFileOnDisk()
{
    const auto path = selectedRinFile.get();
    shownFileStamp = juce::File::isAbsolutePath (path) ? FileStamp::of (juce::File (path)) : FileStamp();
}

juce::Result EditorSessionState::writeListedFile (const juce::String& path, const std::function<juce::Result()>& write)
{
    // Judged before the write, which changes the file itself; afterwards the two kinds of change
    // could not be told apart.
    const auto shownAsSeen = path == selectedRinFile.get() && ! shownFileChangedOnDisk();
    auto result = write();

    if (result.wasOk() && shownAsSeen)
        noteShownFileOnDisk();

    return result;
}
