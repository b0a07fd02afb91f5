/*
 * Finds the exit confirmation by component ID among the parent's direct children; without a parent
 * or a match nothing happens.
 */
#include "zarn_AddCreditBaseComponent.h"

void AddCreditBaseComponent::exitButtonClicked()
{
    auto* editor = getParentComponent();

    if (editor == nullptr)
        return;

    for (auto* child : editor->getChildren())
    {
        if (child->getComponentID() == exitScreenName)
        {
            child->setVisible (true);
            child->toFront (true);
            return;
        }
    }
}
