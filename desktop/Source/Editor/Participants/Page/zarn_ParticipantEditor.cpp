/*
 * Switches one participant between its summary and its full editor, and passes their button clicks
 * on to the page's callbacks or to the profile actions. setCollapsed drives the switch: it builds
 * the full editor if needed, attaches or detaches it, then has the parent lay out again using
 * getContentHeight. The participant view, the full editor and the profile actions are created on
 * demand from the same tree and undo manager, and reused afterwards.
 */
#include "zarn_ParticipantEditor.h"

namespace
{
/** Whether the tree holds the lists a summary follows; a participant view adds those missing. */
bool hasItsLists (const juce::ValueTree& tree)
{
    return tree.getChildWithName (zarn::IDs::ROLE_LIST).isValid() && tree.getChildWithName (zarn::IDs::PUBLISHER_REF_LIST).isValid();
}
} // namespace

// A tree lacking either list gets its participant view here, before the summary is built on it.
// Members initialise in declaration order, so participant must stay declared ahead of collapsed.
ParticipantEditor::ParticipantEditor (const juce::ValueTree& tree, juce::UndoManager* undoManagerToUse,
                                      zarn::RoleReferenceItemManager* referenceItemManager,
                                      zarn::LocalProfileManager* profileManager, bool startCollapsed, zarn::Prompts& promptsToUse)
    : participantTree (tree),
      undoManager (undoManagerToUse),
      participant (hasItsLists (tree) ? nullptr : std::make_unique<zarn::Participant> (tree, undoManagerToUse)),
      referenceItems (referenceItemManager),
      profiles (profileManager),
      prompts (promptsToUse),
      collapsed (std::make_unique<CollapsedParticipantEditor> (tree, undoManagerToUse)),
      collapsedState (startCollapsed)
{
    addChildComponent (*collapsed);
    collapsed->onEdit = [this] { setCollapsed (false); };
    // onDelete is read at click time, so the page can assign it after construction; the null check
    // covers a page that never does.
    collapsed->onDelete = [this] {
        if (onDelete != nullptr)
            onDelete();
    };

    if (! collapsedState)
        buildExpandedEditor();

    visibleView().setVisible (true);
}

ParticipantEditor::~ParticipantEditor()
{
    // Both views go before profileActions, since the full editor's buttons call into it. The
    // default reverse order of destruction would remove profileActions first.
    expanded.reset();
    collapsed.reset();
    profileActions.reset();
}

zarn::Participant& ParticipantEditor::getParticipant()
{
    if (participant == nullptr)
        participant = std::make_unique<zarn::Participant> (participantTree, undoManager);

    return *participant;
}

ParticipantProfileActions& ParticipantEditor::getProfileActions()
{
    if (profileActions == nullptr)
        profileActions = std::make_unique<ParticipantProfileActions> (getParticipant(), profiles, prompts, *this);

    return *profileActions;
}

void ParticipantEditor::buildExpandedEditor()
{
    if (expanded != nullptr)
        return;

    expanded = std::make_unique<ExpandedParticipantEditor> (participantTree, undoManager, referenceItems, profiles);

    // When built in the collapsed state, the editor stays without a parent or bounds, and
    // setCollapsed attaches it later.
    if (! collapsedState)
    {
        addChildComponent (*expanded);
        expanded->setBounds (getLocalBounds());
    }

    expanded->onHeightChanged = [this] {
        if (onHeightChanged != nullptr)
            onHeightChanged();
    };

    auto& menu = expanded->getOperationsMenu();
    menu.doneButton.onClick = [this] { setCollapsed (true); };
    menu.deleteButton.onClick = [this] {
        if (onDelete != nullptr)
            onDelete();
    };
    menu.loadFromUrlButton.onClick = [this] {
        if (onLoadFromUrl != nullptr)
            onLoadFromUrl (*this);
    };
    menu.addToAllButton.onClick = [this] {
        if (onAddToAllLoadedRins != nullptr)
            onAddToAllLoadedRins();
    };

    // These handlers go through getProfileActions, so the actions object and the participant view
    // behind it are created on the first click rather than with the editor.
    auto& header = expanded->getProfileHeader();
    header.getSaveAsProfileButton().onClick = [this] { getProfileActions().showSaveProfilePopover(); };
    header.getDeleteProfileButton().onClick = [this] {
        getProfileActions().deleteSelectedProfile (expanded->getProfileHeader().getProfileBox().getText());
    };
    header.getProfileBox().onProfileSelected = [this] (const zarn::LocalProfile& profile) { getProfileActions().loadFromProfile (profile); };
}

juce::Component& ParticipantEditor::visibleView() const
{
    if (collapsedState || expanded == nullptr)
        return *collapsed;

    return *expanded;
}

void ParticipantEditor::setCollapsed (bool shouldBeCollapsed)
{
    // Runs before collapsedState changes, so when expanding a collapsed row the new editor is not
    // attached by the build but by the step below.
    if (! shouldBeCollapsed)
        buildExpandedEditor();

    collapsedState = shouldBeCollapsed;
    collapsed->setVisible (collapsedState);

    if (expanded != nullptr)
    {
        // Kept off the page while collapsed: a page of many participants then holds a row each,
        // not a full editor's hundreds of components (which hiding, filtering and every change
        // of the window would walk).
        if (! collapsedState && expanded->getParentComponent() != this)
            addChildComponent (*expanded);

        expanded->setVisible (! collapsedState);

        if (collapsedState && expanded->getParentComponent() == this)
        {
            // Typed text is committed while the editor is still a child, before it is detached.
            zarn::TypedText::commitWithin (*expanded);
            removeChildComponent (expanded.get());
        }
    }

    // The parent gives this editor the visible view's height.
    if (auto* parent = getParentComponent())
        parent->resized();

    // JUCE calls resized only when the size really changes. If the parent gives this editor the
    // same size as before, the newly shown view would otherwise keep its old bounds.
    visibleView().setBounds (getLocalBounds());

    // Called last, so the listener finds the new state and layout in place.
    if (onExpandedStateChanged != nullptr)
        onExpandedStateChanged();
}

void ParticipantEditor::setDragHandleEnabled (bool shouldBeEnabled)
{
    collapsed->setDragHandleEnabled (shouldBeEnabled);
}

void ParticipantEditor::hideDragHandle()
{
    // A row not yet built shows no handle.
    if (collapsed->hasContent())
        collapsed->getDragHandle().setVisible (false);
}

int ParticipantEditor::getContentHeight()
{
    // Uses the same condition as visibleView, so the height reported belongs to the view that
    // shows.
    if (collapsedState || expanded == nullptr)
        return collapsed->getContentHeight();

    return expanded->getContentHeight();
}

void ParticipantEditor::resized()
{
    visibleView().setBounds (getLocalBounds());
}
