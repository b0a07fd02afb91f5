/*
 * Checks how the identifier filters format text as it goes into an editor. A starting text is set
 * unfiltered with the caret in a chosen place, then typing, pasting or backspace goes through the
 * filter and the whole text is compared. At the end of the text the filters add and remove
 * separators themselves; inside it they leave the rest as it stands. The length limit holds in
 * both cases and counts separators.
 */
#include "zarn_WidgetTestSupport.h"

namespace zarn::test
{
namespace
{
/** An editor with a filter it does not own, driven as JUCE drives it for typing and pasting. */
template <typename Filter>
struct FilteredEditor
{
    // The false leaves ownership here. The filter is declared before the editor, so it is
    // destroyed after it and the editor's pointer stays valid.
    FilteredEditor() { editor.setInputFilter (&filter, false); }

    // Inserts one character at a time, so the filter sees each with the separators already added
    // for those before it; paste hands over the whole text in one call.
    void type (const juce::String& characters)
    {
        for (auto c : characters)
            editor.insertTextAtCaret (juce::String::charToString (c));
    }

    void paste (const juce::String& text) { editor.insertTextAtCaret (text); }

    void backspace() { editor.keyPressed (juce::KeyPress (juce::KeyPress::backspaceKey)); }

    void setText (const juce::String& text, int caret)
    {
        // The text goes first, as a caret position is limited to the text present.
        editor.setText (text, false);
        editor.setCaretPosition (caret);
    }

