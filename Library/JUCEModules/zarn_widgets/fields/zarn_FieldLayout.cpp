namespace zarn
{
void layOutThreeBoxes (juce::Rectangle<int> area, juce::Component& first, juce::Component& second, juce::Component& third)
{
    auto boxWidth = (area.getWidth() - 30) / 3;
    auto x = area.getX();
    auto remaining = area.getWidth();
    juce::Component* boxes[] = { &first, &second, &third };

    for (int i = 0; i < 3; ++i)
    {
        auto w = juce::jmax (0, juce::jmin (remaining, boxWidth));
        boxes[i]->setBounds (x, area.getY(), w, area.getHeight());
        x += w;
        remaining -= w;

        if (i < 2)
        {
            auto gap = juce::jmax (0, juce::jmin (remaining, 15));
            x += gap;
            remaining -= gap;
        }
    }
}
} // namespace zarn
