/*
 * Gives its subclasses a way between the live state tree and RIN documents, plus screen switching
 * and bubble messages. It registers as a listener on the state root when built and leaves when
 * destroyed, so the root must outlive it. An import goes through StateRinBridge first, and the
 * undo histories are dropped after it succeeds.
 */
#include "zarn_ImportExportComponentBase.h"

#include "Credits/Model/zarn_CreditEditing.h"
#include "Frame/zarn_ScreenNavigator.h"
#include "Frame/zarn_ScreenBases.h"
#include "Widgets/zarn_PluginFonts.h"

ImportExportComponentBase::ImportExportComponentBase (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo,
                                                      juce::UndoManager* pageUndo)
    : bubbleFont (zarn::Fonts::sairaCondensedRegular().withHeight (28.0f)),
      semiBoldFont (zarn::Fonts::sairaCondensedSemiBold()),
      state (stateRoot),
      creditUndoManager (creditUndo),
      pageUndoManager (pageUndo)
{
    // JUCE ties listeners to this ValueTree object and not to the data it shares, so the
    // destructor must remove the listener from the same reference.
    state.addListener (this);
}

ImportExportComponentBase::~ImportExportComponentBase()
{
    state.removeListener (this);
}

void ImportExportComponentBase::parentSizeChanged()
{
    // Without a parent, as during construction or removal, the size stays as it is.
    if (auto* parent = getParentComponent())
        setSize (parent->getWidth(), parent->getHeight());
}

zarn::Rin ImportExportComponentBase::exportStateToRin() const
{
    return StateRinBridge::exportStateToRin (state);
}

StateRinBridge::ImportResult ImportExportComponentBase::importRinToState (const zarn::Rin& document)
{
    // A refused document leaves both the state and the undo histories alone.
    auto result = StateRinBridge::importRinToState (document, state);

    // Edits recorded before the import belong to credits that are gone.
    if (result.imported)
        CreditEditing::clearUndoHistories (creditUndoManager, pageUndoManager);

    return result;
}

void ImportExportComponentBase::showScreen (const juce::String& screenName)
{
    if (auto* parent = getParentComponent())
        ScreenNavigator::showScreen (*parent, state, screenName);
}

void ImportExportComponentBase::showBubbleMessage (juce::Component& parent, const juce::String& message, juce::Component& target)
{
    ScreenParts::showBubble (parent, message, bubbleFont, target, bubbleMilliseconds, juce::BubbleComponent::below);
}
