#include "zarn_OpenDocumentCodes.h"

bool giveCodesToOpenDocument (EditorSessionState& editor, const juce::String& path, const CodesToWrite& codes)
{
    const auto shown = editor.selectedRinFile.get();

    if (! juce::File::isAbsolutePath (shown) || ! juce::File::isAbsolutePath (path) || juce::File (shown) != juce::File (path))
        return false;

    auto& document = editor.editorRin;
    auto& recording = document.rin.recording;

    if (codes.isrc.isNotEmpty())
        recording.isrc = codes.isrc;

    if (codes.grid.isNotEmpty())
        recording.albumRef.album.grid = codes.grid;

    document.hasBeenModified = true;
    return true;
}
