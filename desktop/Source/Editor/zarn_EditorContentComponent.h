#pragma once

#include "Editor/Participants/Page/zarn_ParticipantEditorContainer.h"
#include "Equipment/zarn_EquipmentEditorContainer.h"
#include "Notes/zarn_LyricsEditor.h"
#include "Notes/zarn_NotesEditor.h"
#include "Recording/zarn_RecordingEditor.h"

/**
    The editor's content area: the five pages of the shown document, built once, of which the
    one selected_tab names is shown in a viewport (with its header bar for the participants and
    equipment pages).
*/
class EditorContentComponent : public zarn::ViewportChild, private juce::ValueTree::Listener
{
public:
    /** The participants page asks and tells through the prompts. */
    EditorContentComponent (EditorSessionState& state, zarn::LocalProfileManager& savedProfiles, zarn::Prompts& prompts);
    ~EditorContentComponent() override;

    /** Shows page 1 to 5; other numbers keep the page shown. */
    void showPage (int page);

    /** The page shown, or nullptr. */
    zarn::ViewportChild* getCurrentPage() const noexcept { return currentPage; }

    /** Page 1 to 5. */
    zarn::ViewportChild& getPage (int page) const;

    ParticipantEditorContainer::HeaderComponent& getParticipantsHeader() noexcept { return participantsHeader; }
    ParticipantEditorContainer& getParticipantEditor() noexcept { return participantEditor; }
    EquipmentEditorContainer::HeaderComponent& getEquipmentHeader() noexcept { return equipmentHeader; }

    RecordingEditor& getRecordingEditor() noexcept { return recordingEditor; }
    EquipmentEditorContainer& getEquipmentEditor() noexcept { return equipmentEditor; }
    LyricsEditor& getLyricsEditor() noexcept { return lyricsEditor; }
    NotesEditor& getNotesEditor() noexcept { return notesEditor; }

    int getContentHeight() override;
    void resized() override;

    /** The equipment header's height and one row of the participants header. */
    static constexpr int headerHeight = 75;
    static constexpr int minimumPageWidth = 850;

private:
    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override;

    EditorSessionState& state;
    zarn::LocalProfileManager& savedProfiles;
    zarn::ViewportChild* currentPage = nullptr;
    juce::Viewport viewport;

    RecordingEditor recordingEditor;
    ParticipantEditorContainer participantEditor;
    ParticipantEditorContainer::HeaderComponent participantsHeader;
    EquipmentEditorContainer equipmentEditor;
    EquipmentEditorContainer::HeaderComponent equipmentHeader;
    LyricsEditor lyricsEditor;
    NotesEditor notesEditor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditorContentComponent)
};
