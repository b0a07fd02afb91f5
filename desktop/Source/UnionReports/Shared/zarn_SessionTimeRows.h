#pragma once

#include "zarn_SessionTimeEditor.h"

namespace zarn
{
/**
    The rows of a form's session time list, one SessionTimeEditor per SESSION_TIME_INFO child, in
    child order; the list tree is the only source of truth and the rows follow it. The first row
    built offers the add button, later ones the remove button. Both forms' containers build on
    it (see SessionTimeEditorContainerBase).

    A remove request from a row reaches onRemoveSessionTime only after the click that made it has
    returned, so a row is never deleted inside its own button's handler.
*/
class SessionTimeRows : private juce::ValueTree::Listener
{
public:
    /** Listens to the list and adds one row per child to the owner (which lays them out). */
    SessionTimeRows (juce::Component& owner, juce::ValueTree sessionTimeList);
    ~SessionTimeRows() override;

    /** Offers the recordings in every row (all ticked again), lays out, then onContentChanged. */
    void setTracks (const juce::Array<SessionTrack>& tracks);

    /** True when a row lacks its start or end, or ends before it starts. Unless checkOnly, such
        rows are framed in red; complete rows lose their frame either way. */
    bool highlightRowsIfMissing (bool checkOnly);

    /** 50, plus each row's height (at least 25) with 15 between rows. */
    int getRowsContentHeight() const;

    /** Places the rows one under the other inside a 25-pixel margin of the bounds. */
    void layoutRows (juce::Rectangle<int> bounds);

    int getNumRows() const noexcept { return rows.size(); }
    SessionTimeEditor* getRow (int index) const noexcept { return rows[index]; }
    const juce::Array<SessionTrack>& getTracks() const noexcept { return tracks; }

    /** Rows or their sizes changed. */
    std::function<void()> onContentChanged;

    /** Asked to append a default session time to the list. */
    std::function<void()> onAddSessionTime;

    /** Asked to remove that session time from the list (after the click has returned). */
    std::function<void (const SessionTimeInfo&)> onRemoveSessionTime;

private:
    void addRow (const SessionTimeInfo& info);
    void contentChanged();

    void valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child) override;
    void valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree& child, int index) override;

    juce::Component& owner;
    juce::ValueTree list;
    juce::Array<SessionTrack> tracks;
    juce::OwnedArray<SessionTimeEditor> rows;

    JUCE_DECLARE_WEAK_REFERENCEABLE (SessionTimeRows)
    JUCE_DECLARE_NON_COPYABLE (SessionTimeRows)
};

/**
    The session time editors of a form's "Session Details" section, on the section's panel base
    (white with a grey outline). A family adds what differs: its recordings turned into
    SessionTracks, and its base's missing-information check answered by highlightRowsIfMissing.
*/
template <typename PanelBase>
class SessionTimeEditorContainerBase : public PanelBase, public SessionTimeRows
{
public:
    explicit SessionTimeEditorContainerBase (juce::ValueTree sessionTimeList)
        : SessionTimeRows (*this, std::move (sessionTimeList))
    {
    }

    int getContentHeight() override { return getRowsContentHeight(); }
    void resized() override { layoutRows (this->getLocalBounds()); }
};
} // namespace zarn
