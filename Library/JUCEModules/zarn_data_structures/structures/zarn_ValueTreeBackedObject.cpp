/*
 * Implements shared-tree copying: the constructors and the assignment pass on the
 * reference-counted ValueTree handle and the undo manager pointer, which is not owned.
 */
namespace zarn
{
ValueTreeBackedObject::ValueTreeBackedObject (juce::ValueTree treeToUse, juce::UndoManager* undoManagerToUse)
    : tree (std::move (treeToUse)), undoManager (undoManagerToUse)
{
}

ValueTreeBackedObject::ValueTreeBackedObject (const ValueTreeBackedObject& other)
    : tree (other.tree), undoManager (other.undoManager)
{
}

ValueTreeBackedObject& ValueTreeBackedObject::operator= (const ValueTreeBackedObject& other)
{
    // The lock is left alone, as a juce::CriticalSection cannot be copied.
    tree = other.tree;
    undoManager = other.undoManager;
    return *this;
}

ValueTreeBackedObject::ValueTreeBackedObject (ValueTreeBackedObject&& other) noexcept
    : tree (std::move (other.tree)), undoManager (other.undoManager)
{
}

ValueTreeBackedObject::~ValueTreeBackedObject() = default;

juce::ValueTree ValueTreeBackedObject::treeForValues (const juce::Identifier& type) const
{
    // Each call on an invalid tree makes another new tree, so values meant to share one must be
    // bound to the same result.
    return tree.isValid() ? tree : juce::ValueTree (type);
}

juce::var ValueTreeBackedObject::toJson() const
{
    return ValueTreeHelpers::getPropertiesAsJSON (tree);
}
} // namespace zarn
