/*
 * Lays out the participant table: a header line, the help row when visible, then the rows from top
 * to bottom. Headers take their positions from the same columnsFor() as the row cells, which keeps
 * them aligned. Row heights depend on the width because addresses wrap, so both layout and height
 * calculation set a row's width before asking for its height.
 */
#include "zarn_SagParticipantTable.h"

namespace zarn
{
namespace
{
constexpr int headerHeight = 50;
constexpr int helpHeight = 30;
constexpr int rowGap = 10;
} // namespace

SagParticipantTable::SagParticipantTable()
{
    for (auto* header : { &nameHeader, &addressHeader, &ssnHeader })
        addAndMakeVisible (header);
}

SagParticipantTableRow* SagParticipantTable::addRow (const SagProfessional& professional)
{
    return appendRow (std::make_unique<SagParticipantTableRow> (professional));
}

void SagParticipantTable::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::white);
}

void SagParticipantTable::resized()
{
    const auto columns = SagParticipantTableRow::columnsFor (getWidth());
    const auto hh = juce::jmin (getHeight(), headerHeight);
    nameHeader.setBounds (columns.name.getStart(), 0, columns.name.getLength(), hh);
    addressHeader.setBounds (columns.address.getStart(), 0, columns.address.getLength(), hh);
    ssnHeader.setBounds (columns.ssn.getStart(), 0, columns.ssn.getLength(), hh);

    int y = headerHeight;
    int left = juce::jmax (0, getHeight() - headerHeight);

    // Places a component at y and uses up the height left. With a height of 120, no help row and
    // rows of 30, the first row sits at 50 and the second at 90, leaving 0, so a third would get
    // no height. getContentHeight() gives the same 50 + 30 + 10 + 30 = 120 for two rows.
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
    {
        row->setSize (getWidth(), row->getHeight());
        take (*row, row->getContentHeight());
    }
}

int SagParticipantTable::getContentHeight()
{
    int height = headerHeight + (helpRow.isVisible() ? helpHeight : 0);

    for (int i = 0; i < rows.size(); ++i)
    {
        // A row's address may wrap: its height is asked at the width it will have.
        rows[i]->setSize (getWidth(), rows[i]->getHeight());
        // The gap lies between rows, so the first one adds none.
        height += rows[i]->getContentHeight() + (i > 0 ? rowGap : 0);
    }

    return height;
}
} // namespace zarn
