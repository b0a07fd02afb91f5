#pragma once

#include "Editor/zarn_EditorPagePlaceholder.h"
#include "Editor/zarn_EditorSessionState.h"

/** The "Recording Details" page, on the editor's state. Its fields come later. */
class RecordingEditor : public EditorPagePlaceholder
{
public:
    explicit RecordingEditor (EditorSessionState& editorState)
        : EditorPagePlaceholder ("Recording Details"), state (editorState) {}

private:
    EditorSessionState& state;
};
