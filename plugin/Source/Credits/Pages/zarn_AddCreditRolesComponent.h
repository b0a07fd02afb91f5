#pragma once

#include "zarn_AddCreditBaseComponent.h"

/** The name to appear in the credits, the legal name for payment and whether the person is a
    featured artist, in the current credit's roles part. */
class AddCreditRolesComponent : public AddCreditBaseComponent
{
public:
    AddCreditRolesComponent (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo);
    ~AddCreditRolesComponent() override;

    void resized() override;

    /** Next is enabled exactly when the name to appear is not empty. */
    void updateNextButton();

    void refreshFromState() override;
    void nextButtonClicked() override;
    void backButtonClicked() override;
    void skipButtonClicked() override {}

    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override;
    void valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child) override;

    juce::Label titleLabel, nameQuestionLabel, legalNameQuestionLabel, featuredQuestionLabel;
    juce::TextEditor nameEditor, legalNameEditor;
    juce::ComboBox featuredBox;

    using OVBaseComponent::cancelButton;
    using OVBaseComponent::logoButton;
    using OVBaseComponent::nextButton;

private:
    juce::ValueTree rolesPart() const;
    juce::String featuredText() const;
};
