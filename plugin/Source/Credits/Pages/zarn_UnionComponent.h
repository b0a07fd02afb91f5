#pragma once

#include "zarn_AddCreditBaseComponent.h"

/** The union names, drawn from a picture of twice the component's size. */
class UnionLogosImage : public juce::Component
{
public:
    UnionLogosImage();
    void paint (juce::Graphics& g) override;

private:
    juce::Image image;
};

/**
    "UNIONS": whether the current credit includes union sessions. Yes leads to the union
    information, No to the songwriter page for a songwriter, composer or lyricist, and
    otherwise DONE ends the credit. The answer is written back on close by the rule of
    CreditWriteBack.
*/
class UnionComponent : public AddCreditBaseComponent
{
public:
    UnionComponent (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo);
    ~UnionComponent() override;

    void resized() override;
    void nextButtonClicked() override;
    void backButtonClicked() override;
    void skipButtonClicked() override {}
    void refreshFromState() override;
    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override;
    void valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child) override;

    /** Sets the screen next or DONE shows and which of the two is offered, from the answer. */
    void nextScreenForCredit();

    /** DONE: the credit is not a union one and is complete. */
    void finishCredit();

    const juce::String& getNextScreen() const noexcept { return nextScreen; }

    juce::Label titleLabel, questionLabel;
    UnionLogosImage logos;
    juce::ComboBox answerBox;
    juce::ImageButton doneButton;

private:
    /** The answer shown: true for Yes, false for No, void while none is chosen. */
    juce::var answerValue() const;

    juce::String nextScreen;
};
