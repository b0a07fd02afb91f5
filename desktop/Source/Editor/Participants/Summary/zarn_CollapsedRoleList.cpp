/*
 * Keeps the role lines and the publisher and studio blocks below them in step with the role list
 * tree. The constructor makes the labels, then updateReferenceLists() asks blocksFor() which
 * blocks the roles call for and makes or deletes them. The tree callbacks take the same path on
 * later changes, while a block follows its own tree for its lines. Height is counted from the
 * trees in contentHeightFor() and from the live labels and blocks in getContentHeight(), so the
 * two sums must be changed together.
 */
#include "zarn_CollapsedRoleList.h"

namespace
{
const juce::String noRoleText { "No role selected" };
// Must equal the member rowHeight, or the height found from the trees differs from that of the
// live list.
constexpr int roleLineHeight = 20;

/** The height of a block of n lines inside the role list's content height. */
int blockContentHeight (int n)
{
    // Ten more than CollapsedReferenceList::heightFor(), for the gap above a block: one line gives
    // 60 here and 50 there.
    return n == 0 ? 60 : 20 * n + 40;
}

int contentHeightOf (const CollapsedReferenceList* list)
{
    return list == nullptr ? 0 : blockContentHeight (list->getShownItems().size());
}
/** Creates the block when wanted and there is none, shows it; deletes it when not wanted. */
template <typename List, typename Create>
void keepWhile (bool wanted, std::unique_ptr<List>& list, Create create)
{
    if (! wanted)
    {
        // Deleting the component also takes it out of its parent.
        list.reset();
        return;
    }

    if (list == nullptr)
        create();

    // Here create() must have filled list, which is dereferenced unchecked.
    list->setVisible (true);
}
} // namespace

CollapsedRoleList::CollapsedRoleList (const zarn::Participant& p) : CollapsedRoleList (p.roleList.tree, p.publisherRefList.tree) {}

CollapsedRoleList::CollapsedRoleList (const juce::ValueTree& roleList, const juce::ValueTree& publisherRefList,
                                      const juce::Array<juce::ValueTree>* rolesInOrder)
    : roleListTree (roleList), publisherRefListTree (publisherRefList)
{
    roleListTree.addListener (this);

    // A null pointer means all roles, an empty array none; given roles that are not children of
    // this list are skipped.
    if (rolesInOrder != nullptr)
    {
        for (const auto& role : *rolesInOrder)
            if (role.getParent() == roleListTree && role.hasType (zarn::IDs::ROLE))
                addRoleLabel (role);
    }
    else
    {
        for (auto child : roleListTree)
            if (child.hasType (zarn::IDs::ROLE))
                addRoleLabel (child);
    }

    resized();
    updateReferenceLists();
}

CollapsedRoleList::~CollapsedRoleList()
{
    roleListTree.removeListener (this);
}

void CollapsedRoleList::addRoleLabel (const juce::ValueTree& roleTree)
{
    auto* label = roleLabels.add (std::make_unique<zarn::Label> (juce::String(), false));
    // Same index as in roleLabels; valueTreeChildRemoved() relies on the two arrays staying
    // parallel.
    labelledRoles.add (roleTree);
    label->setBorderSize ({});
    addAndMakeVisible (label);
    // The temporary ValueTree shares the role's node, so the label follows later changes of the
    // detail.
    label->getTextValue().referTo (juce::ValueTree (roleTree).getPropertyAsValue (zarn::IDs::detail, nullptr));

    // The parent goes first, as it may give this list a new height; the own call below covers an
    // unchanged size.
    if (auto* parent = getParentComponent())
        parent->resized();

    resized();
}

CollapsedRoleList::Blocks CollapsedRoleList::blocksFor (const juce::ValueTree& roleList)
{
    static const auto writerValues = zarn::DdexValues::getValuesForWriterPublisherType ("Writer");
    auto isWriter = false;
    auto isEngineer = false;

    // Read from the role trees as they are: a row is built for every participant of a document.
    for (const auto& role : roleList)
    {
        const auto detail = role[zarn::IDs::detail].toString();
        auto writerRole = false;

        for (const auto& value : writerValues)
            writerRole = writerRole || detail == value.displayName;

        // A writer detail wins over the category: such a role with category "Engineer" asks for
        // publishers only. Different roles can still set both flags.
        if (writerRole)
            isWriter = true;
        else if (role[zarn::IDs::category].toString() == "Engineer")
            isEngineer = true;
    }

    return { isWriter, isEngineer };
}

