/*
 * Walks through the record label page: the label and indie ticks, the search list for label names,
 * and what next, exit, back and closing the editor leave in the song info. The answer lies in
 * three properties that have to agree, and answer() joins them so that one comparison checks them
 * together. Next is enabled while the page has no tick or a complete answer, and disabled while a
 * label is claimed but no name is chosen. The last test uses the search table alone, without an
 * editor.
 */
#include "zarn_SongScreensTestSupport.h"

#include "Credits/Model/zarn_CreditIds.h"
#include "Credits/Model/zarn_CreditTree.h"

namespace
{
using namespace zarn::test;

struct RecordLabelScreenTest : public SongScreensTest
{
    RecordLabelComponent& page() { return screen<RecordLabelComponent> ("RecordLabelComponent"); }
    LabelNameSearchTable& search() { return page().labelSearch; }

    void typeSearch (const juce::String& text) { typeInto (search().searchField, text); }

    // Clicks the first row with exactly this name. FAIL() returns from the function it stands in,
    // so the helper has to be void, and after a failure the calling test still runs on.
    void tickRow (const juce::String& name)
    {
        for (int i = 0; i < search().getNumRows(); ++i)
            if (search().getRow (i)->labelName == name)
                return clickShown (search().getRow (i)->tick);

        FAIL() << "no row " << name;
    }

    // Row names from top to bottom; comparing them checks order and letter case too.
    juce::StringArray rowNames()
    {
        juce::StringArray names;

        for (int i = 0; i < search().getNumRows(); ++i)
            names.add (search().getRow (i)->labelName);

        return names;
    }

    /** isLabel, recordLabelName and hasUnregisteredRecordLabel as "value(type)". */
    juce::String answer()
    {
        juce::StringArray parts;

        for (const auto* key : { "isLabel", "recordLabelName", "hasUnregisteredRecordLabel" })
        {
            // A bool prints as 1 or 0, just as a number or text might, so the suffix tells them
            // apart. An unset value gives an empty part, so a page without an answer yields "||".
            const auto value = songInfo()[key];
            parts.add (value.toString() + (value.isBool() ? "(bool)" : ""));
        }

        return parts.joinIntoString ("|");
    }

