/*
 * Stacks the profile bar, the fields and the operations menu of one participant, and reports
 * possible changes of height to its owner. The publisher and role lists call back here: a content
 * change leads to relayout(), and a request for a new publisher or studio opens a wizard. When the
 * wizard is confirmed, the new participant goes to the nearest ancestor that implements Listener;
 * this class doesn't add it to the tree itself.
 */
#include "zarn_ExpandedParticipantEditor.h"

namespace
{
constexpr int headerHeight = 40;
constexpr int menuGap = 40;
constexpr int menuHeight = 35;
// Covers header, gap and menu, 40 + 40 + 35 = 115, plus 20 free below the menu.
constexpr int extraHeight = 135;
} // namespace

ExpandedParticipantEditor::ExpandedParticipantEditor (const zarn::Participant& participant,
                                                      zarn::RoleReferenceItemManager* referenceItemManager,
                                                      zarn::LocalProfileManager* profileManager)
    : ExpandedParticipantEditor (participant.tree, participant.undoManager, referenceItemManager, profileManager)
{
}

ExpandedParticipantEditor::ExpandedParticipantEditor (const juce::ValueTree& participantTree, juce::UndoManager* undoManager,
                                                      zarn::RoleReferenceItemManager* referenceItemManager,
                                                      zarn::LocalProfileManager* profileManager)
    : operationsMenu (std::make_unique<ParticipantOperationsMenu>()),
      profileHeader (std::make_unique<ParticipantProfileHeader> (profileManager)),
      fields (std::make_unique<ParticipantEditorFields> (participantTree, undoManager, referenceItemManager))
{
    addAndMakeVisible (*profileHeader);
    addAndMakeVisible (*fields);
    addAndMakeVisible (*operationsMenu);

    fields->getPublisherList().setListener (this);
    fields->getRoleList().setListener (this);
    fields->getPublisherList().onContentChanged = [this] { relayout(); };
    fields->getRoleList().onContentChanged = [this] { relayout(); };

    // The flag is read once, here. The component still has no size, so the badge gets its real
    // place from layoutBadge() in a later resized().
    if ((bool) participantTree[zarn::IDs::linked_to_cloud_profile])
        showBadge (linkedToCloudProfile);

    setOpaque (true);
}

ExpandedParticipantEditor::~ExpandedParticipantEditor()
{
    // The wizards' callbacks capture this, so they go first. onHeightChanged is cleared before the
    // fields so that their teardown can't call the owner.
    newPublisherWizard.reset();
    newStudioWizard.reset();
    onHeightChanged = nullptr;
    fields.reset();
    profileHeader.reset();
    operationsMenu.reset();
}

void ExpandedParticipantEditor::relayout()
{
    // The owner comes first so that it can set the new height. Both resized() calls are explicit
    // because JUCE makes none when setBounds() leaves a component's size unchanged.
    if (onHeightChanged != nullptr)
        onHeightChanged();

    resized();
    fields->resized();
}

ExpandedParticipantEditor::Listener* ExpandedParticipantEditor::findListener() const
{
    for (auto* c = getParentComponent(); c != nullptr; c = c->getParentComponent())
        if (auto* listener = dynamic_cast<Listener*> (c))
            return listener;

    return nullptr;
}

void ExpandedParticipantEditor::showPopover (NewReferenceWizard& popover)
{
    if (auto* host = zarn::findViewportParent (this))
    {
        if (auto* parent = host->getParentComponent())
        {
            // As a child of the host's parent, the popover doesn't scroll with this editor. The
            // parent doesn't own it; the unique_ptr here does.
            parent->addAndMakeVisible (popover);
            popover.setBounds (parent->getLocalBounds());
            popover.centreBoxAt (parent->getLocalBounds().getCentre());
        }
    }
}

void ExpandedParticipantEditor::createNewPublisher (zarn::Participant participant, zarn::PublisherRef askingReference)
{
    newPublisherWizard = std::make_unique<NewPublisherWizard>();

    // The running callback is a member of the wizard, so resetting the pointer here would destroy
    // the lambda during its own call. Ownership is handed to RetiredComponents instead.
    newPublisherWizard->onCancel = [this] { zarn::RetiredComponents::retireUntilNextMessage (std::move (newPublisherWizard)); };
    newPublisherWizard->onCreate = [this, participant, askingReference] {
        // Must come before the move below, which leaves newPublisherWizard empty. With no listener
        // the new publisher is dropped.
        auto publisher = newPublisherWizard->createParticipant();

        if (auto* listener = findListener())
            listener->publisherCreated (publisher, participant, askingReference);

        zarn::RetiredComponents::retireUntilNextMessage (std::move (newPublisherWizard));
    };

    showPopover (*newPublisherWizard);
}

void ExpandedParticipantEditor::createNewStudio (zarn::Role role)
{
    newStudioWizard = std::make_unique<NewStudioWizard>();

    newStudioWizard->onCancel = [this] { zarn::RetiredComponents::retireUntilNextMessage (std::move (newStudioWizard)); };
    newStudioWizard->onCreate = [this, role] {
        auto studio = newStudioWizard->createParticipant();

        if (auto* listener = findListener())
            listener->studioCreated (studio, role);

        zarn::RetiredComponents::retireUntilNextMessage (std::move (newStudioWizard));
    };

    showPopover (*newStudioWizard);
}

void ExpandedParticipantEditor::paint (juce::Graphics& g)
{
    g.fillAll (zarn::Palette::white);
    g.setColour (zarn::Palette::lightGrey.darker (0.2f));
    g.drawRect (getLocalBounds(), 1);
}

void ExpandedParticipantEditor::resized()
{
    // Gives the parent a chance to enlarge this component, which may reenter resized(), so the
    // bounds are read afterwards. If the height stays too small, the lower parts are cut, down to
    // zero.
    if (getHeight() < getContentHeight())
        if (auto* parent = getParentComponent())
            parent->resized();

    const auto w = getWidth();
    auto area = getLocalBounds();

    profileHeader->setBounds (area.removeFromTop (juce::jmin (area.getHeight(), headerHeight)));
    fields->setBounds (area.removeFromTop (juce::jmin (area.getHeight(), fields->getContentHeight())));
    area.removeFromTop (juce::jmin (area.getHeight(), menuGap));
    operationsMenu->setBounds (area.removeFromTop (juce::jmin (area.getHeight(), menuHeight)).withWidth (w));

    layoutBadge();
}

int ExpandedParticipantEditor::getContentHeight()
{
    return fields->getContentHeight() + extraHeight;
}
