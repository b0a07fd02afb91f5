#pragma once

#include "Bridge/zarn_StateRinBridge.h"

#include <juce_gui_extra/juce_gui_extra.h>

/**
    Base of the screens that load, export and send the project: the state-RIN bridge, a screen
    switch and a bubble message next to a widget. Listens to the state root for its subclasses.
*/
class ImportExportComponentBase : public juce::Component, public juce::ValueTree::Listener
{
public:
    ImportExportComponentBase (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo);
    ~ImportExportComponentBase() override;

    void parentSizeChanged() override;

    /** A new document from the state; the state stays as it is. */
    zarn::Rin exportStateToRin() const;

    /** Replaces the state's content by the document's, makes every page reload and clears the
        history of both undo managers; a document too large for the state changes nothing. */
    StateRinBridge::ImportResult importRinToState (const zarn::Rin& document);

    /** Hides every screen of the editor (this component's parent), shows the named one and
        stores its name in the root's currentComponent. An unknown name changes nothing. */
    void showScreen (const juce::String& screenName);

    /** Shows the message in a bubble below the target for three seconds or until the next
        click; the bubble balances its lines within 256 pixels and deletes itself. */
    void showBubbleMessage (juce::Component& parent, const juce::String& message, juce::Component& target);

protected:
    juce::Font bubbleFont;
    juce::Font semiBoldFont;
    juce::ValueTree& state;
    juce::UndoManager* creditUndoManager;
    juce::UndoManager* pageUndoManager;

    static constexpr int bubbleMilliseconds = 3000;
};
