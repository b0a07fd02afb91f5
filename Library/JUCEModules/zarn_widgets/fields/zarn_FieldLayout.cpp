/*
 * Places three boxes in a row and measures the width a combo box needs for its texts. The
 * measuring takes the widest of the hint, the added items and the deferred ones, then adds the
 * width the box spends around its label.
 */
namespace zarn
{
void layOutThreeBoxes (juce::Rectangle<int> area, juce::Component& first, juce::Component& second, juce::Component& third)
{
    // A width of 330 gives (330 - 30) / 3 = 100 per box, at offsets 0, 115 and 230; a division
    // remainder stays unused at the right.
    auto boxWidth = (area.getWidth() - 2 * threeBoxesGap) / 3;
    auto x = area.getX();
    auto remaining = area.getWidth();
    juce::Component* boxes[] = { &first, &second, &third };

    for (int i = 0; i < 3; ++i)
    {
        // Below 30 pixels boxWidth can be negative: at 20 it is -3, so each box gets 0 and the
        // gaps take 15, then 5.
        auto w = juce::jmax (0, juce::jmin (remaining, boxWidth));
        boxes[i]->setBounds (x, area.getY(), w, area.getHeight());
        x += w;
        remaining -= w;

        if (i < 2)
        {
            auto gap = juce::jmax (0, juce::jmin (remaining, threeBoxesGap));
            x += gap;
            remaining -= gap;
        }
    }
}

int comboBoxWidthForText (juce::ComboBox& box, float textWidth)
{
    juce::Label* label = nullptr;

    for (auto* child : box.getChildren())
        if (auto* l = dynamic_cast<juce::Label*> (child))
            label = l;

    // DateField takes 0 as not measured yet and asks again at its next layout.
    if (label == nullptr)
        return 0;

    if (label->getWidth() == 0)
    {
        // Too narrow to show where its text goes: measured on a wide box of the same look.
        juce::ComboBox wide;
        wide.setLookAndFeel (&box.getLookAndFeel());
        wide.setSize (1000, juce::jmax (1, box.getHeight()));
        const auto width = comboBoxWidthForText (wide, textWidth);
        wide.setLookAndFeel (nullptr);
        return width;
    }

    // A 120-wide box with a 90-wide label and 5-pixel side borders needs 61 + 30 + 10 = 101 for a
    // text 60.2 wide.
    return (int) std::ceil (textWidth) + box.getWidth() - label->getWidth() + label->getBorderSize().getLeftAndRight();
}

int comboBoxWidthToShowItsTexts (juce::ComboBox& box)
{
    const auto font = box.getLookAndFeel().getComboBoxFont (box);
    auto widest = font.getStringWidthFloat (box.getTextWhenNothingSelected());

    for (int i = 0; i < box.getNumItems(); ++i)
        if (box.getItemId (i) != ResettableComboBox::resetItemId)
            widest = juce::jmax (widest, font.getStringWidthFloat (box.getItemText (i)));

    // Measured from the list a box adds later, so that laying it out does not add it.
    if (auto* zarnBox = dynamic_cast<ComboBox*> (&box))
        if (auto* deferred = zarnBox->getDeferredItems())
            for (const auto& item : *deferred)
                if (item.id != ResettableComboBox::resetItemId)
                    widest = juce::jmax (widest, font.getStringWidthFloat (item.text));

    return comboBoxWidthForText (box, widest);
}
} // namespace zarn
