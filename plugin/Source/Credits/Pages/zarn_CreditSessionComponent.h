#pragma once

#include "zarn_AddCreditBaseComponent.h"
#include "Credits/Parts/zarn_SessionPopupBase.h"

/**
    The credit flow's union sessions page: the project's union sessions, added through the
    popup. For a credit with a songwriter role next leads to the songwriter page; otherwise
    DONE saves, finishes the credit and returns to the credit list. The rows are loaded again
    whenever the page is shown and written only when they were edited since.
*/
class CreditSessionComponent : public AddCreditBaseComponent, public juce::ActionListener
{
public:
    class SessionPopupComponent : public SessionPopupBase
    {
    public:
        SessionPopupComponent (CreditSessionComponent& owner, juce::ValueTree& stateRoot, juce::UndoManager* creditUndo,
                               juce::UndoManager* pageUndo);

        CreditSessionComponent& ownerPage;
    };

    CreditSessionComponent (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo);
    ~CreditSessionComponent() override;

    void resized() override;
    void visibilityChanged() override;

    void refreshFromState() override;
    void nextButtonClicked() override;
    void backButtonClicked() override;
    void skipButtonClicked() override;

    /** Shows next (to the songwriter page) for a credit with a songwriter role, else DONE. */
    void updateNextTarget();

    /** Writes the rows, when edited, through the credit's undo manager while it is modified. */
    void saveSessions();

    /** DONE: saves the rows and finishes the credit. */
    void finishCredit();

    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override;
    void valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child) override;
    void actionListenerCallback (const juce::String& message) override;

    SessionTableHeaderImage headerImage;
    juce::Label titleLabel, sessionsLabel;
    juce::ImageButton addSessionButton, doneButton;
    juce::String nextScreenName;
    SessionsTable sessionsTable;
    SessionPopupComponent sessionPopup;

    using OVBaseComponent::cancelButton;
    using OVBaseComponent::nextButton;

private:
    juce::ValueTree sessionList() const;
    void enableNext (bool enabled);
};