    bool nextEnabled() { return nextOf (page()).isEnabled(); }
};

TEST_F (RecordLabelScreenTest, AListedLabelIsSavedByNextAndShownAfterReopening)
{
    show<RecordLabelComponent> ("RecordLabelComponent");
    // With nothing ticked the page may be left. Ticking the label opens the search and holds next
    // back until a name is chosen.
    EXPECT_FALSE (search().isVisible());
    EXPECT_TRUE (nextEnabled());

    clickShown (page().labelTick);
    EXPECT_TRUE (search().isVisible());
    EXPECT_FALSE (nextEnabled());

    // The search ignores case and the rows stop at maximumRows. None of the rows is exactly
    // "RECORDS", so the typed text is offered as a new name.
    typeSearch ("RECORDS");
    EXPECT_EQ (search().getNumRows(), LabelNameSearchTable::maximumRows);
    EXPECT_TRUE (search().addTick.isVisible());
    EXPECT_EQ (search().addLabel.getText(), "Add \"RECORDS\" as Label Name");
    saveSongShot (*editor, "record-label-search");

    // A listed name in other letters: one row in the list's form, nothing ticked, no add row.
    typeSearch ("capitol records");
    EXPECT_EQ (rowNames(), juce::StringArray ("Capitol Records"));
    EXPECT_FALSE (search().getRow (0)->tick.getToggleState());
    EXPECT_FALSE (search().addTick.isVisible());
    EXPECT_FALSE (nextEnabled());

    // Ticking a row copies its name into the search field, so the typed "capitol records" takes on
    // the list's spelling.
    tickRow ("Capitol Records");
    EXPECT_TRUE (nextEnabled());
    EXPECT_EQ (search().searchField.getText(), "Capitol Records");
    saveSongShot (*editor, "record-label");

    clickShown (nextOf (page()));
    EXPECT_TRUE (showing ("SamplesComponent"));
    EXPECT_EQ (answer(), "1(bool)|Capitol Records|0(bool)");

    reopenEditor();
    EXPECT_TRUE (page().labelTick.getToggleState());
    EXPECT_FALSE (page().indieTick.getToggleState());
    EXPECT_TRUE (search().isVisible());
    EXPECT_EQ (rowNames(), juce::StringArray ("Capitol Records"));
    EXPECT_TRUE (search().getRow (0)->tick.getToggleState());
    EXPECT_TRUE (nextEnabled());
}

TEST_F (RecordLabelScreenTest, UnlistedIndieAndNoAnswerAreSavedAsTheirOwnValues)
{
    show<RecordLabelComponent> ("RecordLabelComponent");
    clickShown (page().labelTick);
    typeSearch ("Basement Tapes");
    // No listed name matches, so the add row is the way to choose this text. Its name is stored
    // with hasUnregisteredRecordLabel true, and exit saves just as next does.
    EXPECT_EQ (search().getNumRows(), 0);
    clickShown (search().addTick);
    EXPECT_TRUE (nextEnabled());
    saveSongShot (*editor, "record-label-unlisted");
    clickShown (exitOf (page()));
    EXPECT_TRUE (showing ("CreditScreenComponent"));
    EXPECT_EQ (answer(), "1(bool)|Basement Tapes|1(bool)");

    // Stored unlisted: back as the ticked add row, saved again as unregistered.
    reopenEditor();
    EXPECT_TRUE (search().addTick.getToggleState());
    EXPECT_TRUE (search().addTick.isVisible());
    // The stored flag is turned false against the facts. Saving has to make it true again, because
    // it is worked out from the name and the list and not carried over.
    songInfo().setProperty ("hasUnregisteredRecordLabel", false, nullptr);
    show<RecordLabelComponent> ("RecordLabelComponent");
    clickShown (nextOf (page()));
    EXPECT_EQ (answer(), "1(bool)|Basement Tapes|1(bool)");

    show<RecordLabelComponent> ("RecordLabelComponent");
    clickShown (page().indieTick);
    EXPECT_FALSE (search().isVisible());
    clickShown (nextOf (page()));
    // Indie clears the other two values, so no earlier label name stays behind a false isLabel.
    EXPECT_EQ (answer(), "0(bool)||");

    show<RecordLabelComponent> ("RecordLabelComponent");
    // A second click takes the answer back. All three values become empty, which keeps "not
    // answered" apart from the false isLabel of indie.
    clickShown (page().indieTick);
    EXPECT_FALSE (page().labelTick.getToggleState());
    EXPECT_TRUE (nextEnabled());
    clickShown (nextOf (page()));
    EXPECT_EQ (answer(), "||");
    page().refreshFromState();
    EXPECT_FALSE (page().labelTick.getToggleState() || page().indieTick.getToggleState());
}

TEST_F (RecordLabelScreenTest, NextLeadsToTheSessionsOnlyWithAUnionCreditAndBackUndoes)
{
    show<RecordLabelComponent> ("RecordLabelComponent");
    clickShown (page().indieTick);
    clickShown (nextOf (page()));
    EXPECT_TRUE (showing ("SamplesComponent"));

    auto credit = CreditTree::addCredit (state());
    // The page's answer stays the same as before; the union mark on a credit alone changes where
    // next leads.
    credit.setProperty (CreditIds::isUnion, true, nullptr);
    show<RecordLabelComponent> ("RecordLabelComponent");
    clickShown (nextOf (page()));
    EXPECT_TRUE (showing ("SessionComponent"));

    // Closing the editor keeps the page's answer as an undoable change; back undoes it.
    show<RecordLabelComponent> ("RecordLabelComponent");
    clickShown (page().labelTick);
    typeSearch ("Warp");
    tickRow ("Warp Records");
    reopenEditor();
    EXPECT_EQ (answer(), "1(bool)|Warp Records|0(bool)");
    show<RecordLabelComponent> ("RecordLabelComponent");
    // Back undoes the change made on closing, although the page belongs to a newly opened editor
    // by now, and the earlier indie answer is shown again.
    clickShown (backOf (page()));
    EXPECT_TRUE (showing ("CreditScreenComponent"));
    EXPECT_EQ (answer(), "0(bool)||");
    EXPECT_TRUE (page().indieTick.getToggleState());
}

TEST_F (RecordLabelScreenTest, TypingAfterAChoiceKeepsTheMarkOnlyForTheChosenName)
{
    show<RecordLabelComponent> ("RecordLabelComponent");
    clickShown (page().labelTick);
    typeSearch ("Merge");
    tickRow ("Merge Records");

    struct Case
    {
        const char* typed;
        bool next;
        const char* saved;
    };

    // The cases run in this order on one page, starting with "Merge Records" ticked. While a
    // choice exists, any typed name that is not blank becomes the answer, and the last value tells
    // whether it is listed, ignoring case: "merge records" is saved as typed with 0, "Merge" with
    // 1. A null saved text skips the save.
    const Case cases[] = {
        { "Merge Records Ltd", true, "1(bool)|Merge Records Ltd|1(bool)" },
        { "merge records", true, "1(bool)|merge records|0(bool)" },
        { "Merge", true, "1(bool)|Merge|1(bool)" },
        { "   ", false, nullptr },
        // After a blank name the choice is gone: typing alone does not enable next.
        { "Merge Records", false, nullptr },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.typed);
        typeSearch (c.typed);
        EXPECT_EQ (nextEnabled(), c.next);
        // Fails only if the add label is shown for a name that is blank after trimming.
        EXPECT_FALSE (search().addLabel.isVisible() && juce::String (c.typed).trim().isEmpty());

        if (c.saved != nullptr)
        {
            // Saving directly, not through next, keeps the page open, so the choice carries over
            // into the next case.
            page().saveToState();
            EXPECT_EQ (answer(), c.saved);
        }
    }

