#pragma once

#include "zarn_CollapsedRoleList.h"

/**
    One participant as a single row of the participants page: a drag handle shown on hover, the
    credited name, the role lines with their publisher and studio blocks, and an edit and a
    delete button whose click actions the owner sets. Everything shown follows the participant's
    tree; the row never writes to it.

    The parts are made the first time the row is drawn, hovered or asked for one of them (or
    with buildContent): a page of many participants then builds the rows it shows. Its height
    is known before from the trees alone.
*/
class CollapsedParticipantEditor : public zarn::ViewportChild, private juce::ValueTree::Listener
{
public:
    /** Bold 18 for the name, regular 16 for every other label of the row. One plain and one
        tinted theme serve every row. */
    class Theme : public zarn::LightTheme
    {
    public:
        explicit Theme (bool tinted);

        juce::Font getLabelFont (juce::Label& label) override;
    };

    /** Shares the participant's tree. */
    explicit CollapsedParticipantEditor (const zarn::Participant& participant);

    /** Shares a PARTICIPANT tree that holds its ROLE_LIST and PUBLISHER_REF_LIST. */
    CollapsedParticipantEditor (const juce::ValueTree& participantTree, juce::UndoManager* undoManager);
    ~CollapsedParticipantEditor() override;

    /** What the edit and the delete button do when clicked. */
    std::function<void()> onEdit, onDelete;

    /** Makes the row's parts unless they exist. */
    void buildContent();
    bool hasContent() const noexcept { return roleList != nullptr; }

    /** Whether hovering shows the drag handle. */
    void setDragHandleEnabled (bool shouldBeEnabled);
    bool isDragHandleEnabled() const noexcept { return dragHandleEnabled; }

    /** These make the row's parts first. */
    zarn::SvgButton& getEditButton();
    zarn::SvgButton& getDeleteButton();
    zarn::DragHandle& getDragHandle();
    zarn::Label& getNameLabel();
    CollapsedRoleList& getRoleList();
    juce::Colour getBackgroundColour() const noexcept { return backgroundColour; }

    /** True when "No name entered" is drawn over the name. */
    bool showsNoNameWarning() const;

    /** The row's height for a role list of the given content height. */
    static int heightForRoleList (int roleListHeight) noexcept { return roleListHeight <= 20 ? 40 : roleListHeight + 20; }

    void mouseEnter (const juce::MouseEvent& event) override;
    void mouseExit (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void paintOverChildren (juce::Graphics& g) override;
    void resized() override;
    int getContentHeight() override;

private:
    void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) override { heightFromTrees = -1; }
    void valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child) override;
    void valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree& child, int index) override;
    void valueTreeChildOrderChanged (juce::ValueTree&, int, int) override { heightFromTrees = -1; }

    struct SharedThemes;
    std::shared_ptr<SharedThemes> themes;
    juce::ValueTree participantTree, roleListTree, publisherRefListTree;
    juce::UndoManager* undoManager = nullptr;
    std::unique_ptr<zarn::SvgButton> editButton;
    std::unique_ptr<zarn::SvgButton> deleteButton;
    std::unique_ptr<zarn::DragHandle> dragHandle;
    std::unique_ptr<zarn::Label> nameLabel;
    std::unique_ptr<CollapsedRoleList> roleList;
    juce::Colour backgroundColour { zarn::Palette::white };
    bool dragHandleEnabled = true;
    // Before the parts exist: the height found from the trees (-1 once any of them changed), and
    // the roles in the order their lines take (a role added later goes last, as a line would).
    int heightFromTrees = -1;
    juce::Array<juce::ValueTree> rolesInLineOrder;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CollapsedParticipantEditor)
};
