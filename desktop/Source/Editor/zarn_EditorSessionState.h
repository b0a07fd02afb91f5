#pragma once

#include "zarn_EditorRin.h"
#include "zarn_FileStamp.h"

/**
    The editor's working state, in memory only: the open files (RIN_FILE_LIST), the selected
    file and the page shown (EDITOR_STATE), and the document shown (the EditorRin).

    No two listed files have the same path, and the selected path is empty or a listed one.
*/
struct EditorSessionState
{
    /** Builds the default state. New files are named inside newFileFolder. */
    explicit EditorSessionState (const juce::File& newFileFolder);

    /** Lists the file, with the document's track number and album title, unless it is listed. */
    void addRinFile (const zarn::Rin& document, const juce::String& path);

    /** Makes the path the selected file and shows the document (sharing its trees). */
    void selectRinFile (const zarn::Rin& document, const juce::String& path);

    /** The path for a new file: "new song.rin", else "new song (n).rin" for n = 1, 2, ... in the
        new-file folder, the first one that no open file uses and no file on disk has. */
    juce::String makeNewFilePath() const;

    /** The RIN_FILE of the path, or an invalid tree. */
    juce::ValueTree findRinFile (const juce::String& path) const;

    /** Whether the path was made by New and has not been written since. */
    bool isUnwrittenNewFile (const juce::String& path) const { return unwrittenNewFiles.contains (path); }

    /** Whether the shown file on disk is no longer as the editor last read or wrote it. */
    bool shownFileChangedOnDisk() const;

    /** Takes the shown file as it is on disk now as the one the editor read or wrote. */
    void noteShownFileOnDisk();

    /** Runs a write of the program's own into a listed file (a load and a save): when it is the
        shown file and the file was as the editor last saw it, the written content becomes the
        one seen, so the editor's next save does not take it for another program's change. A
        change made elsewhere before stays noticed. */
    juce::Result writeListedFile (const juce::String& path, const std::function<juce::Result()>& write);

    juce::ValueTree stateTree;
    juce::UndoManager* undoManager = nullptr;
    juce::CachedValue<int> selectedTab;
    juce::CachedValue<juce::String> selectedRinFile;
    EditorRin editorRin;
    juce::ValueTree rinFileList;
    juce::UndoManager* rinFileListUndoManager = nullptr;

    /** Where new files are named. */
    juce::File newFileFolder;

    /** Paths made by New that nothing has been written to yet. */
    juce::StringArray unwrittenNewFiles;

    /** The shown file as the editor last read or wrote it. */
    FileStamp shownFileStamp;

    JUCE_DECLARE_NON_COPYABLE (EditorSessionState)
};
