#pragma once

#include <zarn_widgets/zarn_widgets.h>

/**
    One role row of the expanded participant editor: the DDEX role, the studio session it was
    performed in (a studio participant of the same document and one of its session types), and
    a plus button (first row) or a trash button (other rows) whose action the list sets.
*/
class ParticipantRoleEditor : public juce::Component, private juce::ValueTree::Listener
{
public:
    /** Transparent captions over the row's grey background. */
    class Theme : public zarn::LightTheme
    {
    public:
        Theme();
    };

    static constexpr int createNewStudioId = 1211;

    /** A row on the ROLE tree (shared) following the studio choices; isNotFirst picks the
        trash button instead of the plus button. */
    ParticipantRoleEditor (const juce::ValueTree& roleTree, juce::UndoManager* undoManager,
                           const juce::ValueTree& studioItems, bool isNotFirst);
    ~ParticipantRoleEditor() override;

    /** Called when the row's button is clicked. */
    std::function<void()> onAddOrRemove;

    /** Called when "Create New Studio" is picked. */
    std::function<void()> onCreateNewStudio;

    /** Rebuilds the studio choices, leaving out the sessions of the row's own participant. */
    void refreshStudioChoices();

    /** Writes the studio reference from the studio box's shown text. */
    void studioChosen();

    const zarn::Role& getRole() const noexcept { return role; }
    zarn::SearchableRoleBox& getRoleBox() noexcept { return roleBox.control; }
    zarn::ComboBox& getStudioBox() noexcept { return studioBox.control; }
    zarn::SvgButton& getButton() noexcept { return *addOrRemoveButton; }
    bool isRemovable() const noexcept { return removable; }

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override;
    void valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child) override;
    void valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree& child, int index) override;

    zarn::Role role;
    juce::ValueTree studioItems;
    zarn::Labeled<zarn::SearchableRoleBox, zarn::Label, juce::Component> roleBox;
    zarn::Labeled<zarn::ComboBox, zarn::Label, juce::Component> studioBox { "Studio", 130 };
    std::unique_ptr<zarn::SvgButton> addOrRemoveButton;
    std::shared_ptr<Theme> theme = zarn::getSharedTheme<Theme>();
    bool removable = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParticipantRoleEditor)
};
