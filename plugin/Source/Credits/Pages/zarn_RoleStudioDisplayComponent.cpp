/*
 * Lists the current credit's studio roles and starts the entry of further ones. The rows are a
 * view rebuilt from the tree: refreshFromState walks the studio entries of the roles part and
 * their sessions, and the ValueTree callbacks call it when entries change or go. addStudio
 * prepares an empty entry before opening the page that fills it. That work reports back through
 * studioRolesIsReadyToLoad, which this page resets once it has reloaded.
 */
#include "zarn_RoleStudioDisplayComponent.h"

#include "Credits/Model/zarn_SessionTypeKey.h"
#include "Credits/Model/zarn_CreditIds.h"
#include "Credits/Model/zarn_CreditTree.h"
#include "Credits/Model/zarn_StudioRoleSave.h"
#include "Frame/zarn_Artwork.h"
#include "Processor/zarn_ScreenIds.h"

namespace
{
using namespace CreditIds;

// Serves both as a stored studio name to compare with and as the text shown when a studio has no
// name or isn't found.
const juce::String noStudio ("{NO STUDIO}");
} // namespace

RoleStudioDisplayComponent::RoleStudioDisplayComponent (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo,
                                                        juce::UndoManager* pageUndo)
    : AddCreditBaseComponent (stateRoot, creditUndo, pageUndo), table (stateRoot, creditUndo)
{
    table.addActionListener (this);

    secondFont.setHeight (32.0f);
    titleFont.setHeight (32.0f);
    titleLabel.setFont (secondFont);
    titleLabel.setJustificationType (juce::Justification::centred);
    titleLabel.setText ("ADD RECORDING CREDIT", juce::dontSendNotification);
    captionLabel.setFont (titleFont);
    captionLabel.setJustificationType (juce::Justification::left);
    captionLabel.setText ("Add roles to a studio", juce::dontSendNotification);

    ScreenParts::setPictures (addButton, Artwork::addDisc(), Artwork::addDisc(), juce::Colours::white.withAlpha (0.2f), ScreenParts::pillHitThreshold);
    addButton.setTitle ("Add roles to a studio");
    addButton.onClick = [this] { addStudio(); };

    addAndMakeVisible (titleLabel);
    addAndMakeVisible (table);
    addAndMakeVisible (captionLabel);
    addAndMakeVisible (addButton);
    nextButton.setVisible (true);
    cancelButton.setVisible (true);

    refreshFromState();
}

RoleStudioDisplayComponent::~RoleStudioDisplayComponent()
{
    table.removeActionListener (this);
}

void RoleStudioDisplayComponent::resized()
{
    OVBaseComponent::resized();
    titleLabel.setBounds (0, 82, getWidth(), 32);
    table.setBounds (58, 150, 349, 371);
    captionLabel.setBounds (183, 554, 150, 32);
    addButton.setBounds (342, 550, 44, 45);
}

void RoleStudioDisplayComponent::refreshFromState()
{
    table.clearRows();

    for (const auto& entry : currentCredit().getChildWithName (RolesComponent))
    {
        const auto identifier = entry[studioId].toString();
        const auto studio = CreditTree::findStudioById (state, identifier);
        const auto name = studio[studioName].toString();

        // Gives one row per session, not per studio: an entry with two sessions adds two rows, and
        // one with an empty RolesList adds none.
        for (const auto& session : entry.getChildWithName (RolesList))
        {
            const auto key = session.getType().toString();
            const auto type = SessionTypeKey::decode (key);
            // The whole "or" test decides between the two texts. A studio "North" whose key
            // decodes to "Mixing" shows "North (Mixing)"; a key that decodes to nothing is shown
            // as it stands.
            const auto studioText = name.isEmpty() || name == noStudio ? noStudio
                                                                       : name + " (" + (type.isEmpty() ? key : type) + ")";
            // The identifier and the raw key go along with the texts, because the displayed text
            // may be the placeholder and can't be traced back to its entry.
            table.addRow (studioText, StudioRoleSave::readRoles (session).joinIntoString (", "), identifier, key);
        }
    }
}

void RoleStudioDisplayComponent::nextButtonClicked()
{
    showScreen (ScreenIds::UnionComponent);
}

void RoleStudioDisplayComponent::backButtonClicked()
{
    showScreen (ScreenIds::AddCreditRolesComponent);
}

void RoleStudioDisplayComponent::skipButtonClicked() {}

void RoleStudioDisplayComponent::addStudio()
{
    auto* undo = creditEditUndoManager();
    auto roles = currentCredit().getChildWithName (RolesComponent);

    if (roles.isValid())
    {
        // Emptied so that the following page doesn't start from the studio chosen last; pages
        // listening for currentStudioId reload at this point.
        roles.setProperty (currentStudioId, juce::String(), undo);

        juce::ValueTree entry (StudioRolesComponent);
        // The entry is filled while detached, hence no undo manager. Appending it complete means
        // listeners never see it half built, and one undo step removes it whole.
        entry.setProperty (studioId, juce::String(), nullptr);
        entry.setProperty (studioRolesIsReadyToLoad, false, nullptr);
        entry.setProperty (studioRolesIsBeingModified, false, nullptr);
        entry.appendChild (juce::ValueTree (RolesList), nullptr);
        roles.appendChild (entry, undo);
    }

    showScreen (ScreenIds::AddStudioRolesComponent);
}

void RoleStudioDisplayComponent::valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property)
{
    AddCreditBaseComponent::valueTreePropertyChanged (tree, property);

    if (modificationBegan (tree, property))
    {
        refreshFromState();
    }
    else if (property == studioRolesIsBeingModified)
    {
        refreshFromState();
    }
    else if (property == studioRolesIsReadyToLoad && (bool) tree[studioRolesIsReadyToLoad])
    {
        refreshFromState();
        // ValueTree reports a property only when its value changes, so the flag has to go back to
        // false for the next true to be noticed. The reset calls this method again, where the
        // false value ends the chain.
        tree.setProperty (studioRolesIsReadyToLoad, false, nullptr);
    }
}

void RoleStudioDisplayComponent::valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree&)
{
    // A credit added to the group starts with an empty list, so rows of the previous one must not
    // stay on display.
    if (isCreditGroup (parent))
        table.clearRows();
}

void RoleStudioDisplayComponent::valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree&, int)
{
    // The child has already left the tree when this is called, so a full reload drops its rows.
    // Removals under other parents are ignored.
    if (parent == currentCredit().getChildWithName (RolesComponent))
        refreshFromState();
}

void RoleStudioDisplayComponent::actionListenerCallback (const juce::String& message)
{
    // A message other than "enable next" disables the button.
    nextButton.setEnabled (message == "enable next");
}
