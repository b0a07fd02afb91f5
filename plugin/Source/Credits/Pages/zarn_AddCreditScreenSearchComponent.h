#pragma once

#include "zarn_AddCreditBaseComponent.h"
#include "Credits/Parts/zarn_CreditAddWidget.h"

/**
    The first page of the add/edit-credit flow: the address search (CreditAddWidget), and the
    popups that take over what a found profile offers: a choice of names, an associated studio
    and publishers. Next applies the profile and opens the popups that have something to offer;
    the last one answered goes on to the name page.
*/
class AddCreditScreenSearchComponent : public AddCreditBaseComponent, public juce::ActionListener
{
public:
    AddCreditScreenSearchComponent (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo,
                                    GenericMessageComponent* messageOverlay);
    ~AddCreditScreenSearchComponent() override;

    /** A popup that offers a choice in a drop-down box; its button takes the chosen item and
        is enabled while one is chosen; CANCEL hides it. */
    class ChoicePopupComponent : public PopupBaseComponent
    {
    public:
        ChoicePopupComponent (AddCreditScreenSearchComponent& owner, juce::ValueTree& stateRoot, juce::UndoManager* creditUndo,
                              juce::UndoManager* pageUndo, const char* title, const char* description, const char* question,
                              const juce::String& caption, int captionWidth);

        void resized() override;
        void cancelButtonClicked() override;

        /** The button's click. */
        virtual void choiceMade() = 0;

        juce::Label titleLabel, descriptionLabel, questionLabel;
        juce::ComboBox choiceBox;
        juce::ImageButton choiceButton;

    protected:
        AddCreditScreenSearchComponent& owner;
    };

    /** "SELECT NAME TO CREDIT": the profile's aliases. */
    class AliasPopupComponent : public ChoicePopupComponent
    {
    public:
        AliasPopupComponent (AddCreditScreenSearchComponent& owner, juce::ValueTree& stateRoot, juce::UndoManager* creditUndo,
                             juce::UndoManager* pageUndo);

        /** Fills the box with the profile's aliases and opens when there are any. */
        void loadProfile (const ApiClient::CloudProfile& profile);

        /** ADD NAME: the legal name, the address and the chosen alias into the credit. */
        void applyChosenName();

        void choiceMade() override { applyChosenName(); }

        juce::ComboBox& aliasBox = choiceBox;
        juce::ImageButton& addNameButton = choiceButton;

    private:
        juce::String legalName, email;
    };

    /** "INCLUDE ASSOCIATED STUDIO": YES adds the profile's studio to the song's studios. */
    class AssociatedStudioPopupComponent : public PopupBaseComponent
    {
    public:
        AssociatedStudioPopupComponent (AddCreditScreenSearchComponent& owner, juce::ValueTree& stateRoot,
                                        juce::UndoManager* creditUndo, juce::UndoManager* pageUndo);

        void resized() override;
        void cancelButtonClicked() override {}

        /** The studio offered. */
        void setStudio (const juce::String& name, const juce::String& country);

        void addAssociatedStudio();
        void declineStudio();

        /** The studioId of the first studio of this name and country, ignoring case, or "". */
        juce::String findStudioId (const juce::String& name, const juce::String& country) const;

        juce::Label titleLabel, questionLabel, studioNameCaption, studioCountryCaption, studioNameLabel, studioCountryLabel;
        juce::ImageButton yesButton, noButton;

    private:
        void answered();

        AddCreditScreenSearchComponent& owner;
        juce::String studioName, studioCountry;
    };

    /** "SELECT PUBLISHER": the chosen publisher becomes the credit's and one of the song's. */
    class AssociatedPublishersPopupComponent : public ChoicePopupComponent
    {
    public:
        AssociatedPublishersPopupComponent (AddCreditScreenSearchComponent& owner, juce::ValueTree& stateRoot,
                                            juce::UndoManager* creditUndo, juce::UndoManager* pageUndo);

        /** Fills the box with the names of the profile's publishers. */
        void loadProfile (const ApiClient::CloudProfile& profile);

        void applyPublisher();

        void choiceMade() override { applyPublisher(); }

        juce::ComboBox& publisherBox = choiceBox;
        juce::ImageButton& okButton = choiceButton;

    private:
        juce::Array<ApiClient::Publisher> publishers;
    };

    void resized() override;
    void nextButtonClicked() override;
    void backButtonClicked() override;
    void skipButtonClicked() override;
    /** The search reloads itself (CreditAddWidget); the popups of a profile found before go. */
    void refreshFromState() override;
    void actionListenerCallback (const juce::String& message) override;

    CreditAddWidget widget;
    AliasPopupComponent aliasPopup;
    AssociatedStudioPopupComponent studioPopup;
    AssociatedPublishersPopupComponent publishersPopup;
    juce::Label titleLabel;

    using OVBaseComponent::cancelButton;
    using OVBaseComponent::logoButton;
    using OVBaseComponent::nextButton;
    using OVBaseComponent::skipButton;

private:
    /** The undo manager of a popup's writes: the credit undo manager while the current credit
        is being modified, none otherwise. */
    juce::UndoManager* popupUndoManager() const { return creditEditUndoManager(); }
};
