#include "zarn_OpenDocumentCodes.h"

bool giveCodesToOpenDocument (EditorSessionState& editor, const juce::String& path, const CodesToWrite& codes)
{
    const auto shown = editor.selectedRinFile.get();

    if (! juce::File::isAbsolutePath (shown) || ! juce::File::isAbsolutePath (path) || juce::File (shown) != juce::File (path))
        return false;

    auto& document = editor.editorRin;
    auto& recording = document.rin.recording;
    const auto hadChanges = document.hasBeenModified.get();

    // A code the user typed and has not saved stays as typed.
    const auto take = [] (juce::CachedValue<juce::String>& field, const juce::String& code) {
        if (code.isNotEmpty() && field.get().isEmpty())
            field = code;
    };

    take (recording.isrc, codes.isrc);
    take (recording.albumRef.album.grid, codes.grid);

    // The file holds the codes already: they alone are no change to save.
    if (! hadChanges)
        document.hasBeenModified = false;

    return true;
}
