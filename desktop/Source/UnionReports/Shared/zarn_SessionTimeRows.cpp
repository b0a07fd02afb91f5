/*
 * Keeps a set of row editors in step with the children of a list tree. An add or remove click only
 * raises a callback; the rows change when its handler changes the tree and the listener methods
 * hear of it. Each added or removed row runs contentChanged, which lays out the owner and then
 * reports. Row and child indexes must agree, and since addRow appends, new children have to go at
 * the end of the list.
 */
#include "zarn_SessionTimeRows.h"

#include "zarn_UnionFormIds.h"

namespace zarn
{
namespace
{
constexpr int margin = 25;
constexpr int minimumRowHeight = 25;
constexpr int rowGap = 15;
} // namespace

SessionTimeRows::SessionTimeRows (juce::Component& ownerToUse, juce::ValueTree sessionTimeList)
    : owner (ownerToUse), list (std::move (sessionTimeList))
{
    list.addListener (this);

    for (const auto& child : list)
        addRow (SessionTimeInfo (child, nullptr));
}

SessionTimeRows::~SessionTimeRows()
{
    list.removeListener (this);
    // Deleting a row takes it out of its parent, so the owner must still exist here; the container
    // base ensures this by naming its panel base first.
    rows.clear();
}

void SessionTimeRows::addRow (const SessionTimeInfo& info)
{
    auto* row = rows.add (new SessionTimeEditor (info, ! rows.isEmpty()));
    row->trackSelector.setTracks (tracks);
    row->resized();

    row->onAddSessionTime = [this] {
        if (onAddSessionTime != nullptr)
            onAddSessionTime();
    };
    row->onContentHeightChanged = [this] { contentChanged(); };
    row->onRemoveSessionTime = [this] (const SessionTimeInfo& sessionTime) {
        // The session time is captured by copy and the container weakly, because the row or the
        // container may be gone when the message arrives.
        juce::MessageManager::callAsync ([weak = juce::WeakReference<SessionTimeRows> (this), sessionTime] {
            if (auto* self = weak.get(); self != nullptr && self->onRemoveSessionTime != nullptr)
                self->onRemoveSessionTime (sessionTime);
        });
    };

    owner.addAndMakeVisible (row);
    contentChanged();
}

void SessionTimeRows::contentChanged()
{
    owner.resized();

    if (onContentChanged != nullptr)
        onContentChanged();
}

void SessionTimeRows::setTracks (const juce::Array<SessionTrack>& newTracks)
{
    tracks = newTracks;

    for (auto* row : rows)
    {
        row->trackSelector.setTracks (tracks);
        row->resized();
    }

    contentChanged();
}

bool SessionTimeRows::highlightRowsIfMissing (bool checkOnly)
{
    bool missing = false;

    for (auto* row : rows)
    {
        if (row->getSessionTime().hasCompleteRange())
        {
            row->setHighlighted (false);
            continue;
        }

        // The loop goes on after a missing row, so that every incomplete row is framed and not
        // just the first.
        missing = true;

        if (! checkOnly)
            row->setHighlighted (true);
    }

    return missing;
}

int SessionTimeRows::getRowsContentHeight() const
{
    int height = 2 * margin;

    for (int i = 0; i < rows.size(); ++i)
        height += juce::jmax (minimumRowHeight, rows[i]->getContentHeight()) + (i > 0 ? rowGap : 0);

    return height;
}

void SessionTimeRows::layoutRows (juce::Rectangle<int> bounds)
{
    auto left = juce::jmax (0, bounds.getHeight() - 2 * margin);
    auto y = bounds.getY() + margin;
    const auto width = juce::jmax (0, bounds.getWidth() - 2 * margin);

    for (auto* row : rows)
    {
        // Rows are cut off when the height runs out: of 70 pixels, a 50-pixel row and its gap of
        // 15 leave 5 for the next.
        const auto h = juce::jmin (juce::jmax (minimumRowHeight, row->getContentHeight()), left);
        row->setBounds (bounds.getX() + margin, y, width, h);
        left -= h;
        const auto gap = juce::jmin (left, rowGap);
        y += h + gap;
        left -= gap;
    }
}

void SessionTimeRows::valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child)
{
    if (parent == list)
        addRow (SessionTimeInfo (child, nullptr));
}

void SessionTimeRows::valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree&, int index)
{
    // The listener also hears of removals deeper in the tree; index is the place the child had,
    // which is its row's.
    if (parent != list || index < 0 || index >= rows.size())
        return;

    rows.remove (index);
    contentChanged();
}
} // namespace zarn
