#pragma once

#include <zarn_rin/zarn_rin.h>

#include "zarn_EditorIdentifiers.h"

/**
    The one RIN document the editor shows, with whether it changed since it was loaded or saved
    and the participants page's filter and search text, in an EDITOR_RIN tree.

    The document's trees stay the same objects for the editor's lifetime: loading another
    document copies its values and moves its participants and equipment into them, so pages
    bound once stay bound. Any property change below the document marks it modified.
*/
class EditorRin : public juce::ValueTree::Listener
{
public:
    /** A default EDITOR_RIN tree holding a new default document. The editor passes no undo
        manager. */
    explicit EditorRin (juce::UndoManager* undoManager = nullptr);
    ~EditorRin() override;

    /** Adopts another EDITOR_RIN tree (getting or creating its RIN child) and listens to it. */
    void setTree (juce::ValueTree newTree);

    /** Shows the content of another document. Its recording values are copied, its participants
        and equipment moved (the given document's lists are empty afterwards). Loading the
        document already shown changes nothing. Never marks the document modified. */
    void loadRin (zarn::Rin document);

    /** True while loadRin moves another document's content in: listeners that follow the
        user's edits of the lists leave what is being loaded as it is. */
    bool isLoading() const noexcept { return loading; }

    /** Told once loadRin has moved another document in, so that views that only took note of
        each change while it loaded lay themselves out once. */
    class LoadListener
    {
    public:
        virtual ~LoadListener() = default;
        virtual void rinLoaded() = 0;
    };

    void addLoadListener (LoadListener* listener) { loadListeners.add (listener); }
    void removeLoadListener (LoadListener* listener) { loadListeners.remove (listener); }

    /** A new EDITOR_RIN tree with its default properties and a default document. */
    static juce::ValueTree createDefaultTree();

    void valueTreePropertyChanged (juce::ValueTree& changedTree, const juce::Identifier& property) override;

    juce::CachedValue<bool> hasBeenModified;
    juce::CachedValue<juce::String> participantRoleFilter;
    juce::CachedValue<juce::String> participantSearchTerm;
    zarn::Rin rin;
    juce::ValueTree tree;

private:
    void bind();

    juce::UndoManager* undoManager = nullptr;
    bool loading = false;
    juce::ListenerList<LoadListener> loadListeners;

    JUCE_DECLARE_WEAK_REFERENCEABLE (EditorRin)
    JUCE_DECLARE_NON_COPYABLE (EditorRin)
};
