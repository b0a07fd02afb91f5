#include "zarn_SongInfoPage.h"

void SongInfoPage::saveToState()
{
    pageUndoManager->clearUndoHistory();
    writeToState (nullptr);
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
