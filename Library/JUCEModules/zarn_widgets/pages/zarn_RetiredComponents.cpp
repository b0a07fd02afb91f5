/*
 * Delays deleting components until the message loop runs, so that one can be retired from inside
 * its own callback. Retiring detaches the component, stores it and triggers an async update, whose
 * handler empties the list.
 */
namespace zarn
{
RetiredComponents::~RetiredComponents()
{
    cancelPendingUpdate();
}

void RetiredComponents::takeAway (juce::Component& component)
{
    component.setVisible (false);

    if (auto* parent = component.getParentComponent())
        parent->removeChildComponent (&component);
}

void RetiredComponents::retire (std::unique_ptr<juce::Component> component)
{
    if (component == nullptr)
        return;

    takeAway (*component);
    retired.push_back (std::move (component));
    triggerAsyncUpdate();
}

void RetiredComponents::deleteAll()
{
    cancelPendingUpdate();

    // A component's destructor may retire another one.
    while (! retired.empty())
        std::exchange (retired, {}).clear();
}

void RetiredComponents::retireUntilNextMessage (std::unique_ptr<juce::Component> component)
{
    if (component == nullptr)
        return;

    takeAway (*component);
    // The empty lambda exists just to own the component; the shared pointer makes it copyable, as
    // std::function requires.
    juce::MessageManager::callAsync ([kept = std::shared_ptr<juce::Component> (std::move (component))] {});
}

void RetiredComponents::handleAsyncUpdate()
{
    std::exchange (retired, {}).clear();
}
} // namespace zarn
