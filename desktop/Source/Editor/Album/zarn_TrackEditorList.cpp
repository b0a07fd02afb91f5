/*
 * Owns the track rows and keeps their array order as the track order. Adding, moving, removing and
 * clearing all end in resized(), which places the rows and renumbers them.
 */
#include "zarn_TrackEditorList.h"

TrackEditorList::TrackEditorList() = default;

TrackEditorList::~TrackEditorList()
{
    trackRows.clear();
}

void TrackEditorList::addTrack (const juce::String& name)
{
    auto* row = trackRows.add (new PositionableTrackEditor (*this));
    row->setTrackName (name);
    addAndMakeVisible (row);
    resized();
}

juce::StringArray TrackEditorList::getTrackNames() const
{
    juce::StringArray names;

    for (auto* row : trackRows)
        names.add (row->getTrackName());

    return names;
}

void TrackEditorList::clear()
{
    trackRows.clear();
    resized();
}

int TrackEditorList::getContentHeight() const
{
    const auto n = trackRows.size();
    // Gaps lie only between rows: three rows need 3 * 25 + 2 * 5 = 85.
    return n == 0 ? 0 : n * rowHeight + (n - 1) * rowGap;
}

void TrackEditorList::buttonClicked (juce::Button* button)
{
    const auto n = trackRows.size();

    for (int i = 0; i < n; ++i)
    {
        auto* row = trackRows[i];

        if (button == &row->upButton)
        {
            if (i > 0)
                trackRows.move (i, i - 1);
        }
        else if (button == &row->downButton)
        {
            if (i + 1 < n)
                trackRows.move (i, i + 1);
        }
        else if (button == &row->removeButton)
        {
            trackRows.remove (i);
        }
        else
        {
            continue;
        }

        resized();
        // The loop has to stop here, since after a move or removal n and row no longer match the
        // array.
        return;
    }
}

void TrackEditorList::resized()
{
    const auto step = rowHeight + rowGap;

    for (int i = 0; i < trackRows.size(); ++i)
    {
        auto* row = trackRows[i];
        const auto y = i * step;
        // Rows are cut at the bottom edge: in a list 40 high the second row, at y = 30, gets 10
        // pixels and the third none.
        row->setBounds (0, y, getWidth(), juce::jlimit (0, rowHeight, getHeight() - y));
        row->setTrackNumber (i + 1);
    }
}
