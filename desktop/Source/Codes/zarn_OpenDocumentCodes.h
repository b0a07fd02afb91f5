#pragma once

#include "Editor/zarn_EditorSessionState.h"
#include "zarn_CodeRequests.h"

/** Gives codes just written into a file to the editor's document when it shows that file, so
    that the document and the file agree and a later save keeps them. The codes alone leave the
    document unmodified (the file holds them); a code field the user filled stays as it is.
    Returns whether the editor showed the file. */
bool giveCodesToOpenDocument (EditorSessionState& editor, const juce::String& path, const CodesToWrite& codes);