// Two roles, one of them a writer, with no publisher and no engineer give 2 * 20 + 60 = 100.
int CollapsedRoleList::contentHeightFor (const juce::ValueTree& roleList, const juce::ValueTree& publisherRefList)
{
    auto roles = 0;

    for (const auto& child : roleList)
        if (child.hasType (zarn::IDs::ROLE))
            ++roles;

    const auto blocks = blocksFor (roleList);
    auto height = roleLineHeight * roles;

    if (blocks.publishers)
        height += blockContentHeight (CollapsedPublisherList::itemsIn (publisherRefList).size());

    if (blocks.studios)
        height += blockContentHeight (CollapsedStudioList::itemsIn (roleList).size());

    return height;
}

void CollapsedRoleList::updateReferenceLists()
{
    const auto blocks = blocksFor (roleListTree);
    keepWhile (blocks.publishers, publisherList, [this] { createPublisherList(); });
    keepWhile (blocks.studios, studioList, [this] { createStudioList(); });
}

void CollapsedRoleList::createPublisherList()
{
    replaceList (publisherList, publisherRefListTree, "No publisher selected. Enter a publisher, then select it.");
}

void CollapsedRoleList::createStudioList()
{
    replaceList (studioList, roleListTree, "No studio selected. Enter a studio, then select it.");
}

// Any earlier block stays in held until the new one is complete. held owns the block;
// addAndMakeVisible() only refers to it.
template <typename List>
void CollapsedRoleList::replaceList (std::unique_ptr<List>& held, const juce::ValueTree& listTree, const juce::String& emptyListText)
{
    // The list reads its lines as it is made.
    auto list = std::make_unique<List> (listTree);
    list->setEmptyListText (emptyListText);
    held = std::move (list);
    addAndMakeVisible (*held);
}

bool CollapsedRoleList::showsNoRoleWarning() const
{
    // Only the first label counts, so an empty later role gives no warning. The empty check comes
    // first because getFirst() is null without labels.
    return roleLabels.isEmpty() || roleLabels.getFirst()->getText().isEmpty();
}

void CollapsedRoleList::paintOverChildren (juce::Graphics& g)
{
    if (! showsNoRoleWarning())
        return;

    g.setColour (zarn::Palette::errorRed);
    g.setFont (zarn::Fonts::getRobotoBold().withHeight (18.0f));
    g.drawFittedText (noRoleText, 0, 0, getWidth(), juce::jmin (getHeight(), rowHeight), juce::Justification::centredLeft, 1);
}

void CollapsedRoleList::resized()
{
    const auto w = getWidth();
    auto y = 0;
    auto remaining = getHeight();

    // Hands out height from the top until none is left. At height 50, two labels take 40 and the
    // gap 10, so a block below gets 0.
    auto take = [&remaining] (int wanted) {
        const auto h = juce::jmax (0, juce::jmin (remaining, wanted));
        remaining -= h;
        return h;
    };

    for (auto* label : roleLabels)
    {
        const auto h = take (rowHeight);
        label->setBounds (0, y, w, h);
        y += h;
    }

    if (publisherList != nullptr)
    {
        y += take (10);
        const auto h = take (CollapsedReferenceList::heightFor (publisherList->getShownItems().size()));
        publisherList->setBounds (0, y, w, h);
        y += h;
    }

    if (studioList != nullptr)
    {
        // The gap is taken once, above whichever block comes first.
        if (publisherList == nullptr)
            y += take (10);

        const auto h = take (CollapsedReferenceList::heightFor (studioList->getShownItems().size()));
        studioList->setBounds (0, y, w, h);
    }
}

int CollapsedRoleList::getContentHeight()
{
    return rowHeight * roleLabels.size() + contentHeightOf (publisherList.get()) + contentHeightOf (studioList.get());
}

void CollapsedRoleList::valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier&)
{
    // A detail or category change can alter the blocks. Changes inside a studio reference are not
    // handled here, as the studio block listens to the same tree.
    if (tree.hasType (zarn::IDs::ROLE))
        updateReferenceLists();
}

void CollapsedRoleList::valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child)
{
    if (parent.hasType (zarn::IDs::ROLE_LIST) && child.hasType (zarn::IDs::ROLE))
    {
        addRoleLabel (child);
        updateReferenceLists();
    }
}

void CollapsedRoleList::valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree& child, int)
{
    if (! (parent.hasType (zarn::IDs::ROLE_LIST) && child.hasType (zarn::IDs::ROLE)))
        return;

    // The label of the removed role goes, wherever it was inserted.
    const auto index = labelledRoles.indexOf (child);

    if (index >= 0)
    {
        // ValueTree equality compares nodes, not contents, so of two identical roles the right
        // label goes. A role left out of rolesInOrder has no index.
        labelledRoles.remove (index);
        roleLabels.remove (index);
    }

    updateReferenceLists();
}
