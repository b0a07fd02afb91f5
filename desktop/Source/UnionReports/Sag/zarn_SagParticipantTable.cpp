#include "zarn_SagParticipantTable.h"

namespace zarn
{
namespace
{
constexpr int headerHeight = 50;
constexpr int helpHeight = 30;
constexpr int rowGap = 10;
} // namespace

SagParticipantTableRow* SagParticipantTable::addRow (const SagProfessional& professional)
{
    return appendRow (std::make_unique<SagParticipantTableRow> (professional));
}

void SagParticipantTable::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::white);
    g.setColour (juce::Colour (0xff333434));
    g.setFont (Fonts::getMontserratBold().withHeight (16.0f));

    const auto hh = juce::jmin (getHeight(), headerHeight);
    const auto x0 = juce::jmax (0, getWidth() - 50);
    const auto s = juce::jmin (x0, 80);
    g.drawText ("SSN Last 4", x0 - s, 0, s, hh, juce::Justification::centred, false);

    auto a = x0 - s;
    a -= juce::jmin (a, 50);
    const auto c = juce::jmax (0, juce::jmin (a, ((a - 50) / 5) * 3));
    g.drawText ("Home Address", a - c, 0, c, hh, juce::Justification::centred, false);

    const auto n = (a - c) - juce::jmin (a - c, 50);
    g.drawText ("Employee Name", 0, 0, n, hh, juce::Justification::centredLeft, false);
}

void SagParticipantTable::resized()
{
    int y = headerHeight;
    int left = juce::jmax (0, getHeight() - headerHeight);

    const auto take = [&] (juce::Component& component, int wanted) {
        const auto h = juce::jmin (left, wanted);
        component.setBounds (0, y, getWidth(), h);
        left -= h;
        const auto gap = juce::jmin (left, rowGap);
        y += h + gap;
        left -= gap;
    };

    if (helpRow.isVisible())
        take (helpRow, helpHeight);

    for (auto* row : rows)
        take (*row, row->getContentHeight());
}

int SagParticipantTable::getContentHeight()
{
    int height = headerHeight + (helpRow.isVisible() ? helpHeight : 0);

    for (int i = 0; i < rows.size(); ++i)
        height += rows[i]->getContentHeight() + (i > 0 ? rowGap : 0);

    return height;
}
} // namespace zarn
