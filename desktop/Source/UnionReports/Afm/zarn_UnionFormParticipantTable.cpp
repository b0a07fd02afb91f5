/*
 * Stacks the musicians' cards and keeps at most one of them marked as session leader through the
 * ticks. Each added row reports when its tick goes on, and the table then switches the others off.
 * The check for missing input adds the leader rule to the base class's checks, and framing is a
 * flag set on all rows together. Layout asks each card for its height at the table's width.
 */
#include "zarn_UnionFormParticipantTable.h"

namespace zarn
{
namespace
{
constexpr int helpHeight = 50;
constexpr int rowGap = 20;
} // namespace

UnionFormParticipantEditor* UnionFormParticipantTable::addRow (const UnionProfessional& professional)
{
    // The row count is read before the new row is added, so the first row is even and the second
    // is the first odd one.
    auto* row = appendRow (std::make_unique<UnionFormParticipantEditor> (professional, rows.size() % 2 == 1));
    row->onLeaderChosen = [this, row] { clearOtherLeaders (row); };
    return row;
}

bool UnionFormParticipantTable::highlightMissing (bool checkOnly)
{
    const bool missing = ParticipantTableBase::highlightMissing (checkOnly);
    // checkLeader() stands first because || would skip it when fields are missing, and the ticks
    // would then not be framed.
    return checkLeader (checkOnly) || missing;
}

bool UnionFormParticipantTable::checkLeader (bool checkOnly)
{
    if (rows.isEmpty())
        return false;

    if (hasLeader())
    {
        // Old frames are cleared even when only checking; checkOnly holds back just the setting of
        // new ones.
        setLeaderHighlighted (false);
        return false;
    }

    if (! checkOnly)
        setLeaderHighlighted (true);

    return true;
}

void UnionFormParticipantTable::setLeaderHighlighted (bool shouldBeHighlighted)
{
    for (auto* row : rows)
        row->setLeaderHighlighted (shouldBeHighlighted);
}

bool UnionFormParticipantTable::hasLeader() const
{
    return std::any_of (rows.begin(), rows.end(), [] (auto* row) { return row->professional.is_leader.get(); });
}

void UnionFormParticipantTable::clearOtherLeaders (UnionFormParticipantEditor* leader)
{
    // The synchronous notification runs the other row's onClick, which writes its flag as off.
    // That handler calls back only for a tick going on, so this does not recurse.
    for (auto* row : rows)
        if (row != leader && row->leaderCell.toggle.getToggleState())
            row->leaderCell.toggle.setToggleState (false, juce::sendNotificationSync);
}

void UnionFormParticipantTable::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::white);
}

void UnionFormParticipantTable::resized()
{
    auto y = 0;
    auto left = getHeight();

    if (helpRow.isVisible())
    {
        const auto h = juce::jmin (left, helpHeight);
        helpRow.setBounds (0, 0, getWidth(), h);
        y = h;
        left -= h;
    }

    for (auto* row : rows)
    {
        // The width must be set first, since the card works out its height from its current width.
        // Cards that no longer fit in the table's height are cut, down to zero.
        row->setSize (getWidth(), row->getHeight());
        const auto h = juce::jmin (left, row->getContentHeight());
        row->setBounds (0, y, getWidth(), h);
        left -= h;
        const auto gap = juce::jmin (left, rowGap);
        y += h + gap;
        left -= gap;
    }
}

int UnionFormParticipantTable::getContentHeight()
{
    auto height = helpRow.isVisible() ? helpHeight : 0;

    for (auto* row : rows)
    {
        // A card's address may wrap: its height is asked at the width it will have.
        row->setSize (getWidth(), row->getHeight());
        height += row->getContentHeight();
    }

    // Gaps lie only between cards: three cards of 125 with the help row need 50 + 375 + 40 = 465.
    return height + rowGap * juce::jmax (0, rows.size() - 1);
}
} // namespace zarn
