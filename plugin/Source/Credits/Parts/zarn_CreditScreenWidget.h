#pragma once

#include "zarn_CreditLookAndFeels.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <zarn_widgets/zarn_widgets.h>

#include <memory>
#include <vector>

/**
    The scrolling list of the credit list screen: one row per credit with its picture, name and
    roles text; a clicked row opens to its notes, edit and delete actions, one row at a time.
    The rows share the list's looks and fonts; showing a new list gives the rows already there
    their new texts in place, so only rows beyond the old count are made.
*/
class CreditScreenWidget : public juce::Component
{
public:
    /** The root tree and both undo managers, which a row's edit action uses. */
    CreditScreenWidget (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo);
    ~CreditScreenWidget() override;

    /** What one row shows. */
    struct Entry
    {
        juce::String nameToAppear, rolesText, creditUUID;
    };

    /** One credit's row. */
    class CreditScreenWidgetRow : public juce::Component
    {
    public:
        CreditScreenWidgetRow (CreditScreenWidget& owner, juce::ValueTree& stateRoot, juce::UndoManager* creditUndo,
                               juce::UndoManager* pageUndo, const Entry& entry, int index, juce::Image picture);
        ~CreditScreenWidgetRow() override;

        /** Shows the entry as a new row would: closed, at its collapsed height. */
        void show (const Entry& entry);

        void paint (juce::Graphics& g) override;
        void resized() override;

        /** Opens the row (closing any other) or closes it. */
        void toggleExpanded();

        /** Shows the credit's notes over the list. */
        void openNotes();

        /** Makes the credit current, begins its modification and shows the search page. */
        void editCredit();

        /** Makes the credit current and shows the delete confirmation over the list. */
        void deleteCredit();

        /** Closes the row without laying the list out. */
        void collapse();

        bool isExpanded() const noexcept { return expanded; }
        int getCollapsedHeight() const noexcept { return collapsedHeight; }
        const juce::StringArray& getRolesLines() const noexcept { return rolesLines; }
        const juce::String& getCreditUUID() const noexcept { return creditUUID; }

        static constexpr int rowWidth = 337;
        static constexpr int baseHeight = 65;
        static constexpr int lineStep = 30;
        static constexpr int actionsHeight = 45;
        static constexpr int lineWidth = 265;

        juce::TextButton rowButton;
        juce::Image icon;
        juce::Label nameLabel;
        juce::ImageButton editButton, deleteButton, notesButton;

    private:
        /** The editor holding the screens, or nullptr. */
        juce::Component* findEditor() const;

        CreditScreenWidget& owner;
        juce::ValueTree& state;
        juce::UndoManager* creditUndoManager;
        juce::UndoManager* pageUndoManager;
        bool expanded = false;
        juce::String nameToAppear, rolesText, creditUUID;
        int collapsedHeight = baseHeight;
        int index;
        juce::StringArray rolesLines;
        juce::Colour rolesColour;
    };

    /** Shows one row per entry, in order, each closed: the rows there take the entries' texts
        in place, missing ones are made and those left over go (once the message loop next
        runs, so a row may be taken away from inside its own click). */
    void showRows (const std::vector<Entry>& entries);

    /** Stacks the rows from the top at the list's width. */
    void layoutRows();

    /** The roles text broken into lines no wider than the width where it can be: greedily at
        blanks, lines after the first beginning with the blank they were broken at. A word wider
        than the width gets a line of its own, so every step advances. */
    static juce::StringArray breakIntoLines (const juce::String& text, const juce::Font& font, int width);

    int getNumRows() const noexcept { return (int) rows.size(); }
    CreditScreenWidgetRow& getRow (int index) { return *rows[(size_t) index]; }

    // What every row draws with.
    InvisibleButtonLAF invisibleButtonLookAndFeel;
    NonFittedTextLabelLAF nameLookAndFeel;
    const juce::Font nameFont, rolesFont;

    juce::LookAndFeel_V4 scrollBarLookAndFeel;
    juce::Viewport viewport;
    juce::Component content;

private:
    juce::ValueTree& state;
    juce::UndoManager* creditUndoManager;
    juce::UndoManager* pageUndoManager;
    std::vector<std::unique_ptr<CreditScreenWidgetRow>> rows;
    zarn::RetiredComponents retired;
};
