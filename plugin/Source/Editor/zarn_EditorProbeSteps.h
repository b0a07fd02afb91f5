#pragma once

#include "zarn_EditorProbe.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <memory>

/**
    The plug-in's side of the editor probe: runs a test host's steps on the processor's open
    editor as a user's input arrives, through the components' own triggers.

    A step is words separated by tabs:
    - "screens": the IDs of the editor's shown screens, joined by commas;
    - "tree" [target]: one line for each showing component below the target (the editor when
      none): its depth, kind, ID, name, text and bounds; "all" [target]: the hidden ones too;
    - "click" target: the button must be showing and enabled;
    - "type" target text: focuses the text box, selects its text and types over it;
    - "key" target description: a key press (juce::KeyPress description, e.g. "return");
    - "choose" target item: picks the box's item of that text, as its menu does;
    - "text" target: what the component shows;
    - "shot" file: a PNG picture of the editor;
    - "service" [address]: points the service requests at a loopback stand-in, or back;
    - "post": posts a marker to the plug-in's message queue and answers its number; "ran": the
      number of the last marker that has run, once the messages posted before it and what they
      posted have run. These two may come from any thread: the plug-in's messages run on a
      thread of its own while no editor is open, on the host's message thread while one is.

    A target is "key" or "screen ID > key > key ...", the screen being a child of the editor and
    each key looked for below the component the one before it found. A key is
    a component's ID, name, title, text or placeholder text, "Kind#n" (the n-th showing one of
    that kind, counted from 0 in the order they are painted) or "Kind@x,y,w,h" (its bounds in
    its parent). A kind is the class name without namespace, or Button, TextEditor, ComboBox,
    Label for any of those.
*/
class EditorProbeSteps : public EditorProbe
{
public:
    explicit EditorProbeSteps (juce::AudioProcessor& owner);
    virtual ~EditorProbeSteps() = default;

    bool step (const char* request, char* answer, int answerSize) override;

    /** Runs a step given as its words; the answer or the reason it failed goes to reply. */
    bool run (const juce::StringArray& words, juce::String& reply);

private:
    juce::Component* find (const juce::String& target, juce::String& reply);

    juce::AudioProcessor& processor;

    // Shared with the markers in the queue, which may run after the probe has gone.
    struct Markers
    {
        std::atomic<int> posted { 0 }, ran { 0 };
    };
    std::shared_ptr<Markers> markers = std::make_shared<Markers>();

    JUCE_DECLARE_NON_COPYABLE (EditorProbeSteps)
};
