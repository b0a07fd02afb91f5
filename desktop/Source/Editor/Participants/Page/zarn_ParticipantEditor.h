#pragma once

#include "Editor/Participants/Expanded/zarn_ExpandedParticipantEditor.h"
#include "Editor/Participants/Expanded/zarn_ParticipantProfileActions.h"
#include "Editor/Participants/Summary/zarn_CollapsedParticipantEditor.h"

/**
    One participant of the participants page: the one-line summary, always there, and the full
    editor, built the first time it is needed (or by the page's background pass) and then kept.
    Exactly one of the two shows and takes the whole bounds; the full editor is a child only
    while it shows.
*/
class ParticipantEditor : public zarn::DraggableComponent
{
public:
    /** Shares the participant's tree; building the editor writes nothing to it (an empty role
        or publisher list shows an empty row that joins the list once it is edited). */
    ParticipantEditor (const juce::ValueTree& tree, juce::UndoManager* undoManager, zarn::RoleReferenceItemManager* referenceItems,
                       zarn::LocalProfileManager* profileManager, bool startCollapsed, zarn::Prompts& prompts);
    ~ParticipantEditor() override;

    std::function<void()> onDelete;
    std::function<void()> onAddToAllLoadedRins;
    std::function<void (ParticipantEditor&)> onLoadFromUrl;
    std::function<void()> onExpandedStateChanged;
    std::function<void()> onHeightChanged;

    void setCollapsed (bool shouldBeCollapsed);
    bool isCollapsed() const noexcept { return collapsedState; }

    void setDragHandleEnabled (bool shouldBeEnabled);
    bool isDragHandleEnabled() const noexcept { return collapsed->isDragHandleEnabled(); }
    void hideDragHandle();

    /** Builds the full editor (hidden while collapsed) unless it exists. */
    void buildExpandedEditor();
    bool hasExpandedEditor() const noexcept { return expanded != nullptr; }

    /** The participant's view, bound to its tree the first time it is asked for: a page of
        many participants binds only those it edits, filters or builds. */
    zarn::Participant& getParticipant();
    const juce::ValueTree& getParticipantTree() const noexcept { return participantTree; }
    bool hasParticipantView() const noexcept { return participant != nullptr; }
    CollapsedParticipantEditor& getCollapsedEditor() noexcept { return *collapsed; }
    ExpandedParticipantEditor* getExpandedEditor() const noexcept { return expanded.get(); }
    ParticipantProfileActions& getProfileActions();

    int getContentHeight() override;
    void resized() override;

private:
    juce::Component& visibleView() const;

    juce::ValueTree participantTree;
    juce::UndoManager* undoManager = nullptr;
    std::unique_ptr<zarn::Participant> participant;
    zarn::RoleReferenceItemManager* referenceItems = nullptr;
    zarn::LocalProfileManager* profiles = nullptr;
    zarn::Prompts& prompts;
    std::unique_ptr<CollapsedParticipantEditor> collapsed;
    std::unique_ptr<ExpandedParticipantEditor> expanded;
    std::unique_ptr<ParticipantProfileActions> profileActions;
    bool collapsedState = true;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParticipantEditor)
};
