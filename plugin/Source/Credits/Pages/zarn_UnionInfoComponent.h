#pragma once

#include "zarn_AddCreditBaseComponent.h"
#include "Widgets/zarn_CountryBox.h"

/** A union member's country, the last four digits of the social security number (United
    States only) and postal address, in the current credit's union part. */
class UnionInfoComponent : public AddCreditBaseComponent
{
public:
    UnionInfoComponent (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo);
    ~UnionInfoComponent() override;

    void resized() override;

    /** The SSN field is open exactly for "United States of America"; otherwise it is emptied. */
    void countryChanged();

    void refreshFromState() override;
    void nextButtonClicked() override;
    void backButtonClicked() override;
    void skipButtonClicked() override;

    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override;
    void valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child) override;

    juce::Label titleLabel, creditCaption, creditNameLabel, countryCaption, ssnCaption, addressCaption, cityCaption,
        stateCaption, postalCaption;
    CountryBox countryBox;
    juce::TextEditor ssnEditor, addressEditor, cityEditor, stateEditor, postalEditor;

    using OVBaseComponent::cancelButton;
    using OVBaseComponent::logoButton;
    using OVBaseComponent::nextButton;

    static constexpr const char* ssnCountry = "United States of America";

private:
    /** The text fields with the union part's keys they show. */
    std::vector<std::pair<juce::TextEditor*, juce::Identifier>> textFields() const;
    void goBack (const juce::String& screenName);
};
