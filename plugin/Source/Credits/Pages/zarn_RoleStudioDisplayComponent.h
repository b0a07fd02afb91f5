#pragma once

#include "zarn_AddCreditBaseComponent.h"
#include "Credits/Parts/zarn_RoleStudioDisplayTable.h"

/**
    The studios-with-roles page: where the current credit worked and in which roles, one row
    per studio and session type, rebuilt from the credit's entries whenever they change. The
    plus button starts a new entry on the add-studio-roles page; next is enabled while a row
    is listed.
*/
class RoleStudioDisplayComponent : public AddCreditBaseComponent, public juce::ActionListener
{
public:
    RoleStudioDisplayComponent (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo);
    ~RoleStudioDisplayComponent() override;

    void resized() override;

    void refreshFromState() override;
    void nextButtonClicked() override;
    void backButtonClicked() override;
    void skipButtonClicked() override;
    void addStudio();

    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override;
    void valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child) override;
    void valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree& child, int index) override;
    void actionListenerCallback (const juce::String& message) override;

    juce::Label titleLabel, captionLabel;
    RoleStudioDisplayTable table;
    juce::ImageButton addButton;
    using OVBaseComponent::cancelButton;
    using OVBaseComponent::nextButton;
};
