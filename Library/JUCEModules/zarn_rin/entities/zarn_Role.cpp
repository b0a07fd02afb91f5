/*
 * Stores a role as a category and a detail in a tree, together with a child tree for the studio
 * where it was performed. bind() connects the two texts and the studio reference, and runs at the
 * end of construction.
 */
namespace zarn
{
Role::Role()
    : ValueTreeBackedObject (createDefaultTree(), nullptr)
{
    bind();
}

Role::Role (juce::ValueTree treeToUse, juce::UndoManager* undoManagerToUse)
    : ValueTreeBackedObject (std::move (treeToUse), undoManagerToUse)
{
    bind();
}

Role::Role (const juce::String& categoryToUse, const juce::String& detailToUse)
    : Role()
{
    category = categoryToUse;
    detail = detailToUse;
}

Role::~Role() = default;

juce::ValueTree Role::createDefaultTree()
{
    juce::ValueTree newTree (IDs::ROLE);
    newTree.setProperty (IDs::category, juce::String(), nullptr);
    newTree.setProperty (IDs::detail, juce::String(), nullptr);
    newTree.appendChild (StudioRef::createDefaultTree(), nullptr);
    return newTree;
}

void Role::bind()
{
    category.referTo (tree, IDs::category, undoManager);
    detail.referTo (tree, IDs::detail, undoManager);
    // A given tree without a STUDIO_REF child gets one here, so merely viewing a role can add to
    // its tree.
    studioRef = StudioRef (getOrCreateEntityChild<StudioRef> (tree, IDs::STUDIO_REF, undoManager), undoManager);
}

} // namespace zarn
