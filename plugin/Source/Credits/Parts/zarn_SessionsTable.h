#pragma once

#include "Frame/zarn_ScreenLookAndFeels.h"
#include "Frame/zarn_ScrollBarLAF.h"

/**
    The project's union sessions as a scrolling stack of rows: the studio, a start and an end
    time box (the 96 quarter hours of a day; any other text, such as "Other", shows with no
    item selected) and a remove button.

    The table tells its page whether it may go on with the action messages "enable next" and
    "disable next": after every added, changed or removed row it sends "enable next" exactly
    when no row shows "Other" as its start or end time.

    It reads and writes one session list (EditSongInfoGroup > SessionComponent, children
    Session0, Session1, ... with sessionStudio, sessionStartTime, sessionEndTime). A change that
    someone else makes to that list reloads the rows, and a save writes only when the rows were
    edited since they were loaded, so a page never puts a stale copy over sessions saved
    elsewhere. Message thread only.
*/
class SessionsTable : public juce::Component, public juce::ActionBroadcaster, private juce::ValueTree::Listener
{
public:
    class SessionsRow : public juce::Component
    {
    public:
        SessionsRow (SessionsTable& owner, const juce::String& studio, const juce::String& startTime,
                     const juce::String& endTime, int index);
        ~SessionsRow() override;

        void paint (juce::Graphics& g) override;
        void resized() override;

        SessionsTable& owner;
        juce::String studio;
        int index;

        ComboBoxLAF look;
        juce::Label studioLabel, toLabel;
        juce::ComboBox startBox, endBox;
        juce::ImageButton removeButton;

        static constexpr int width = 343;
        static constexpr int height = 105;

    private:
        void boxChanged();
        void removeClicked();

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SessionsRow)
    };

    SessionsTable();
    ~SessionsTable() override;

    /** Appends a row and decides "next" from all rows. */
    void addRow (const juce::String& studio, const juce::String& startTime, const juce::String& endTime);

    /** Removes the row (its remove button defers this until its click has returned) and
        decides "next" from the remaining rows. */
    void removeRow (SessionsRow& row);

    /** Deletes every row and sends "enable next". */
    void clearRows();

    void layoutRows();

    juce::StringArray getStudios() const;
    juce::StringArray getStartTimes() const;
    juce::StringArray getEndTimes() const;
    int getNumRows() const noexcept { return rows.size(); }
    SessionsRow* getRow (int index) const noexcept { return rows[index]; }

    /** Whether some row shows "Other" as its start or end time. */
    bool anyRowIsOther() const;

    /** Follows this session list from now on and loads its rows: Session0, Session1, ... by
        name, a missing child giving a row of three empty texts. An invalid tree gives no rows. */
    void loadFrom (const juce::ValueTree& sessionList);

    /** Reloads the rows from the list followed. */
    void reload();

    /** Whether the rows differ from what was last loaded or saved. */
    bool wasEdited() const;

    /** When the rows were edited, replaces the list's children by Session0, Session1, ... in
        row order through the undo manager and returns true; otherwise writes nothing. */
    bool saveIfEdited (juce::UndoManager* undoManager);

    void resized() override;

    /** The 96 quarter hours of a day, "12:00 AM" to "11:45 PM"; item ids start at 1. */
    static const juce::StringArray& timeItems();

    static constexpr const char* enableNext = "enable next";
    static constexpr const char* disableNext = "disable next";
    static constexpr const char* other = "Other";

    /** The type of the session child at the index: "Session" and the index. */
    static juce::Identifier sessionType (int index);

private:
    struct Snapshot
    {
        juce::StringArray studios, starts, ends;
        bool operator== (const Snapshot& o) const { return studios == o.studios && starts == o.starts && ends == o.ends; }
    };

    Snapshot snapshot() const;
    void decideNext();
    void listChanged();

    void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) override { listChanged(); }
    void valueTreeChildAdded (juce::ValueTree&, juce::ValueTree&) override { listChanged(); }
    void valueTreeChildRemoved (juce::ValueTree&, juce::ValueTree&, int) override { listChanged(); }
    void valueTreeChildOrderChanged (juce::ValueTree&, int, int) override { listChanged(); }

    ScrollBarLAF scrollLook;
    juce::Viewport viewport;
    juce::Component content;
    juce::OwnedArray<SessionsRow> rows;

    juce::ValueTree list;
    Snapshot loaded;
    bool writing = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SessionsTable)
};

/** The strip behind a sessions page's caption and add button, drawn at half the picture's size. */
class SessionTableHeaderImage : public juce::Component
{
public:
    SessionTableHeaderImage();
    void paint (juce::Graphics& g) override;

private:
    juce::Image image;
};
