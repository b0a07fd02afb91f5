#pragma once

/**
    A test host's way into the open editor of a loaded plug-in: the steps a user takes (clicks,
    typing, keys, choices), what the screens show, pictures of them. Built into the plug-in only
    with the tests (ZARN_EDITOR_PROBE). A host finds it by asking the plug-in's component for the
    identifier below; it lives as long as the plug-in instance.

    Only plain types cross it, and only its one virtual function is called: the host and the
    plug-in each have their own copy of JUCE.
*/
struct EditorProbe
{
    static constexpr char identifier[16] = { 'z', 'a', 'r', 'n', '-', 'e', 'd', 'i', 't', 'o', 'r', '-', 'p', 'r', 'b', '1' };

    /** Runs one step on the message thread: words separated by tabs (see EditorProbeSteps).
        Writes the answer as UTF-8, cut to the buffer, and returns false when the step failed;
        the answer then says why. */
    virtual bool step (const char* request, char* answer, int answerSize) = 0;

protected:
    ~EditorProbe() = default;
};
