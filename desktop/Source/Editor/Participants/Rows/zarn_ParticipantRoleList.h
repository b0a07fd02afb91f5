#pragma once

#include "zarn_ParticipantRoleEditor.h"
#include "zarn_ParticipantRows.h"

/**
    The role rows of the expanded participant editor, one per ROLE of the participant's role
    list, or one empty row while the list has none (its role joins the list once it is edited).
    It reports rows added or removed, every change of a role's category, and a row's wish to
    create a new studio.
*/
class ParticipantRoleList : public zarn::ViewportChild, private juce::ValueTree::Listener
{
public:
    /** Told when a row picks "Create New Studio". */
    class Listener
    {
    public:
        virtual ~Listener() = default;

        /** A view of the asking row's ROLE tree (not a copy of the tree). */
        virtual void createNewStudio (zarn::Role role) = 0;
    };

    /** Rows for the ROLE_LIST tree (shared), offering the studios of the studio item list. */
    ParticipantRoleList (const juce::ValueTree& roleListTree, juce::UndoManager* undoManager, const juce::ValueTree& studioItems);
    ~ParticipantRoleList() override;

    /** Called after a row was added or removed. */
    std::function<void()> onContentChanged;

    /** Called with the new category whenever a role's category changes. */
    std::function<void (const juce::String&)> onCategoryChanged;

    /** Appends a row for the ROLE tree. */
    void addRoleEditor (const juce::ValueTree& roleTree);

    void setListener (Listener* newListener) noexcept { listener = newListener; }

    int getNumRows() const noexcept { return roleEditors.size(); }
    ParticipantRoleEditor* getRow (int index) const noexcept { return roleEditors[index]; }

    /** The list's height for the number of rows. */
    static int heightFor (int numRows) noexcept { return numRows * rowHeight + juce::jmax (0, numRows - 1) * rowGap; }

    static constexpr int rowHeight = 73;
    static constexpr int rowGap = 5;

    void paint (juce::Graphics& g) override;
    void resized() override;
    int getContentHeight() override;

private:
    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override;
    void valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child) override;
    void valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree& child, int index) override;

    juce::ValueTree roleListTree;
    juce::UndoManager* undoManager = nullptr;
    juce::OwnedArray<ParticipantRoleEditor> roleEditors;
    juce::ValueTree studioItems;
    ParticipantRows::StandInItem standIn;
    Listener* listener = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParticipantRoleList)
};
