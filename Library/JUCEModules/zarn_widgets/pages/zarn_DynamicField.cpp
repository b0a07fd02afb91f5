/*
 * Builds a captioned row that shows either an add or a remove button, fixed at construction, and
 * forwards its clicks to the owner's callback. Layout splits the width into a caption column, with
 * the button near its end, and a body area for the subclass.
 */
namespace zarn
{
DynamicField::DynamicField (const juce::String& captionText, bool removable, int captionWidth_)
    : caption (captionText, false),
      captionWidth (captionWidth_)
{
    addButton = std::make_unique<SvgButton> (getEmbeddedSvgText ("PlusButton.svg"),
                                             getEmbeddedSvgText ("PlusButtonOver.svg"),
                                             getEmbeddedSvgText ("PlusButtonDown.svg"));
    removeButton = std::make_unique<SvgButton> (getEmbeddedSvgText ("TrashIconDark.svg"),
                                                getEmbeddedSvgText ("TrashIconDarkOver.svg"),
                                                getEmbeddedSvgText ("TrashIconDarkDown.svg"));

    addButton->onClick = [this] {
        if (onAdd != nullptr)
            onAdd();
    };

    removeButton->onClick = [this] {
        if (onRemove != nullptr)
            onRemove();
    };

    // Both buttons exist but only this one becomes a child; isRemovable compares against this
    // pointer.
    currentButton = removable ? removeButton.get() : addButton.get();

    addAndMakeVisible (caption);
    addAndMakeVisible (*currentButton);
}

DynamicField::~DynamicField() = default;

void DynamicField::resized()
{
    // The button sits at the caption column's end; the caption keeps clear of it.
    auto c = juce::jmin (getWidth(), captionWidth);
    // With a caption width of 200 in a row 600 wide, the button starts at 165, the caption is 160
    // wide and the body gets 400 from x 200.
    const auto buttonX = juce::jmax (0, c - 35);
    caption.setBounds (0, 0, juce::jmax (0, buttonX - 5), getHeight());
    currentButton->setBounds (buttonX, 0, getHeight(), getHeight());
    layoutBody ({ c, 0, getWidth() - c, getHeight() });
}

void DynamicField::layoutBody (juce::Rectangle<int>)
{
}
} // namespace zarn