    // Clearing disables next too.
    tickRow ("Merge Records");
    // The field still holds "Merge Records" from the last case, so its row was there to tick. The
    // tick makes the choice that typing alone did not.
    EXPECT_TRUE (nextEnabled());
    clickShown (search().clearButton);
    EXPECT_FALSE (nextEnabled());
    EXPECT_EQ (search().getNumRows(), 0);
    EXPECT_FALSE (search().addTick.isVisible());
}

TEST (LabelNameSearchTable, AnExactMatchIsFoundOnlyAmongTheFirstTwentyNames)
{
    juce::StringArray names;

    for (int i = 0; i < 21; ++i)
        names.add ("Label " + juce::String (i));

    // The list is now "Label 0" to "Label 20" followed by "label", with an empty name put in at
    // index 3.
    names.add ("label");
    names.insert (3, "");
    LabelNameSearchTable table (names);

    table.setSearchText ("label");
    // "label" matches 22 names, and the rows stop at 20. The exact match is the 22nd and goes
    // unseen, so the add row is still offered. Were the empty name given a row, row 19 would be
    // "Label 18".
    EXPECT_EQ (table.getNumRows(), 20);
    EXPECT_EQ (table.getRow (19)->labelName, "Label 19");
    EXPECT_TRUE (table.addTick.isVisible());
    EXPECT_EQ (table.getCurrentLabel(), "label");

    // Only "Label 20" matches, so it is within the limit, and being equal apart from case it
    // removes the add row.
    table.setSearchText ("LABEL 20");
    EXPECT_EQ (table.getNumRows(), 1);
    EXPECT_FALSE (table.addTick.isVisible());

    // Spaces are searched for, but never offered as a name.
    table.setSearchText (" ");
    EXPECT_EQ (table.getNumRows(), 20);
    EXPECT_FALSE (table.addTick.isVisible());

    // Empty text lists nothing rather than the whole list.
    table.setSearchText ({});
    EXPECT_EQ (table.getNumRows(), 0);
}
} // namespace
