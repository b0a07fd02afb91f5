/*
 * Owns the plug-in's screens as members and makes one of them visible according to the state tree.
 * The constructor gives each screen its ID, adds it hidden, and only then lets ScreenNavigator
 * choose and starts listening for restores. A later restore takes the same path through
 * showStoredScreen. All screens work on the one state tree and the two undo managers passed in.
 */
#include "zarn_OrvaneAudioProcessorEditor.h"

#include "Frame/zarn_ScreenNavigator.h"
#include "Processor/zarn_OrvaneAudioProcessor.h"
#include "Processor/zarn_ScreenIds.h"

// Passes on a reference to nativePrompts before that member is built. This works because it is
// declared ahead of the screens and so is constructed before the menu and export screens receive
// it.
OrvaneAudioProcessorEditor::OrvaneAudioProcessorEditor (OrvaneAudioProcessor& processor, juce::ValueTree& stateRoot,
                                                        juce::UndoManager* creditUndo, juce::UndoManager* pageUndo)
    : OrvaneAudioProcessorEditor (processor, stateRoot, creditUndo, pageUndo, nativePrompts)
{
}

// The state is held by reference and the processor and undo managers by pointer, so they must
// outlive the editor. pageUndo can't be null, since the destructor calls it.
OrvaneAudioProcessorEditor::OrvaneAudioProcessorEditor (OrvaneAudioProcessor& processor, juce::ValueTree& stateRoot,
                                                        juce::UndoManager* creditUndo, juce::UndoManager* pageUndo,
                                                        zarn::Prompts& prompts)
    : juce::AudioProcessorEditor (processor),
      audioProcessor (&processor),
      state (stateRoot),
      creditUndoManager (creditUndo),
      pageUndoManager (pageUndo),
      unionComponent (state, creditUndo, pageUndo),
      recordLabelComponent (state, creditUndo, pageUndo),
      sessionComponent (state, creditUndo, pageUndo),
      creditSessionComponent (state, creditUndo, pageUndo),
      samplesComponent (state, creditUndo, pageUndo),
      recordingInfo1Component (state, creditUndo, pageUndo),
      creditScreenComponent (state, creditUndo, pageUndo),
      addCreditScreenSearchComponent (state, creditUndo, pageUndo, &genericMessageComponent),
      addCreditRolesComponent (state, creditUndo, pageUndo),
      unionInfoComponent (state, creditUndo, pageUndo),
      recordingStudioComponent (state, creditUndo, pageUndo),
      songwriterComponent (state, creditUndo, pageUndo),
      roleStudioDisplayComponent (state, creditUndo, pageUndo),
      addStudioRolesComponent (state, creditUndo, pageUndo),
      exitCreditScreen (state, creditUndo, pageUndo),
      recordingInfo3Component (state, creditUndo, pageUndo),
      lyricsComponent (state, creditUndo, pageUndo),
      menuComponent (state, creditUndo, pageUndo, prompts),
      exportSendComponent (state, creditUndo, pageUndo, prompts),
      loginComponent (state),
      deleteCreditScreen (state, creditUndo, pageUndo),
      notesComponent (state, creditUndo, pageUndo)
{
    struct Screen
    {
        juce::Component* component;
        const char* id;
        bool overlay = false;
    };

    // The order here is the stacking order: a later entry is painted over an earlier one. Entries
    // without a third value aren't overlays.
    const Screen screens[] = {
        { &unionComponent, ScreenIds::UnionComponent },
        { &recordLabelComponent, ScreenIds::RecordLabelComponent },
        { &sessionComponent, ScreenIds::SessionComponent },
        { &creditSessionComponent, ScreenIds::CreditSessionComponent },
        { &samplesComponent, ScreenIds::SamplesComponent },
        { &recordingInfo1Component, ScreenIds::RecordingInfo1Component },
        { &creditScreenComponent, ScreenIds::CreditScreenComponent },
        { &addCreditScreenSearchComponent, ScreenIds::AddCreditScreenSearchComponent },
        { &addCreditRolesComponent, ScreenIds::AddCreditRolesComponent },
        { &roleStudioDisplayComponent, ScreenIds::RoleStudioDisplayComponent },
        { &addStudioRolesComponent, ScreenIds::AddStudioRolesComponent },
        { &recordingStudioComponent, ScreenIds::RecordingStudioComponent },
        { &unionInfoComponent, ScreenIds::UnionInfoComponent },
        { &songwriterComponent, ScreenIds::SongwriterComponent },
        { &exitCreditScreen, ScreenIds::ExitCreditScreen, true },
        { &recordingInfo3Component, ScreenIds::RecordingInfo3Component },
        { &lyricsComponent, ScreenIds::LyricsComponent },
        { &menuComponent, ScreenIds::MenuComponent, true },
        { &exportSendComponent, ScreenIds::ExportSendComponent },
        { &loginComponent, ScreenIds::LoginComponent, true },
        { &deleteCreditScreen, ScreenIds::DeleteCreditScreen, true },
        { &genericMessageComponent, "", true },
        { &notesComponent, ScreenIds::NotesComponent },
    };

    for (const auto& [screen, id, overlay] : screens)
    {
        screen->setComponentID (id);

        if (overlay)
            ScreenNavigator::markAsOverlay (*screen);

        // Adds the screen without making it visible, so nothing shows until the stored screen is
        // chosen.
        addChildComponent (screen);
    }

    // Has to follow the loop, because screens are found by the IDs set there. Listening starts
    // afterwards, so a restore meets a complete set of screens.
    showStoredScreen();
    processor.addRestoreListener (this);

    setResizable (false, false);
    // Triggers resized(), so the screens must exist by now.
    setSize (editorWidth, editorHeight);
}

OrvaneAudioProcessorEditor::~OrvaneAudioProcessorEditor()
{
    // Done while the screens still exist, so a restore can't reach an editor that is being taken
    // apart.
    audioProcessor->removeRestoreListener (this);
    // Closes the current undo step, so page edits made after this window has gone don't join its
    // last one.
    pageUndoManager->beginNewTransaction();
}

void OrvaneAudioProcessorEditor::showStoredScreen()
{
    ScreenNavigator::showStoredScreen (*this, state);
}

void OrvaneAudioProcessorEditor::paint (juce::Graphics&) {}

void OrvaneAudioProcessorEditor::resized()
{
    // Parks the menu just outside the left edge, at x = -451 for the 451 pixel width, so it stays
    // out of view until it is moved. The other screens get no bounds here.
    menuComponent.setBounds (-getWidth(), 0, getWidth(), getHeight());
}
