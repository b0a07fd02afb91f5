/*
 * Saves, deletes and applies profiles for one participant's tree. Saving starts in the popover,
 * whose OK button leads to saveAsProfile; a taken name and each deletion first go through a
 * question. The callbacks for answers and file results do not capture this object, so they do not
 * depend on its lifetime.
 */
#include "zarn_ParticipantProfileActions.h"

#include "Alerts/zarn_Alerts.h"

namespace
{
// Tells how writing the profile file went. It holds no reference to the participant's editor,
// which may be gone by the time the file is written.
zarn::LocalProfileManager::Completion tellSaveOutcome (zarn::Prompts& prompts)
{
    // prompts is captured by reference and has to outlive the write.
    return [&prompts] (bool saved) { prompts.tell (saved ? Alerts::profileSaved() : Alerts::profileNotSaved()); };
}
} // namespace

ParticipantProfileActions::ParticipantProfileActions (const zarn::Participant& p, zarn::LocalProfileManager* profiles,
                                                      zarn::Prompts& prompter, juce::Component& alertOwner)
    : participantTree (p.tree), undoManager (p.undoManager), profileManager (profiles), prompts (prompter), owner (alertOwner)
{
}

ParticipantProfileActions::~ParticipantProfileActions() = default;

void ParticipantProfileActions::showSaveProfilePopover()
{
    // An open popover is deleted before the new one is built, not after.
    popover.reset();
    popover = std::make_unique<zarn::ProfilePopover>();
    popover->nameEditor->setText (participantTree[zarn::IDs::name].toString(), true);
    popover->okButton->onClick = [this] { saveAsProfile (popover->nameEditor->getText()); };
    popover->cancelButton->onClick = [this] { closePopover(); };

    // The top-level component only displays the popover; the popover member keeps owning it.
    auto* top = owner.getTopLevelComponent();
    top->addAndMakeVisible (*popover);
    popover->setBounds (top->getLocalBounds());
    popover->centreBoxAt (top->getLocalBounds().getCentre());
}

void ParticipantProfileActions::closePopover()
{
    // Called from the popover's own button: take it away now, delete it once that call returned.
    zarn::RetiredComponents::retireUntilNextMessage (std::move (popover));
}

void ParticipantProfileActions::saveAsProfile (const juce::String& name)
{
    // This comes before the checks, so OK with an empty name closes the popover without saving.
    closePopover();

    // A profile without a name could never be picked again.
    if (profileManager == nullptr || name.isEmpty())
        return;

    const auto profile = zarn::LocalProfile::createFromParticipant (name, getParticipant());

    if (! profileManager->containsProfile (name))
    {
        profileManager->addProfile (profile, tellSaveOutcome (prompts));
        return;
    }

    // If the manager is deleted while the question is open, the weak reference turns null and
    // nothing is saved. The local prompter keeps this out of the capture.
    juce::WeakReference<zarn::LocalProfileManager> manager (profileManager);
    auto& prompter = prompts;

    prompts.ask (Alerts::overwriteProfile (name), [manager, profile, &prompter] (int answer) {
        if (answer == 1 && manager != nullptr)
            manager->overwriteProfile (profile, tellSaveOutcome (prompter));
    });
}

void ParticipantProfileActions::deleteSelectedProfile (const juce::String& name)
{
    if (profileManager == nullptr || name.isEmpty())
        return;

    juce::WeakReference<zarn::LocalProfileManager> manager (profileManager);

    prompts.ask (Alerts::deleteProfile (name), [manager, name] (int answer) {
        if (answer == 1 && manager != nullptr)
            manager->removeProfile (name, {});
    });
}

void ParticipantProfileActions::deleteSelectedProfile (const zarn::LocalProfile& profile)
{
    const auto name = profile.profile_name.get();

    if (profileManager == nullptr || ! profile.tree.isValid() || name.isEmpty())
        return;

    juce::WeakReference<zarn::LocalProfileManager> manager (profileManager);
    auto tree = profile.tree;

    prompts.ask (Alerts::deleteProfile (name), [manager, tree] (int answer) mutable {
        // Comparing two ValueTrees tests whether they are the same node. A profile removed while
        // the question was open no longer has the list as its parent, so nothing happens.
        if (answer != 1 || manager == nullptr || tree.getParent() != manager->getProfileList())
            return;

        // The removal is made on the list itself, without undo, so the save has to be requested
        // here as well.
        manager->getProfileList().removeChild (tree, nullptr);
        manager->saveAsync ({});
    });
}

void ParticipantProfileActions::loadFromProfile (const zarn::LocalProfile& profile)
{
    if (! profile.tree.isValid())
        return;

    // Only properties that are present are kept: an order_index of 3 is 3 again after the reset,
    // while a missing notes stays as the reset left it.
    juce::NamedValueSet kept;

    for (const auto& id : { zarn::IDs::order_index, zarn::IDs::participation_date, zarn::IDs::notes })
        if (participantTree.hasProperty (id))
            kept.set (id, participantTree[id]);

    getParticipant().resetFromTemplate (profile.getParticipantCopy());

    for (const auto& value : kept)
        participantTree.setProperty (value.name, value.value, nullptr);
}
