#pragma once

#include "zarn_AddCreditBaseComponent.h"
#include "Credits/Parts/zarn_RecordingStudioTable.h"

/**
    The session types held at the current credit's current studio, kept in the studio record's
    "TypeOfSessionList" where it has one: a type is added by choosing it, removed with its
    row's button, and next stores the rows. Closing the editor stores them too when they
    changed since the page loaded, into the studio they were loaded from.
*/
class RecordingStudioComponent : public AddCreditBaseComponent, public juce::ActionListener
{
public:
    RecordingStudioComponent (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo);
    ~RecordingStudioComponent() override;

    void resized() override;

    void refreshFromState() override;
    void nextButtonClicked() override;
    void backButtonClicked() override;
    void skipButtonClicked() override;
    void sessionTypeChosen();

    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override;
    void actionListenerCallback (const juce::String& message) override;

    juce::ComboBox sessionTypeBox;
    RecordingStudioTable sessionTypesTable;
    juce::Label studioNameLabel, currentStudioLabel;

    using OVBaseComponent::cancelButton;
    using OVBaseComponent::nextButton;
    using OVBaseComponent::skipButton;

    static inline const juce::Identifier typeOfSessionList { "TypeOfSessionList" };

private:
    juce::ValueTree findCurrentStudio() const;
    void writeTypes (juce::ValueTree list, juce::UndoManager* undo);

    // The studio the rows were loaded from.
    juce::ValueTree loadedStudio;
};
