/*
 * Centres a fixed-size box in an overlay and closes the document-editing overlays of a window.
 * Every parent hierarchy change with a parent present recentres the box through centreBoxAt.
 */
namespace zarn
{
PopoverComponent::PopoverComponent (int boxWidth, int boxHeight)
    : box (0, 0, boxWidth, boxHeight)
{
}

PopoverComponent::~PopoverComponent() = default;

void PopoverComponent::centreBoxAt (juce::Point<int> centre)
{
    // Halves are whole pixels: a 401 by 300 box centred at (500, 400) starts at (300, 250).
    box.setPosition (centre.x - box.getWidth() / 2, centre.y - box.getHeight() / 2);
    repaint();
    // Moving the box leaves the component's own size alone, so JUCE would not lay it out again by
    // itself.
    resized();
}

void PopoverComponent::dismissDocumentPopovers (juce::Component& anywhereInWindow)
{
    // A safe pointer turns null when its pop-over is deleted, so the loop below can skip it.
    juce::Array<juce::Component::SafePointer<PopoverComponent>> found;

    std::function<void (juce::Component&)> collect = [&] (juce::Component& parent) {
        for (auto* child : parent.getChildren())
        {
            if (auto* popover = dynamic_cast<PopoverComponent*> (child); popover != nullptr && popover->editsDocument())
                found.add (popover);
            else
                collect (*child);
        }
    };

    collect (*anywhereInWindow.getTopLevelComponent());

    // Dismissing one may take others with it.
    for (auto& popover : found)
        if (popover != nullptr)
            popover->dismiss();
}

void PopoverComponent::parentHierarchyChanged()
{
    if (auto* parent = getParentComponent())
        centreBoxAt ({ parent->getWidth() / 2, parent->getHeight() / 2 });
}

void PopoverComponent::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
    g.setColour (boxColour);
    g.fillRoundedRectangle (box.toFloat(), 30.0f);
}
} // namespace zarn
