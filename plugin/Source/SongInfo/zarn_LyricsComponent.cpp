/*
 * Edits the lyrics and the explicit mark of a song kept in a shared value tree. Text and tick stay
 * in the widgets until SAVE or the destructor writes them to the LyricsGroup child, and
 * showForSong copies them the other way. Edits run updateSaveButton, which compares the widgets
 * with the tree. A change of artist, song or refresh toggle in the tree reloads the page and
 * replaces what was typed.
 */
#include "zarn_LyricsComponent.h"

#include "Frame/zarn_SongInfoParts.h"
#include "Frame/zarn_ScreenNavigator.h"
#include "Frame/zarn_Artwork.h"
#include "Processor/zarn_ScreenIds.h"
#include "Processor/zarn_StateIds.h"
#include "Widgets/zarn_PluginFonts.h"

LyricsComponent::LyricsComponent (juce::ValueTree& stateRoot, juce::UndoManager*, juce::UndoManager* pageUndo)
    : state (stateRoot), pageUndoManager (pageUndo)
{
    const auto regular = zarn::Fonts::sairaCondensedRegular();
    addAndMakeVisible (background);

    titleLabel.setText ("LYRICS", juce::dontSendNotification);
    titleLabel.setFont (zarn::Fonts::sairaCondensedSemiBold().withHeight (32.0f));
    explicitLabel.setText ("Explicit", juce::dontSendNotification);
    explicitLabel.setFont (regular.withHeight (25.0f));

    for (auto* label : { &titleLabel, &explicitLabel, &artistLabel })
    {
        label->setJustificationType (juce::Justification::left);
        label->setBorderSize ({});
        addAndMakeVisible (label);
    }

    artistLabel.setFont (regular.withHeight (28.0f));
    artistLabel.setBorderSize ({ 1, 5, 1, 5 });
    artistLabel.setColour (juce::Label::textColourId, ScreenColours::grey);

    ScreenParts::setPictures (tipsButton, Artwork::questionDisc (false), Artwork::questionDisc (true));
    addAndMakeVisible (tipsButton);
    tipsButton.onClick = [this] { tips.setVisible (true); };

    ScreenColours::apply (tickLook);
    tickLook.setColour (juce::TextEditor::outlineColourId, juce::Colours::white);
    tickLook.setColour (juce::TextEditor::focusedOutlineColourId, juce::Colours::white);
    explicitTick.setLookAndFeel (&tickLook);
    explicitTick.onClick = [this] { updateSaveButton(); };
    addAndMakeVisible (explicitTick);

    SongInfoParts::addLongTextBox (*this, lyricsBox, boxLook, regular.withHeight (28.0f), "Enter lyrics here", ScreenColours::grey);
    lyricsBox.onTextChange = [this] { updateSaveButton(); };

    SongInfoParts::addTintedButton (*this, closeButton, Artwork::lettering ("CLOSE", 86, 64));
    SongInfoParts::addTintedButton (*this, saveButton, Artwork::lettering ("SAVE", 74, 64));
    saveButton.setEnabled (false);
    // The undo comes first, taking back what an earlier page's destructor wrote through the page
    // undo manager. The reload then also drops typed text that never reached the tree.
    closeButton.onClick = [this] {
        pageUndoManager->undoCurrentTransactionOnly();
        showForSong();
        showScreen (ScreenIds::CreditScreenComponent);
    };
    saveButton.onClick = [this] { saveToState(); };

    // Added last so that the tips lie over the other children, and hidden until the tips button
    // shows them.
    addChildComponent (tips);
    state.addListener (this);
    showForSong();
}

LyricsComponent::~LyricsComponent()
{
    // Unsaved edits are written through the page undo manager, so they outlive this page and CLOSE
    // on a later one can still undo them.
    writeLyrics (pageUndoManager);
    state.removeListener (this);
    // tickLook and boxLook are declared after the widgets and so destroyed before them; the
    // widgets must let go of them first.
    explicitTick.setLookAndFeel (nullptr);
    lyricsBox.setLookAndFeel (nullptr);
}

