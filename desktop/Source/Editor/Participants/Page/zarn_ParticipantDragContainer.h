#pragma once

#include "Editor/zarn_EditorSessionState.h"
#include "zarn_ParticipantEditor.h"

/**
    The participants page's base: its editors in display order, the studio and publisher choices
    of the shown document, and moving a participant by dragging its summary. A drop moves the
    participant's tree; the page follows the tree.

    The editors are matched to their PARTICIPANT trees, never to positions: after a name sort the
    display order differs from the list order. A drop puts the dragged participant just before
    the participant shown below the drop line (or last, below the last one) in the list.
*/
class ParticipantDragContainer : public zarn::ViewportChild, public zarn::DraggableComponentContainer
{
public:
    explicit ParticipantDragContainer (EditorSessionState& state);
    ~ParticipantDragContainer() override;

    /** The drop index for a y in page coordinates: the first i whose boundary is nearer than the
        next one's (the later boundary wins at equal distance), else the number of editors. */
    int getDropIndex (int y);

    /** The y of boundary i: 80 for the first, then each editor's height and the gap further on
        (hidden editors included). */
    int getBoundary (int index);

    /** The editor of the participant tree, or nullptr. */
    ParticipantEditor* findEditor (const juce::ValueTree& participantTree) const;

    /** Moves the dragged participant in the list to the place of the drop index (a display
        index). Returns false when the drop is onto its own place. */
    bool moveToDropIndex (ParticipantEditor& editor, int dropIndex);

    int getNumEditors() const noexcept { return editors.size(); }
    ParticipantEditor& getEditor (int displayIndex) const { return *editors[displayIndex]; }
    bool isDropLineVisible() const noexcept { return dropLineVisible; }
    int getDropLineYShown() const noexcept { return dropLineY; }

    void dragMoved (zarn::DraggableComponent* component, const juce::MouseEvent& event) override;
    void dropped (zarn::DraggableComponent* component, const juce::MouseEvent& event) override;
    int getDropLineY (juce::Point<int> position) override;

    void paintOverChildren (juce::Graphics& g) override;

    /** Lays out the container of the enclosing viewport, then this page. */
    virtual void relayout() = 0;

    static constexpr int gap = 10;
    static constexpr int wizardHeight = 300;
    static constexpr int firstBoundary = 80;

protected:
    juce::ValueTree participantListTree() const { return editorState.editorRin.rin.participantList.tree; }

    zarn::RoleReferenceItemManager roleReferenceItems;
    EditorSessionState& editorState;
    juce::OwnedArray<ParticipantEditor> editors;
    int dropLineY = 0;
    bool dropLineVisible = false;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParticipantDragContainer)
};
