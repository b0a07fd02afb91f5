/*
 * Edits the notes of the credit that the state marks as current, in a panel over the credit list.
 * The credit is not cached: loading, comparing and saving each look it up again through
 * CreditTree. Typed text stays in the box until SAVE writes it directly or the destructor writes
 * it through the page undo manager, where the back button can undo it. Selecting another credit,
 * or the current one becoming ready to load, refills the box.
 */
#include "zarn_NotesComponent.h"

#include "Frame/zarn_SongInfoParts.h"
#include "Credits/Model/zarn_CreditIds.h"
#include "Credits/Model/zarn_CreditTree.h"
#include "Frame/zarn_ScreenNavigator.h"
#include "Frame/zarn_Artwork.h"
#include "Processor/zarn_ScreenIds.h"
#include "Processor/zarn_StateIds.h"
#include "Widgets/zarn_PluginFonts.h"

NotesComponent::NotesComponent (juce::ValueTree& stateRoot, juce::UndoManager*, juce::UndoManager* pageUndo)
    : state (stateRoot), pageUndoManager (pageUndo), panel (Artwork::notesPanel())
{
    const auto font = zarn::Fonts::sairaCondensedRegular().withHeight (28.0f);

    for (auto* label : { &titleLabel, &hintLabel })
    {
        label->setFont (font);
        label->setJustificationType (juce::Justification::centred);
        label->setColour (juce::Label::textColourId, juce::Colours::white);
        addAndMakeVisible (label);
    }

    hintLabel.setText ("Notes are included when the project is sent.", juce::dontSendNotification);

    SongInfoParts::addLongTextBox (*this, notesBox, boxLook, font, "Enter notes here", juce::Colours::white);
    notesBox.onTextChange = [this] { updateSaveButton(); };

    SongInfoParts::addTintedButton (*this, backButton, Artwork::lettering ("BACK", 86, 64));
    SongInfoParts::addTintedButton (*this, saveButton, Artwork::lettering ("SAVE", 74, 64));
    saveButton.setEnabled (false);
    saveButton.onClick = [this] {
        saveToState (false);
        saveButton.setEnabled (false);
    };
    backButton.onClick = [this] {
        // The undo must precede the reload. A change of the notes property does not refill the box
        // by itself, so reloading first would leave the undone text on display.
        pageUndoManager->undoCurrentTransactionOnly();
        openForCurrentCredit();

        if (auto* editor = getParentComponent())
            ScreenNavigator::showScreen (*editor, state, ScreenIds::CreditScreenComponent);
    };

    state.addListener (this);
    openForCurrentCredit();
}

NotesComponent::~NotesComponent()
{
    // Undoable, so text left without SAVE reaches the tree but can still be taken back by the back
    // button of a later page.
    saveToState (true);
    state.removeListener (this);
    // boxLook is declared after notesBox and destroyed before it, so the box must let go of it
    // here.
    notesBox.setLookAndFeel (nullptr);
}

void NotesComponent::paint (juce::Graphics& g)
{
    // Half transparent, so the credit list stays visible around the panel.
    g.fillAll (juce::Colours::black.withAlpha (0.5f));
    g.drawImage (panel, juce::Rectangle<float> (38.0f, 202.0f, 375.0f, 347.0f));
}

void NotesComponent::resized()
{
    titleLabel.setBounds (0, 222, getWidth(), 26);
    hintLabel.setBounds (0, 248, getWidth(), 26);
    notesBox.setBounds (60, 280, 335, 170);
    backButton.setBounds (109, 492, 43, 43);
    saveButton.setBounds (281, 497, 69, 32);
}

void NotesComponent::parentSizeChanged()
{
    if (auto* parent = getParentComponent())
        setSize (parent->getWidth(), parent->getHeight());
}

void NotesComponent::visibilityChanged()
{
    // Also when the editor opens on this page: the credit list shows beneath it.
    if (isVisible())
        showCreditsBeneath();
}

// Finds the list among the parent's children by its component ID; with no parent or no such child,
// nothing happens.
void NotesComponent::showCreditsBeneath()
{
    if (auto* editor = getParentComponent())
        if (auto* credits = editor->findChildWithID (ScreenIds::CreditScreenComponent))
            credits->setVisible (true);
}

void NotesComponent::openForCurrentCredit()
{
    // With no current credit the defaults apply: an empty box and the title " Notes ". For the
    // name "Ana" the title is "Ana Notes ".
    const auto credit = CreditTree::findCurrentCredit (state);
    notesBox.setText (credit.getProperty (CreditIds::notes, juce::String()).toString(), true);
    const auto name = credit.getChildWithName (CreditIds::RolesComponent).getProperty (CreditIds::nameToAppear, juce::String());
    titleLabel.setText (name.toString() + " Notes ", juce::dontSendNotification);

    // Loading a credit while this page is the current one also brings up the list beneath it. The
    // constructor's own call skips this, as there is no parent yet.
    if (state[StateIds::currentComponent].toString() == ScreenIds::NotesComponent && getParentComponent() != nullptr)
        showCreditsBeneath();

    updateSaveButton();
}

void NotesComponent::updateSaveButton()
{
    const auto stored = CreditTree::findCurrentCredit (state).getProperty (CreditIds::notes, juce::String()).toString();
    // Pending undo actions keep SAVE enabled even when the box equals the stored notes, as after a
    // reopening that followed an unsaved close.
    saveButton.setEnabled (notesBox.getText() != stored || pageUndoManager->getNumActionsInCurrentTransaction() > 0);
}

void NotesComponent::saveToState (bool undoable)
{
    // With no current credit nothing is written.
    if (auto credit = CreditTree::findCurrentCredit (state); credit.isValid())
        credit.setProperty (CreditIds::notes, notesBox.getText(), undoable ? pageUndoManager : nullptr);
}

void NotesComponent::valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property)
{
    // Comparing two value trees tests whether they share the same node, not equal content. Other
    // credits becoming ready are therefore ignored.
    if (property == CreditIds::isReadyToLoad && tree == CreditTree::findCurrentCredit (state))
    {
        if ((bool) tree[property])
            openForCurrentCredit();
    }
    else if ((property == StateIds::currentCreditUUID && tree[property].toString().isNotEmpty())
             || property == StateIds::loadFromRINRefreshToggle)
    {
        // Clearing currentCreditUUID does not lead here, so the box keeps its text until another
        // credit is chosen.
        openForCurrentCredit();
    }
}
