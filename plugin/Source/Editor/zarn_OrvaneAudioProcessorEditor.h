#pragma once

#include "Account/zarn_ExportSendComponent.h"
#include "Account/zarn_LoginComponent.h"
#include "Account/zarn_MenuComponent.h"
#include "Credits/Pages/zarn_AddCreditRolesComponent.h"
#include "Credits/Pages/zarn_AddCreditScreenSearchComponent.h"
#include "Credits/Pages/zarn_AddStudioRolesComponent.h"
#include "Credits/Pages/zarn_CreditScreenComponent.h"
#include "Credits/Pages/zarn_CreditSessionComponent.h"
#include "Credits/Pages/zarn_DeleteCreditScreen.h"
#include "Credits/Pages/zarn_ExitCreditScreen.h"
#include "Credits/Pages/zarn_RecordingStudioComponent.h"
#include "Credits/Pages/zarn_RoleStudioDisplayComponent.h"
#include "Credits/Pages/zarn_SongwriterComponent.h"
#include "Credits/Pages/zarn_UnionComponent.h"
#include "Credits/Pages/zarn_UnionInfoComponent.h"
#include "Frame/zarn_GenericMessageComponent.h"
#include "Processor/zarn_OrvaneAudioProcessor.h"
#include "SongInfo/zarn_LyricsComponent.h"
#include "SongInfo/zarn_NotesComponent.h"
#include "SongInfo/zarn_RecordLabelComponent.h"
#include "SongInfo/zarn_RecordingInfo1Component.h"
#include "SongInfo/zarn_RecordingInfo3Component.h"
#include "SongInfo/zarn_SamplesComponent.h"
#include "SongInfo/zarn_SessionComponent.h"

#include <juce_audio_processors/juce_audio_processors.h>

/**
    The plug-in's window content, 451 by 700 pixels: every screen, built at once and hidden,
    found by its component ID (its class name). It opens on the screen the state tree names,
    never on an overlay alone.
*/
class OrvaneAudioProcessorEditor : public juce::AudioProcessorEditor, private OrvaneAudioProcessor::RestoreListener
{
public:
    OrvaneAudioProcessorEditor (OrvaneAudioProcessor& processor, juce::ValueTree& stateRoot,
                                juce::UndoManager* creditUndo, juce::UndoManager* pageUndo);

    /** The same, with the file choosers and notices answered by the given prompts. */
    OrvaneAudioProcessorEditor (OrvaneAudioProcessor& processor, juce::ValueTree& stateRoot,
                                juce::UndoManager* creditUndo, juce::UndoManager* pageUndo, zarn::Prompts& prompts);
    ~OrvaneAudioProcessorEditor() override;

    /** Shows only the screen the state names (an overlay's name opens the credit screen), as
        on opening. */
    void showStoredScreen();

    void paint (juce::Graphics& g) override;
    void resized() override;

    static constexpr int editorWidth = 451;
    static constexpr int editorHeight = 700;

private:
    /** A restore while the editor is open: its screens have reloaded; the restored one shows. */
    void stateWasRestored() override { showStoredScreen(); }

    OrvaneAudioProcessor* audioProcessor;
    juce::ValueTree& state;
    juce::UndoManager* creditUndoManager;
    juce::UndoManager* pageUndoManager;
    zarn::NativePrompts nativePrompts { *this };

    UnionComponent unionComponent;
    RecordLabelComponent recordLabelComponent;
    SessionComponent sessionComponent;
    CreditSessionComponent creditSessionComponent;
    SamplesComponent samplesComponent;
    RecordingInfo1Component recordingInfo1Component;
    CreditScreenComponent creditScreenComponent;
    AddCreditScreenSearchComponent addCreditScreenSearchComponent;
    AddCreditRolesComponent addCreditRolesComponent;
    UnionInfoComponent unionInfoComponent;
    RecordingStudioComponent recordingStudioComponent;
    SongwriterComponent songwriterComponent;
    RoleStudioDisplayComponent roleStudioDisplayComponent;
    AddStudioRolesComponent addStudioRolesComponent;
    ExitCreditScreen exitCreditScreen;
    RecordingInfo3Component recordingInfo3Component;
    LyricsComponent lyricsComponent;
    MenuComponent menuComponent;
    ExportSendComponent exportSendComponent;
    LoginComponent loginComponent;
    DeleteCreditScreen deleteCreditScreen;
    GenericMessageComponent genericMessageComponent;
    NotesComponent notesComponent;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrvaneAudioProcessorEditor)
};
