#pragma once

#include "Editor/zarn_EditorSessionState.h"
#include "zarn_CodeRequests.h"

/** Gives codes just written into a file to the editor's document when it shows that file, so
    that a later save from the editor keeps them; the document is then marked modified.
    Returns whether the editor showed the file. */
bool giveCodesToOpenDocument (EditorSessionState& editor, const juce::String& path, const CodesToWrite& codes);
