/*
 * Gives the credit pages their exit handling, their look-ups in the current credit and the tests
 * they use in tree callbacks. The current credit is looked up in the state at each call and no
 * handle is kept, so a page follows a change of credit by itself. fieldsOnClose shares the page
 * undo manager that the pages' back handlers undo.
 */
#include "zarn_AddCreditBaseComponent.h"

#include "Credits/Model/zarn_CreditEditing.h"
#include "Credits/Model/zarn_CreditIds.h"
#include "Credits/Model/zarn_CreditTree.h"
#include "Credits/Model/zarn_StudioRoleSave.h"
#include "Processor/zarn_ScreenIds.h"
#include "Processor/zarn_StateIds.h"

AddCreditBaseComponent::AddCreditBaseComponent (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo,
                                                juce::UndoManager* pageUndo)
    : OVBaseComponent (stateRoot, creditUndo, pageUndo), fieldsOnClose (stateRoot, pageUndo)
{
}

void AddCreditBaseComponent::exitButtonClicked()
{
    auto* editor = getParentComponent();

    if (editor == nullptr)
        return;

    // The confirmation is found by its component ID among the page's siblings, so it must be a
    // direct child of the same parent. Without a match nothing happens.
    for (auto* child : editor->getChildren())
    {
        if (child->getComponentID() == ScreenIds::ExitCreditScreen)
        {
            child->setVisible (true);
            child->toFront (true);
            return;
        }
    }
}

bool AddCreditBaseComponent::creditHasSongwriterRole() const
{
    return creditHasSongwriterRole (state);
}

bool AddCreditBaseComponent::creditHasSongwriterRole (const juce::ValueTree& root)
{
    const auto roles = CreditTree::findCurrentCredit (root).getChildWithName (CreditIds::RolesComponent);

    // Invalid trees have no children, so a missing credit, roles part or list ends in false.
    for (const auto& studioRoles : roles)
    {
        for (const auto& holder : studioRoles.getChildWithName (CreditIds::RolesList))
        {
            for (const auto& role : StudioRoleSave::readRoles (holder))
                for (const auto* name : { "songwriter", "composer", "lyricist" })
                    if (role.equalsIgnoreCase (name))
                        return true;
        }
    }

    return false;
}

juce::ValueTree AddCreditBaseComponent::currentCredit() const
{
    return CreditTree::findCurrentCredit (state);
}

juce::UndoManager* AddCreditBaseComponent::creditEditUndoManager() const
{
    return CreditEditing::creditEditUndoManager (currentCredit(), creditUndoManager);
}

bool AddCreditBaseComponent::modificationBegan (const juce::ValueTree& tree, const juce::Identifier& property) const
{
    // The callback comes after the change, so the property already holds its new value; ending a
    // modification therefore gives false.
    return property == CreditIds::isBeingModified && (bool) tree[property] && tree == currentCredit();
}

bool AddCreditBaseComponent::isCreditGroup (const juce::ValueTree& tree) const
{
    // Tests the parent only; that a child was added is known from the callback that asks.
    return tree.hasType (StateIds::CreditGroup) && tree.getParent() == state;
}
