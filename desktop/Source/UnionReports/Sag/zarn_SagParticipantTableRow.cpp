/*
 * Places the cells of one participant row. columnsFor() turns a width into column ranges and is
 * static so that the table can use it for its headers; the row uses it both to lay out its cells
 * and to find the width at which the address wraps.
 */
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

SagParticipantTableRow::Columns SagParticipantTableRow::columnsFor (int width)
{
    // The SSN column holds its name; name and address share the rest, the address the larger part.
    const auto ssnWidth = juce::jmax (90, (int) std::ceil (Fonts::getMontserratBold().withHeight (16.0f).getStringWidthFloat ("SSN Last 4")) + 10);
    const auto ssnEnd = juce::jmax (0, width - 50);
    const auto ssnStart = juce::jmax (0, ssnEnd - ssnWidth);
    // If the SSN column takes its minimum of 90, a width of 800 puts it at 660 to 750. The gap is
    // 66 limited to 50, leaving 560 to share: the name gets 0 to 224, the address 274 to 610, and
    // the remove button 770 to 800. At very small widths the shared part becomes 0, not negative.
    const auto gap = juce::jlimit (10, 50, ssnStart / 10);
    const auto shared = juce::jmax (0, ssnStart - 2 * gap);
    const auto addressWidth = shared * 3 / 5;
    const auto nameWidth = shared - addressWidth;

    return { { 0, nameWidth },
             { nameWidth + gap, nameWidth + gap + addressWidth },
             { ssnStart, ssnEnd },
             { juce::jmax (0, width - 30), width } };
}

int SagParticipantTableRow::getContentHeight()
{
    // Depends on the row's present width, so the caller must set that first.
    const auto width = columnsFor (getWidth()).address.getLength();

    if (isAddressEditorOpen())
        return EditableAddressLabel::AddressEditor::getHeightFor (width);

    return getAddressHeightFor (width, 30);
}

void SagParticipantTableRow::resized()
{
    const auto h = getHeight();
    const auto columns = columnsFor (getWidth());

    // Keeps the 30-pixel button centred: at y 0 in a row of 30, at 15 in a row of 60.
    removeButton.setBounds (columns.remove.getStart(), h / 2 - 15, columns.remove.getLength(), 30);
    ssnLabel.setBounds (columns.ssn.getStart(), 0, columns.ssn.getLength(), h);
    addressLabel.setBounds (columns.address.getStart(), 0, columns.address.getLength(), h);
    nameLabel.setBounds (columns.name.getStart(), 0, columns.name.getLength(), h);
}
} // namespace zarn
