/*
 * Keeps the buttons in an owned array whose order is their order on screen. Changes to the array
 * end in layOutAgain, which lets the surrounding container refit before resized stacks the rows.
 * All buttons get the same random radio group number, so switching one on switches the others off.
 */
namespace zarn
{
LoadedRinButtonList::LoadedRinButtonList (bool withCloseButtons_)
    : withCloseButtons (withCloseButtons_)
{
    // Group 0 would mean no group at all.
    while (radioGroupId == 0)
        radioGroupId = juce::Random::getSystemRandom().nextInt();
}

LoadedRinButtonList::~LoadedRinButtonList()
{
    buttons.clear();
}

LoadedRinButton* LoadedRinButtonList::addButton (juce::ValueTree rinFileTree)
{
    auto* button = buttons.add (new LoadedRinButton (rinFileTree, nullptr, radioGroupId, withCloseButtons));
    addAndMakeVisible (button);
    layOutAgain();
    return button;
}

void LoadedRinButtonList::removeButton (int index)
{
    // Removing also deletes the button, which leaves its parent as it is destroyed.
    if (juce::isPositiveAndBelow (index, buttons.size()))
        buttons.remove (index);

    layOutAgain();
}

void LoadedRinButtonList::moveButton (int fromIndex, int toIndex)
{
    if (! juce::isPositiveAndBelow (fromIndex, buttons.size()))
        return;

    buttons.move (fromIndex, juce::jmin (toIndex, buttons.size() - 1));
    layOutAgain();
}

LoadedRinButton* LoadedRinButtonList::getSelectedButton() const
{
    for (auto* button : buttons)
        if (button->getToggleState())
            return button;

    return nullptr;
}

void LoadedRinButtonList::selectButtonForPath (const juce::String& path)
{
    if (path.isEmpty())
        return;

    // A path that no button has deselects them all; if two buttons share it, the radio group
    // leaves the later one on.
    for (auto* button : buttons)
        button->setToggleState (button->getFile().path.get() == path, juce::dontSendNotification);
}

int LoadedRinButtonList::getContentHeight()
{
    return 20 * buttons.size();
}

void LoadedRinButtonList::layOutAgain()
{
    if (auto* container = findViewportParent (this))
        container->resized();

    // JUCE calls resized only when the size changes, and a move changes just the order, so the
    // rows are placed explicitly.
    resized();
}

void LoadedRinButtonList::resized()
{
    auto y = 0;
    auto remaining = getHeight();

    for (auto* button : buttons)
    {
        // A height of 50 gives three rows 20, 20 and 10 pixels, and a fourth none.
        auto h = juce::jmax (0, juce::jmin (20, remaining));
        button->setBounds (0, y, getWidth(), h);
        y += h;
        remaining -= h;
    }
}
} // namespace zarn
