#pragma once

#include "zarn_AddCreditBaseComponent.h"
#include "Credits/Model/zarn_StudioRoleSave.h"
#include "Credits/Parts/zarn_CreditName.h"
#include "Credits/Parts/zarn_RolesListBox.h"
#include "Widgets/zarn_CountryBox.h"

/**
    The add-studio-roles page: one studio-role entry of the current credit, its roles as pills,
    its studio (one of the project's, or a new one typed in), the studio's country and the
    session type. Nothing is written while the user works; next saves the entry. Closing the
    editor saves it too, into the credit it was loaded from, when the page holds something
    other than what it loaded.
*/
class AddStudioRolesComponent : public AddCreditBaseComponent, public juce::ActionListener
{
public:
    AddStudioRolesComponent (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo);
    ~AddStudioRolesComponent() override;

    void resized() override;

    void refreshFromState() override;
    void nextButtonClicked() override;
    void backButtonClicked() override;
    void skipButtonClicked() override;

    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override;
    void valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child) override;
    void actionListenerCallback (const juce::String& message) override;

    /** What a save would write now. */
    StudioRoleSave::Input currentInput() const;

    /** What next says of a typed text that is no role it knows, when it keeps the page. */
    static juce::String unknownRoleText (const juce::String& typed);

    /** The caption "SESSION TYPE?" over the session-type box. */
    class SessionEditor : public juce::Component
    {
    public:
        SessionEditor();
        void paint (juce::Graphics& g) override;
        void resized() override;

        juce::ComboBox sessionTypeBox;
    };

    juce::Label rolesLabel, studioLabel, countryLabel;
    CreditName creditName;
    juce::TextEditor studioNameEditor;
    juce::ComboBox studioBox;
    CountryBox countryBox;
    RolesListBox rolesBox;
    SessionEditor sessionEditor;
    bool rolesChosen = false;

    using OVBaseComponent::cancelButton;
    using OVBaseComponent::nextButton;

    static constexpr int addNewStudioId = 1;
    static constexpr int unknownRoleMilliseconds = 4000;

private:
    juce::StringArray getStudioNames() const;
    void loadStudioFields();
    void resetStudioChoice();
    void studioComboChanged();
    void studioChosen (const juce::String& name);
    juce::String getCountryOfStudio (const juce::String& name) const;
    juce::ValueTree findStudioById (const juce::String& identifier) const;
    void saveStudioRoles (bool fromNext);
    void studioNameTyped();
};
