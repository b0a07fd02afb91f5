#pragma once

#include "zarn_CollapsedPublisherList.h"
#include "zarn_CollapsedStudioList.h"

/**
    The role lines of a participant's summary, one label per role bound to its detail, followed
    by a "Publishers" block while the participant holds a writer role and a "Studios" block while
    it holds an engineer role. Follows the role list; never writes to a tree.
*/
class CollapsedRoleList : public zarn::ViewportChild, private juce::ValueTree::Listener
{
public:
    /** Follows the participant's role and publisher reference lists (shared). */
    explicit CollapsedRoleList (const zarn::Participant& participant);

    /** Follows these ROLE_LIST and PUBLISHER_REF_LIST trees (shared), a line for each of the
        given roles in their order (all roles in list order when none is given). */
    CollapsedRoleList (const juce::ValueTree& roleList, const juce::ValueTree& publisherRefList,
                       const juce::Array<juce::ValueTree>* rolesInOrder = nullptr);

    /** The content height a list over these trees has, found from the trees alone. */
    static int contentHeightFor (const juce::ValueTree& roleList, const juce::ValueTree& publisherRefList);
    ~CollapsedRoleList() override;

    /** Appends a label bound to the role's detail and lays out. */
    void addRoleLabel (const juce::ValueTree& roleTree);

    /** Creates or deletes the two blocks by the writer and engineer rule. */
    void updateReferenceLists();

    void createPublisherList();
    void createStudioList();

    int getNumRoleLabels() const noexcept { return roleLabels.size(); }
    zarn::Label* getRoleLabel (int index) const noexcept { return roleLabels[index]; }
    CollapsedPublisherList* getPublisherList() const noexcept { return publisherList.get(); }
    CollapsedStudioList* getStudioList() const noexcept { return studioList.get(); }

    /** True when "No role selected" is drawn over the first line. */
    bool showsNoRoleWarning() const;

    void paintOverChildren (juce::Graphics& g) override;
    void resized() override;
    int getContentHeight() override;

private:
    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override;
    void valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child) override;
    void valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree& child, int index) override;

    struct Blocks
    {
        bool publishers = false, studios = false;
    };

    /** Which blocks the roles call for: publishers for a writer, studios for an engineer. */
    static Blocks blocksFor (const juce::ValueTree& roleList);

    template <typename List>
    void replaceList (std::unique_ptr<List>& held, const juce::ValueTree& listTree, const juce::String& emptyListText);

    // The trees alone: a participant view would bind every one of its fields to the tree.
    juce::ValueTree roleListTree;
    juce::ValueTree publisherRefListTree;
    juce::OwnedArray<zarn::Label> roleLabels;
    juce::Array<juce::ValueTree> labelledRoles;
    int rowHeight = 20; // as contentHeightFor counts
    std::unique_ptr<CollapsedPublisherList> publisherList;
    std::unique_ptr<CollapsedStudioList> studioList;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CollapsedRoleList)
};
