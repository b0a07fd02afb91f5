#pragma once

#include "zarn_CollapsedRoleList.h"

/**
    One participant as a single row of the participants page: a drag handle shown on hover, the
    credited name, the role lines with their publisher and studio blocks, and an edit and a
    delete button whose click actions the owner sets. Everything shown follows the participant's
    tree; the row never writes to it.
*/
class CollapsedParticipantEditor : public zarn::ViewportChild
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
    ~CollapsedParticipantEditor() override;

    /** Whether hovering shows the drag handle. */
    void setDragHandleEnabled (bool shouldBeEnabled);
    bool isDragHandleEnabled() const noexcept { return dragHandleEnabled; }

    zarn::SvgButton& getEditButton() noexcept { return *editButton; }
    zarn::SvgButton& getDeleteButton() noexcept { return *deleteButton; }
    zarn::DragHandle& getDragHandle() noexcept { return *dragHandle; }
    zarn::Label& getNameLabel() noexcept { return *nameLabel; }
    CollapsedRoleList& getRoleList() noexcept { return *roleList; }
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
    struct SharedThemes;
    std::shared_ptr<SharedThemes> themes;
    std::unique_ptr<zarn::SvgButton> editButton;
    std::unique_ptr<zarn::SvgButton> deleteButton;
    std::unique_ptr<zarn::DragHandle> dragHandle;
    std::unique_ptr<zarn::Label> nameLabel;
    std::unique_ptr<CollapsedRoleList> roleList;
    juce::Colour backgroundColour { zarn::Palette::white };
    bool dragHandleEnabled = true;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CollapsedParticipantEditor)
};
