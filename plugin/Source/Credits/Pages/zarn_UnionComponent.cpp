/*
 * Asks whether the current credit has union sessions and turns the answer into the next step. The
 * answer and the credit's roles meet in nextScreenForCredit, which sets nextScreen and decides
 * whether next or DONE is on offer; nextButtonClicked and finishCredit then store the answer and
 * go to that screen. Tree changes that can alter either input reload the page through
 * refreshFromState, and the destructor stores an answer changed since loading.
 */
#include "zarn_UnionComponent.h"

#include "Credits/Model/zarn_CreditIds.h"
#include "Credits/Model/zarn_CreditTree.h"
#include "Frame/zarn_Artwork.h"
#include "Processor/zarn_ScreenIds.h"
#include "Processor/zarn_StateIds.h"

namespace
{
// Item ids of answerBox. A juce::ComboBox uses 0 for "nothing selected", so the real answers start
// at 1.
enum Answer
{
    none = 0,
    yes = 1,
    no = 2
};
} // namespace

UnionLogosImage::UnionLogosImage() : image (Artwork::unionLogos())
{
    setInterceptsMouseClicks (false, false);
}

void UnionLogosImage::paint (juce::Graphics& g)
{
    // Maps a source area twice the component's size onto it: at 249 by 192 it reads 498 by 384
    // picture pixels.
    g.drawImage (image, 0, 0, getWidth(), getHeight(), 0, 0, getWidth() * 2, getHeight() * 2);
}

UnionComponent::UnionComponent (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo)
    : AddCreditBaseComponent (stateRoot, creditUndo, pageUndo)
{
    titleLabel.setText ("UNIONS", juce::dontSendNotification);
    titleLabel.setFont (secondFont.withHeight (32.0f));
    titleLabel.setJustificationType (juce::Justification::centred);
    questionLabel.setText ("DOES THIS PROJECT INCLUDE UNION SESSIONS?", juce::dontSendNotification);
    questionLabel.setFont (titleFont.withHeight (28.0f));
    questionLabel.setJustificationType (juce::Justification::centred);
    addAndMakeVisible (titleLabel);
    addAndMakeVisible (questionLabel);
    addAndMakeVisible (logos);

    answerBox.addItem ("Yes", yes);
    answerBox.addItem ("No", no);
    answerBox.setTextWhenNothingSelected ("Select");
    answerBox.setLookAndFeel (&comboBoxLAF);
    answerBox.onChange = [this] { nextScreenForCredit(); };
    addAndMakeVisible (answerBox);

    ScreenParts::setPictures (doneButton, Artwork::pill ("DONE", 234, 128, Artwork::Pill::purple, false),
                              Artwork::pill ("DONE", 234, 128, Artwork::Pill::purple, true), {}, ScreenParts::pillHitThreshold);
    doneButton.onClick = [this] { finishCredit(); };
    addChildComponent (doneButton);

    cancelButton.setVisible (true);
    nextButton.setVisible (true);
    nextButton.setEnabled (false);

    // The answer goes into the credit it was loaded from when the editor closes, if changed.
    fieldsOnClose.addField (
        CreditIds::isUnion, [this] { return answerValue(); },
        [] (juce::ValueTree& credit, const juce::var& answer, juce::UndoManager* undo) {
            // While no answer is chosen the value is void, and the credit keeps what it has.
            if (! answer.isVoid())
                credit.setProperty (CreditIds::isUnion, answer, undo);
        });

    refreshFromState();
}

UnionComponent::~UnionComponent()
{
    fieldsOnClose.writeChangedFields();
    answerBox.setLookAndFeel (nullptr);
}

void UnionComponent::resized()
{
    AddCreditBaseComponent::resized();
    titleLabel.setBounds (0, 82, getWidth(), 32);
    questionLabel.setBounds (0, 126, getWidth(), 28);
    logos.setBounds (101, 192, 249, 192);
    answerBox.setBounds (68, 432, 313, 58);
    doneButton.setBounds (285, 633, 119, 55);
}

void UnionComponent::refreshFromState()
{
    // The empty default tells "not answered" from No: a stored false reads as "0", which is not
    // empty, and selects No, while a missing property reads as "" and clears the box.
    const auto answer = CreditTree::findCurrentCredit (state).getProperty (CreditIds::isUnion, juce::String());

    if (answer.toString().isNotEmpty())
        answerBox.setText ((bool) answer ? "Yes" : "No", juce::sendNotificationAsync);
    else
        answerBox.setSelectedId (none, juce::sendNotificationAsync);

    // Called directly because the box reports its change later, and not at all if the selection
    // stays the same, although the roles may have changed.
    nextScreenForCredit();
    fieldsOnClose.loadedCurrentCredit();
}

juce::var UnionComponent::answerValue() const
{
    const auto answer = answerBox.getSelectedId();
    return answer == none ? juce::var() : juce::var (answer == yes);
}

// No with a songwriter role keeps next and leads to the songwriter page; No without one swaps next
// for DONE and leads to the credit screen. Without an answer nextScreen keeps its old value, while
// next is disabled and DONE hidden.
void UnionComponent::nextScreenForCredit()
{
    const auto answer = answerBox.getSelectedId();
    const bool done = answer == no && ! creditHasSongwriterRole();

    if (answer == yes)
        nextScreen = ScreenIds::UnionInfoComponent;
    else if (answer == no)
        nextScreen = done ? ScreenIds::CreditScreenComponent : ScreenIds::SongwriterComponent;

    nextButton.setVisible (! done);
    nextButton.setEnabled (answer != none && ! done);
    doneButton.setVisible (done);
    doneButton.setEnabled (done);
}

void UnionComponent::nextButtonClicked()
{
    pageUndoManager->clearUndoHistory();

    if (auto credit = currentCredit(); credit.isValid() && answerBox.getSelectedId() != none)
        credit.setProperty (CreditIds::isUnion, answerValue(), creditEditUndoManager());

    fieldsOnClose.saved();
    showScreen (nextScreen);
}

void UnionComponent::finishCredit()
{
    pageUndoManager->clearUndoHistory();
    creditUndoManager->clearUndoHistory();

    if (auto credit = CreditTree::findCurrentCredit (state); credit.isValid())
    {
        // DONE is shown for No alone, so false is stored without reading the box. Readiness
        // follows, once the answer is in place.
        credit.setProperty (CreditIds::isUnion, false, nullptr);
        credit.setProperty (CreditIds::isReadyToLoad, true, nullptr);
    }

    showScreen (nextScreen);
}

void UnionComponent::backButtonClicked()
{
    refreshFromState();
    showScreen (ScreenIds::RoleStudioDisplayComponent);
}

void UnionComponent::valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property)
{
    AddCreditBaseComponent::valueTreePropertyChanged (tree, property);

    if (property == CreditIds::isBeingModified && tree == CreditTree::findCurrentCredit (state) && (bool) tree[property])
        refreshFromState();

    // The roles decide between next and DONE after a No, so a change to them calls for a reload.
    if (property == CreditIds::studioRolesIsReadyToLoad)
        refreshFromState();
}

// A new credit empties the answer before fieldsOnClose takes its starting point. For a roles list,
// getChildWithName returns the first child of that type, so a further list under the same parent
// causes no reload.
void UnionComponent::valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child)
{
    if (parent == creditGroup)
    {
        answerBox.setSelectedId (none, juce::sendNotificationAsync);
        fieldsOnClose.loadedCurrentCredit();
    }
    else if (child.hasType (CreditIds::RolesList) && parent.getChildWithName (CreditIds::RolesList) == child)
        refreshFromState();
}
