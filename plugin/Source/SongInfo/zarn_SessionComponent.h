#pragma once

#include "Credits/Parts/zarn_SessionPopupBase.h"
#include "zarn_SongInfoPage.h"

/**
    "ADD UNION SESSIONS": the project's union sessions, one row per session, added through the
    popup and kept under EditSongInfoGroup > SessionComponent. The rows are loaded again
    whenever the page is shown; next and exit are enabled exactly when no row shows "Other".
*/
class SessionComponent : public SongInfoPage, public juce::ActionListener
{
public:
    class SessionPopupComponent : public SessionPopupBase
    {
    public:
        SessionPopupComponent (SessionComponent& owner, juce::ValueTree& stateRoot, juce::UndoManager* creditUndo,
                               juce::UndoManager* pageUndo);

        SessionComponent& owner;
    };

    SessionComponent (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo);
    ~SessionComponent() override;

    void resized() override;
    void nextButtonClicked() override;
    void backButtonClicked() override;
    void skipButtonClicked() override;
    void exitButtonClicked() override;
    void refreshFromState() override;
    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override;
    void actionListenerCallback (const juce::String& message) override;
    void visibilityChanged() override;

    SessionTableHeaderImage headerImage;
    juce::Label titleLabel, sectionLabel;
    juce::ImageButton addButton;
    SessionsTable sessionsTable;
    SessionPopupComponent popup;

private:
    /** Writes the rows into the session list, when they were edited since they were loaded. */
    void writeToState (juce::UndoManager* undoManager) override;
    juce::ValueTree sessionList() const;
};
