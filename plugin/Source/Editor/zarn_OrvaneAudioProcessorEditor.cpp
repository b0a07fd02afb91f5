#include "zarn_OrvaneAudioProcessorEditor.h"

#include "Frame/zarn_ScreenNavigator.h"
#include "Processor/zarn_OrvaneAudioProcessor.h"

OrvaneAudioProcessorEditor::OrvaneAudioProcessorEditor (OrvaneAudioProcessor& processor, juce::ValueTree& stateRoot,
                                                        juce::UndoManager* creditUndo, juce::UndoManager* pageUndo)
    : OrvaneAudioProcessorEditor (processor, stateRoot, creditUndo, pageUndo, nativePrompts)
{
}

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

    const Screen screens[] = {
        { &unionComponent, "UnionComponent" },
        { &recordLabelComponent, "RecordLabelComponent" },
        { &sessionComponent, "SessionComponent" },
        { &creditSessionComponent, "CreditSessionComponent" },
        { &samplesComponent, "SamplesComponent" },
        { &recordingInfo1Component, "RecordingInfo1Component" },
        { &creditScreenComponent, "CreditScreenComponent" },
        { &addCreditScreenSearchComponent, "AddCreditScreenSearchComponent" },
        { &addCreditRolesComponent, "AddCreditRolesComponent" },
        { &roleStudioDisplayComponent, "RoleStudioDisplayComponent" },
        { &addStudioRolesComponent, "AddStudioRolesComponent" },
        { &recordingStudioComponent, "RecordingStudioComponent" },
        { &unionInfoComponent, "UnionInfoComponent" },
        { &songwriterComponent, "SongwriterComponent" },
        { &exitCreditScreen, "ExitCreditScreen", true },
        { &recordingInfo3Component, "RecordingInfo3Component" },
        { &lyricsComponent, "LyricsComponent" },
        { &menuComponent, "MenuComponent", true },
        { &exportSendComponent, "ExportSendComponent" },
        { &loginComponent, "LoginComponent", true },
        { &deleteCreditScreen, "DeleteCreditScreen", true },
        { &genericMessageComponent, "", true },
        { &notesComponent, "NotesComponent" },
    };

    for (const auto& [screen, id, overlay] : screens)
    {
        screen->setComponentID (id);

        if (overlay)
            ScreenNavigator::markAsOverlay (*screen);

        addChildComponent (screen);
    }

    showStoredScreen();
    processor.addRestoreListener (this);

    setResizable (false, false);
    setSize (editorWidth, editorHeight);
}

OrvaneAudioProcessorEditor::~OrvaneAudioProcessorEditor()
{
    audioProcessor->removeRestoreListener (this);
    pageUndoManager->beginNewTransaction();
}

void OrvaneAudioProcessorEditor::showStoredScreen()
{
    ScreenNavigator::showStoredScreen (*this, state);
}

void OrvaneAudioProcessorEditor::paint (juce::Graphics&) {}

void OrvaneAudioProcessorEditor::resized()
{
    menuComponent.setBounds (-getWidth(), 0, getWidth(), getHeight());
}
