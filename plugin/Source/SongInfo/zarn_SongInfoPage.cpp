/*
 * Saves, reverts and closes a wizard page using the page's own writeToState and refreshFromState.
 * Changes are found by comparing snapshots of what the widgets would write.
 */
#include "zarn_SongInfoPage.h"

void SongInfoPage::saveToState()
{
    pageUndoManager->clearUndoHistory();
    writeToState (nullptr);
    loaded();
}

void SongInfoPage::saveAndShow (const juce::String& screenName)
{
    saveToState();
    showScreen (screenName);
}

void SongInfoPage::revertAndShow (const juce::String& screenName)
{
    pageUndoManager->undoCurrentTransactionOnly();
    refreshFromState();
    showScreen (screenName);
}

juce::NamedValueSet SongInfoPage::shownValues()
{
    // A ValueTree is a shared handle: group keeps the real node while writeToState fills a deep
    // copy, so the real handle must be put back before returning.
    auto group = songInfoGroup;
    songInfoGroup = group.createCopy();
    writeToState (nullptr);
    juce::NamedValueSet shown;

    for (int i = 0; i < songInfoGroup.getNumProperties(); ++i)
        shown.set (songInfoGroup.getPropertyName (i), songInfoGroup[songInfoGroup.getPropertyName (i)]);

    songInfoGroup = group;
    return shown;
}

void SongInfoPage::loaded()
{
    loadedValues = shownValues();
}

void SongInfoPage::writeOnClose()
{
    const auto shown = shownValues();

    for (const auto& [key, value] : shown)
        if (const auto* before = loadedValues.getVarPointer (key); before == nullptr || ! before->equalsWithSameType (value))
            songInfoGroup.setProperty (key, value, pageUndoManager);
}
