#include "zarn_ParticipantEditor.h"

ParticipantEditor::ParticipantEditor (const juce::ValueTree& tree, juce::UndoManager* undoManager,
                                      zarn::RoleReferenceItemManager* referenceItemManager,
                                      zarn::LocalProfileManager* profileManager, bool startCollapsed, zarn::Prompts& prompts)
    : participant (tree, undoManager),
      referenceItems (referenceItemManager),
      profiles (profileManager),
      collapsed (std::make_unique<CollapsedParticipantEditor> (participant)),
      profileActions (participant, profileManager, prompts, *this),
      collapsedState (startCollapsed)
{
    addChildComponent (*collapsed);
    collapsed->getEditButton().onClick = [this] { setCollapsed (false); };
    collapsed->getDeleteButton().onClick = [this] {
        if (onDelete != nullptr)
            onDelete();
    };

    if (! collapsedState)
        buildExpandedEditor();

    visibleView().setVisible (true);
}

ParticipantEditor::~ParticipantEditor()
{
    expanded.reset();
    collapsed.reset();
}

void ParticipantEditor::buildExpandedEditor()
{
    if (expanded != nullptr)
        return;

    expanded = std::make_unique<ExpandedParticipantEditor> (participant, referenceItems, profiles);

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

    auto& header = expanded->getProfileHeader();
    header.getSaveAsProfileButton().onClick = [this] { profileActions.showSaveProfilePopover(); };
    header.getDeleteProfileButton().onClick = [this] {
        profileActions.deleteSelectedProfile (expanded->getProfileHeader().getProfileBox().getText());
    };
    header.getProfileBox().onProfileSelected = [this] (const zarn::LocalProfile& profile) { profileActions.loadFromProfile (profile); };
}

juce::Component& ParticipantEditor::visibleView() const
{
    if (collapsedState || expanded == nullptr)
        return *collapsed;

    return *expanded;
}

void ParticipantEditor::setCollapsed (bool shouldBeCollapsed)
{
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
            zarn::TypedText::commitWithin (*expanded);
            removeChildComponent (expanded.get());
        }
    }

    // The parent gives this editor the visible view's height.
    if (auto* parent = getParentComponent())
        parent->resized();

    visibleView().setBounds (getLocalBounds());

    if (onExpandedStateChanged != nullptr)
        onExpandedStateChanged();
}

void ParticipantEditor::setDragHandleEnabled (bool shouldBeEnabled)
{
    collapsed->setDragHandleEnabled (shouldBeEnabled);
}

void ParticipantEditor::hideDragHandle()
{
    collapsed->getDragHandle().setVisible (false);
}

int ParticipantEditor::getContentHeight()
{
    if (collapsedState || expanded == nullptr)
        return collapsed->getContentHeight();

    return expanded->getContentHeight();
}

void ParticipantEditor::resized()
{
    visibleView().setBounds (getLocalBounds());
}