void LyricsComponent::resized()
{
    background.setBounds (getLocalBounds());
    titleLabel.setBounds (68, 31, 55, 32);
    tipsButton.setBounds (129, 34, 26, 26);
    explicitTick.setBounds (312, 37, 24, 24);
    explicitLabel.setBounds (345, 36, 50, 25);
    artistLabel.setBounds (63, 63, 271, 36);
    lyricsBox.setBounds (63, 108, 325, 502);
    closeButton.setBounds (90, 642, 43, 43);
    saveButton.setBounds (300, 647, 69, 32);
    tips.setBounds (getLocalBounds());
}

void LyricsComponent::parentSizeChanged()
{
    ScreenParts::fillParent (*this);
}

// Looked up on each call, so a group that was replaced in the tree is picked up.
juce::ValueTree LyricsComponent::lyricsGroup() const
{
    return state.getChildWithName (StateIds::LyricsGroup);
}

void LyricsComponent::showForSong()
{
    // A missing group gives an invalid tree, whose getProperty returns the defaults: empty text
    // and no tick.
    const auto group = lyricsGroup();
    lyricsBox.setText (group.getProperty (StateIds::lyrics, juce::String()).toString(), true);
    explicitTick.setToggleState ((bool) group.getProperty (StateIds::isExplicit, false), juce::dontSendNotification);

    const auto credits = state.getChildWithName (StateIds::CreditGroup);
    const auto artist = credits.getProperty (StateIds::artist, juce::String()).toString();
    const auto song = credits.getProperty (StateIds::song, juce::String()).toString();
    // Artist "Ana" and song "Sky" give "Ana - Sky". The line is blank only when both are empty.
    artistLabel.setText (artist.isNotEmpty() || song.isNotEmpty() ? artist + " - " + song : juce::String(), juce::dontSendNotification);

    updateSaveButton();
}

void LyricsComponent::updateSaveButton()
{
    const auto group = lyricsGroup();
    // The stored mark is compared as a bool. JUCE converts the string "Yes" to true, so a set tick
    // does not count as a difference from it.
    const bool differs = lyricsBox.getText() != group.getProperty (StateIds::lyrics, juce::String()).toString()
        || explicitTick.getToggleState() != (bool) group.getProperty (StateIds::isExplicit, false);
    // Pending undo actions count too: a page reopened after its destructor wrote the edits matches
    // the tree, although SAVE was not pressed.
    saveButton.setEnabled (differs || pageUndoManager->getNumActionsInCurrentTransaction() > 0);
}

void LyricsComponent::writeLyrics (juce::UndoManager* undoManager)
{
    // Unlike reading, writing needs the LyricsGroup child to exist, because an invalid tree cannot
    // hold a property.
    auto group = lyricsGroup();
    group.setProperty (StateIds::lyrics, lyricsBox.getText(), undoManager);

    // An imported "Yes" or "No" stays as it is while the tick agrees with it.
    if (explicitTick.getToggleState() != (bool) group.getProperty (StateIds::isExplicit, false))
        group.setProperty (StateIds::isExplicit, explicitTick.getToggleState(), undoManager);
}

void LyricsComponent::saveToState()
{
    writeLyrics (nullptr);
    saveButton.setEnabled (false);
}

void LyricsComponent::showScreen (const juce::String& name)
{
    if (auto* editor = getParentComponent())
        ScreenNavigator::showScreen (*editor, state, name);
}

// The tree argument is ignored, so these properties trigger a reload from any part of the state.
// Lyrics and the explicit mark are not among them, which keeps the page's own writes from
// reloading it.
void LyricsComponent::valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier& property)
{
    if (property == StateIds::loadFromRINRefreshToggle || property == StateIds::artist || property == StateIds::song)
        showForSong();
}