    Filter filter;
    TextEditor editor;
};
} // namespace

TEST (IdentifierFilters, TypingAnIsrcAddsItsDashes)
{
    FilteredEditor<IsrcInputFilter> isrc;
    // A separator appears as soon as its group is full: after the 2nd, 5th and 7th characters.
    // Twelve characters and three dashes make the limit of 15, so the extra "8" typed below is
    // refused.
    const juce::StringArray expected { "U", "US-", "US-R", "US-RC", "US-RC1-", "US-RC1-1", "US-RC1-12-", "US-RC1-12-3",
                                       "US-RC1-12-34", "US-RC1-12-345", "US-RC1-12-3456", "US-RC1-12-34567" };
    const juce::String typed = "USRC1123456789";

    for (int i = 0; i < expected.size(); ++i)
    {
        isrc.type (typed.substring (i, i + 1));
        EXPECT_EQ (isrc.editor.getText(), expected[i]) << "after typing " << typed.substring (0, i + 1);
    }

    isrc.type ("8");
    EXPECT_EQ (isrc.editor.getText(), "US-RC1-12-34567");
}

TEST (IdentifierFilters, TypingIswcAndGridCodes)
{
    FilteredEditor<IswcInputFilter> iswc;
    iswc.type ("T");
    EXPECT_EQ (iswc.editor.getText(), "T-");
    iswc.type ("123");
    EXPECT_EQ (iswc.editor.getText(), "T-123.");
    // Seven of these eight digits fit; the last would exceed 15 characters and is dropped.
    iswc.type ("45678901");
    EXPECT_EQ (iswc.editor.getText(), "T-123.456.789-0");
    iswc.type ("1");
    EXPECT_EQ (iswc.editor.getText(), "T-123.456.789-0");

    FilteredEditor<GridInputFilter> grid;
    grid.type ("A1");
    EXPECT_EQ (grid.editor.getText(), "A1-");
    // Eighteen characters and three dashes make 21. After "A1" there is room for 16 of these 20,
    // so "90ZZ" is lost.
    grid.type ("2425GABC1234567890ZZ");
    EXPECT_EQ (grid.editor.getText(), "A1-2425G-ABC1234567-8");
    EXPECT_EQ (grid.editor.getText().length(), 21);
}

TEST (IdentifierFilters, PastesAreNormalisedAndNeverExceedTheMaximum)
{
    // Spaces are dropped and case is kept. Letters are accepted even where a code has digits, so
    // the filter limits shape and length and does not judge the code. With "US-RC1-12-3456" there
    // is room for one character, so only the 7 of "789" goes in.
    const std::vector<std::tuple<juce::String, juce::String, juce::String>> cases {
        // text before, pasted, result
        { "", "USRC17607839", "US-RC1-76-07839" },
        { "", "US-RC1-76-07839", "US-RC1-76-07839" },
        { "", "us rc1 76 07839", "us-rc1-76-07839" },
        { "", "ABCDEFGHIJKLMNOPQRST", "AB-CDE-FG-HIJKL" },
        { "US-", "RC1123456789XY", "US-RC1-12-34567" },
        { "US-RC1-12-3456", "789", "US-RC1-12-34567" },
    };

    for (const auto& [before, pasted, result] : cases)
    {
        SCOPED_TRACE (before + " + " + pasted);
        FilteredEditor<IsrcInputFilter> isrc;
        isrc.setText (before, before.length());
        isrc.paste (pasted);
        EXPECT_EQ (isrc.editor.getText(), result);
        EXPECT_LE (isrc.editor.getText().length(), 15);
    }
}

TEST (IdentifierFilters, ReplacingTheWholeTextFormatsThePaste)
{
    FilteredEditor<IsrcInputFilter> isrc;
    isrc.setText ("GB-XYZ-99-00001", 15);
    // The old text already fills all 15 characters, so the paste fits only if the selected text is
    // counted as gone.
    isrc.editor.selectAll();
    isrc.paste ("USRC17607839");
    EXPECT_EQ (isrc.editor.getText(), "US-RC1-76-07839");
}

TEST (IdentifierFilters, SeparatorsAndOtherCharactersAreRefused)
{
    for (const auto& typed : juce::StringArray { "-", ".", " ", juce::String::fromUTF8 ("\xc3\xa9"), "/" })
    {
        SCOPED_TRACE (typed);
        FilteredEditor<IswcInputFilter> iswc;
        iswc.setText ("T-1", 3);
        iswc.type (typed);
        EXPECT_EQ (iswc.editor.getText(), "T-1");
    }
}

TEST (IdentifierFilters, BackspaceAtTheEndTakesATrailingSeparatorWithItsCharacter)
{
    // In "US-" the dash and the S go together, leaving "U". In "US-R" only the R goes and the dash
    // stays, to be taken by the next backspace.
    const std::vector<std::pair<juce::String, juce::String>> isrcCases {
        { "US-", "U" },
        { "US-R", "US-" },
        { "US-RC1-", "US-RC" },
        { "U", "" },
    };

    for (const auto& [before, after] : isrcCases)
    {
        SCOPED_TRACE (before);
        FilteredEditor<IsrcInputFilter> isrc;
        isrc.setText (before, before.length());
        isrc.backspace();
        EXPECT_EQ (isrc.editor.getText(), after);
    }

    FilteredEditor<IswcInputFilter> iswc;
    iswc.setText ("T-", 2);
    iswc.backspace();
    EXPECT_EQ (iswc.editor.getText(), "");
}

// Mended: the separator rules look at the caret, not only at the end of the text.
TEST (IdentifierFilters, EditingInsideTheTextLeavesTheEndAlone)
{
    FilteredEditor<IsrcInputFilter> isrc;
    isrc.setText ("US-RC1-", 5); // caret after "US-RC"
    // Only the C before the caret goes; the trailing dash stays because the caret is not at the
    // end.
    isrc.backspace();
    EXPECT_EQ (isrc.editor.getText(), "US-R1-");

    isrc.setText ("US-RC", 0);
    isrc.type ("X");
    EXPECT_EQ (isrc.editor.getText(), "XUS-RC");

    isrc.setText ("US-RC1-12-3456", 3);
    // The text has 14 of its 15 characters, so only the A goes in, and the groups after the caret
    // are not shifted to fit.
    isrc.paste ("ABCDEF");
    EXPECT_EQ (isrc.editor.getText(), "US-ARC1-12-3456");
}

TEST (IdentifierFilters, FormatTextPutsSeparatorsBeforeFollowingCharacters)
{
    IsrcInputFilter isrc;
    IswcInputFilter iswc;
    GridInputFilter grid;

    EXPECT_EQ (isrc.formatText ("USRC17607839"), "US-RC1-76-07839");
    EXPECT_EQ (isrc.formatText ("US-RC1-76-07839"), "US-RC1-76-07839");
    // Unlike typing, which gives "US-" at once, formatting adds a separator only when another
    // character follows it. Text that already has its dashes comes back unchanged.
    EXPECT_EQ (isrc.formatText ("US"), "US");
    EXPECT_EQ (isrc.formatText (""), "");
    EXPECT_EQ (iswc.formatText ("T0345246801"), "T-034.524.680-1");
    EXPECT_EQ (iswc.getSeparatorCharacters(), "-.");
    EXPECT_EQ (grid.formatText ("A12425GABC12345678"), "A1-2425G-ABC1234567-8");
}
} // namespace zarn::test
