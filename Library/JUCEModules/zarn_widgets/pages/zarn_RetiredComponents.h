#pragma once

namespace zarn
{
/**
    Components taken away from inside one of their own calls: a row's delete button, a popover's
    Cancel, or a click that makes the row's list rebuild. A retired component is hidden and out
    of its parent at once, and deleted once the message loop next runs (or with its keeper,
    whichever comes first), never under the click that is still running.
*/
class RetiredComponents : private juce::AsyncUpdater
{
public:
    RetiredComponents() = default;
    ~RetiredComponents() override;

    /** Hides the component, takes it out of its parent and keeps it until the loop next runs. */
    void retire (std::unique_ptr<juce::Component> component);

    /** Retires every item of the list, last first, leaving it empty. */
    template <typename Type>
    void retireAll (juce::OwnedArray<Type>& list)
    {
        for (int i = list.size(); --i >= 0;)
            retire (std::unique_ptr<juce::Component> (list.removeAndReturn (i)));
    }

    /** Retires the item at the index and gives those after it their new index (the items' int
        member `index`); false when there is no such item. */
    template <typename Type>
    bool retireAt (juce::OwnedArray<Type>& list, int index)
    {
        if (! juce::isPositiveAndBelow (index, list.size()))
            return false;

        retire (std::unique_ptr<juce::Component> (list.removeAndReturn (index)));

        for (int i = 0; i < list.size(); ++i)
            list[i]->index = i;

        return true;
    }

    /** Deletes every retired component now: for the keeper's destructor, when what it retired
        must go before the rest of the keeper. */
    void deleteAll();

    size_t size() const noexcept { return retired.size(); }

    /** Retires the component without a keeper: the message queue holds it until the loop next
        runs (and deletes it with the queue when the loop has ended). */
    static void retireUntilNextMessage (std::unique_ptr<juce::Component> component);

private:
    static void takeAway (juce::Component& component);
    void handleAsyncUpdate() override;

    std::vector<std::unique_ptr<juce::Component>> retired;

    JUCE_DECLARE_NON_COPYABLE (RetiredComponents)
};
} // namespace zarn
