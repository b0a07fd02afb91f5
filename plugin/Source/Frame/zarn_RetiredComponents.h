#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/**
    Rows and pills taken out of their list, kept until the message loop next runs: a row's own
    button may remove the row, or make its list rebuild, without deleting the button under its
    click. A retired component is hidden and out of its parent at once.
*/
class RetiredComponents : private juce::AsyncUpdater
{
public:
    RetiredComponents() = default;
    ~RetiredComponents() override { cancelPendingUpdate(); }

    void retire (std::unique_ptr<juce::Component> component)
    {
        if (component == nullptr)
            return;

        component->setVisible (false);

        if (auto* parent = component->getParentComponent())
            parent->removeChildComponent (component.get());

        retired.push_back (std::move (component));
        triggerAsyncUpdate();
    }

    /** Retires every item of the list, last first, leaving it empty. */
    template <typename Type>
    void retireAll (juce::OwnedArray<Type>& list)
    {
        for (int i = list.size(); --i >= 0;)
            retire (std::unique_ptr<juce::Component> (list.removeAndReturn (i)));
    }

    /** Retires the item at the index and gives those after it their new index; false when
        there is no such item. */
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

    size_t size() const noexcept { return retired.size(); }

private:
    void handleAsyncUpdate() override { retired.clear(); }

    std::vector<std::unique_ptr<juce::Component>> retired;

    JUCE_DECLARE_NON_COPYABLE (RetiredComponents)
};
