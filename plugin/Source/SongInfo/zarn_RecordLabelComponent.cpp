/*
 * Asks whether a recording belongs to a record label or is indie, and keeps the answer in
 * songInfoGroup. The click handlers make the two ticks exclude each other, and the label search is
 * visible only while the label tick is set. The search reports through action messages that set
 * two flags: one gates the next button, the other is stored with the answer. refreshFromState
 * fills the widgets and writeToState reads them back.
 */
#include "zarn_RecordLabelComponent.h"

#include "Processor/zarn_ScreenIds.h"
#include "Processor/zarn_StateIds.h"

namespace
{
const juce::Identifier isLabel ("isLabel");
const juce::Identifier recordLabelName ("recordLabelName");
} // namespace

RecordLabelComponent::RecordLabelComponent (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo)
    : SongInfoPage (stateRoot, creditUndo, pageUndo)
{
    titleFont.setHeight (28.0f);
    secondFont.setHeight (32.0f);

    titleLabel.setText ("NEW RECORDING - LABEL", juce::dontSendNotification);
    titleLabel.setFont (secondFont);
    titleLabel.setJustificationType (juce::Justification::centred);
    addAndMakeVisible (titleLabel);

    questionLabel.setText ("RECORD LABEL OR INDIE?", juce::dontSendNotification);
    labelOptionLabel.setText ("Record Label", juce::dontSendNotification);
    indieOptionLabel.setText ("Indie", juce::dontSendNotification);

    for (auto* label : { &questionLabel, &labelOptionLabel, &indieOptionLabel })
    {
        label->setFont (titleFont);
        label->setJustificationType (juce::Justification::left);
        label->setBorderSize ({});
        addAndMakeVisible (label);
    }

    for (auto* tick : { &labelTick, &indieTick })
    {
        tick->setLookAndFeel (&textBoxLAF);
        addAndMakeVisible (tick);
    }

    // The tick has already toggled when this runs. Clicking a set tick clears it, which leaves the
    // question unanswered and hides the search.
    labelTick.onClick = [this] {
        indieTick.setToggleState (false, juce::dontSendNotification);
        updateNextButton();
        labelSearch.setVisible (labelTick.getToggleState());
    };
    indieTick.onClick = [this] {
        labelTick.setToggleState (false, juce::dontSendNotification);
        updateNextButton();
        labelSearch.setVisible (false);
    };

    addChildComponent (labelSearch);
    nextButton.setVisible (true);
    cancelButton.setVisible (true);
    // Registered before refreshFromState, so that messages sent while a label is being selected
    // can reach this page.
    labelSearch.addActionListener (this);

    refreshFromState();
}

RecordLabelComponent::~RecordLabelComponent()
{
    labelSearch.removeActionListener (this);
    // writeToState is virtual and reads the ticks and the search, so a write on closing has to
    // start here, while this class and its members still exist.
    writeOnClose();

    for (auto* tick : { &labelTick, &indieTick })
        tick->setLookAndFeel (nullptr);
}

void RecordLabelComponent::resized()
{
    SongInfoPage::resized();
    titleLabel.setBounds (0, 82, getWidth(), 32);
    questionLabel.setBounds (58, 128, 165, 28);
    labelOptionLabel.setBounds (106, 172, 165, 28);
    indieOptionLabel.setBounds (106, 210, 165, 28);
    labelTick.setBounds (58, 171, 30, 30);
    indieTick.setBounds (58, 209, 30, 30);
    labelSearch.setBounds (58, 261, 345, 362);
}

void RecordLabelComponent::updateNextButton()
{
    // Next is disabled in one case only: the label tick is set and the search has not allowed it.
    // Indie, or no answer at all, leaves it enabled.
    nextButton.setEnabled (! (labelTick.getToggleState() && ! nextAllowed));
}

// A message changes at most one flag and the other keeps its value. While indie is set,
// disableNext is merely remembered; it takes effect once the label tick is set.
void RecordLabelComponent::actionListenerCallback (const juce::String& message)
{
    if (message == LabelNameSearchTable::enableNext)
        nextAllowed = true;
    else if (message == LabelNameSearchTable::disableNext)
        nextAllowed = false;
    else if (message == LabelNameSearchTable::registered)
        labelUnregistered = false;
    else if (message == LabelNameSearchTable::notRegistered)
        labelUnregistered = true;

    updateNextButton();
}

void RecordLabelComponent::refreshFromState()
{
    const auto answer = songInfoGroup.getProperty (isLabel, juce::String());

    // The answer has three states: empty for none, true for label, false for indie. The text is
    // tested first because an empty string also converts to false and would pass for indie; a
    // stored false reads as "0".
    if (answer.toString().isNotEmpty())
    {
        const bool label = (bool) answer;
        labelSearch.setVisible (label);
        labelSearch.selectLabel (songInfoGroup.getProperty (recordLabelName, juce::String()).toString());
        labelTick.setToggleState (label, juce::dontSendNotification);
        indieTick.setToggleState (! label, juce::dontSendNotification);
    }
    else
    {
        labelSearch.setVisible (false);
        labelSearch.selectLabel ({});
        labelTick.setToggleState (false, juce::dontSendNotification);
        indieTick.setToggleState (false, juce::dontSendNotification);
    }

    updateNextButton();
    loaded();
}

void RecordLabelComponent::writeToState (juce::UndoManager* undoManager)
{
    // Empty strings stand for no answer. All three properties are written every time, so changing
    // from label to indie stores false and clears the old name and the unregistered mark.
    juce::var name = juce::String(), label = juce::String(), unregistered = juce::String();

    if (labelTick.getToggleState())
    {
        name = labelSearch.getCurrentLabel();
        label = true;
        unregistered = labelUnregistered;
    }
    else if (indieTick.getToggleState())
    {
        label = false;
    }

    songInfoGroup.setProperty (recordLabelName, name, undoManager);
    songInfoGroup.setProperty (isLabel, label, undoManager);
    songInfoGroup.setProperty (StateIds::hasUnregisteredRecordLabel, unregistered, undoManager);
}

void RecordLabelComponent::nextButtonClicked()
{
    // The session page is visited only when anyCreditIsUnion returns true; otherwise the samples
    // page comes next.
    saveAndShow (anyCreditIsUnion() ? ScreenIds::SessionComponent : ScreenIds::SamplesComponent);
}

void RecordLabelComponent::exitButtonClicked()
{
    saveAndShow (ScreenIds::CreditScreenComponent);
}

void RecordLabelComponent::backButtonClicked()
{
    // Leads to the same screen as exit, but reverts where exit saves.
    revertAndShow (ScreenIds::CreditScreenComponent);
}
