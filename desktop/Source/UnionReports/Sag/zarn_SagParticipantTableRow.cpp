#include "zarn_SagParticipantTableRow.h"

#include "UnionReports/Shared/zarn_UnionFormIds.h"

namespace zarn
{
SagParticipantTableRow::SagParticipantTableRow (const SagProfessional& professionalToShow)
    : ParticipantRowBase (professionalToShow.tree, { IDs::name, UnionIds::address, IDs::city, IDs::state, IDs::post_code, IDs::ssn }),
      professional (professionalToShow)
{
}

void SagParticipantTableRow::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::white);
}

void SagParticipantTableRow::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();

    removeButton.setBounds (w - 30, h / 2 - 15, 30, 30);

    const auto x0 = juce::jmax (0, w - 50);
    const auto s = juce::jmin (x0, 90);
    ssnLabel.setBounds (x0 - s, 0, s, h);

    auto a = x0 - s;
    a -= juce::jmin (a, 50);
    const auto c = juce::jmin (a, ((a - 50) / 5) * 3);
    addressLabel.setBounds (a - c, 0, juce::jmax (0, c), h);
    nameLabel.setBounds (0, 0, (a - c) - juce::jmin (a - c, 50), h);
}
} // namespace zarn
