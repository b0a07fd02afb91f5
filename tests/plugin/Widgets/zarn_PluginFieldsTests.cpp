/*
 * Checks the duration, date and country fields, the shared fonts and the role-name lists without
 * opening a window. The duration and date editors are driven from both ends: a text assigned to
 * the value object must reach the boxes, and an item picked in a box must reach the value object.
 * The first direction needs the message loop to run before the boxes are read, while picks notify
 * synchronously and can be checked at once. Cases within a test build on the selections left by
 * earlier ones, so their order matters.
 */
#include "zarn_TestSupport.h"

#include "Widgets/zarn_CountryBox.h"
#include "Widgets/zarn_DateEditor.h"
#include "Widgets/zarn_DurationEditor.h"
#include "Widgets/zarn_PluginFonts.h"
#include "Widgets/zarn_RoleNames.h"

#include <zarn_rin/zarn_rin.h>

#include <gtest/gtest.h>

namespace
{
using zarn::test::runPostedMessages;

// Picks an item as a user does: synchronously notified.
void choose (juce::ComboBox& box, const juce::String& text)
{
    for (int i = 0; i < box.getNumItems(); ++i)
    {
        if (box.getItemText (i) == text)
        {
            // Does nothing when the item is already selected, because JUCE notifies only on a
            // change.
            box.setSelectedId (box.getItemId (i), juce::sendNotificationSync);
            return;
        }
    }

    // Ends only this helper: the calling test is marked failed but carries on with its next line.
    FAIL() << "no item " << text;
}

// Reads the selected or typed text; an empty box gives "" and not its placeholder such as "HH".
juce::StringArray shown (std::initializer_list<juce::ComboBox*> boxes)
{
    juce::StringArray texts;

    for (auto* box : boxes)
        texts.add (box->getText());

    return texts;
}

TEST (DurationEditor, FollowsItsValueAndTheUsersChoices)
{
    DurationEditor editor;
    auto& h = editor.getHourBox();
    auto& m = editor.getMinuteBox();
    auto& s = editor.getSecondBox();
    EXPECT_EQ (editor.getValueObject().toString(), "");
    EXPECT_EQ (h.getTextWhenNothingSelected(), "HH");
    EXPECT_EQ (h.getNumItems(), 26); // reset item and 0 to 24
    // The reset item and 0 to 59.
    EXPECT_EQ (m.getNumItems(), 61);

    struct Case
    {
        const char* value;
        juce::StringArray boxes;
        // The text put together from the boxes, which may differ from the loaded value: "1:5"
        // leaves the seconds empty and gives "1:5:0", and "1:2:3:4" loses its fourth part.
        const char* rebuilt;
    };
    const Case cases[] = {
        { "1:5:30", { "1 hrs", "5 min", "30 sec" }, "1:5:30" },
        { "1:5", { "1 hrs", "5 min", "" }, "1:5:0" },
        { "01:05:30", { "01 hrs", "05 min", "30 sec" }, "01:05:30" },
        { "1:2:3:4", { "1 hrs", "2 min", "3 sec" }, "1:2:3" },
        { ":45:", { "", "45 min", "" }, "0:45:0" }, // an empty box is 0, in every position
        { "0:45:", { "0 hrs", "45 min", "" }, "0:45:0" },
        { "", { "", "", "" }, "" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.value);
        editor.getValueObject() = c.value;
        // A juce::Value tells its listeners through a posted message, so the boxes still hold the
        // previous case until this has run.
        runPostedMessages();
        EXPECT_EQ (shown ({ &h, &m, &s }), c.boxes);
        EXPECT_EQ (editor.getValueObject().toString(), c.value); // loading writes nothing back
        EXPECT_EQ (editor.getDurationText(), c.rebuilt);
    }

    choose (h, "12 hrs");
    EXPECT_EQ (editor.getValueObject().toString(), "12:0:0");
    // Emptying the hours alone leaves all three boxes empty; the minutes picked next bring the
    // hours back as 0, hence "0:45:0".
    choose (h, "None");
    choose (m, "45 min");
    EXPECT_EQ (editor.getValueObject().toString(), "0:45:0");
    choose (m, "None");
    choose (s, "30 sec");
    EXPECT_EQ (editor.getValueObject().toString(), "0:0:30");
    choose (s, "None");
    EXPECT_EQ (editor.getValueObject().toString(), "");
    // Picking "None" clears the selection to ID 0 and doesn't stay selected as an item.
    EXPECT_EQ (m.getSelectedId(), 0);

    // An empty list gets no reset item either.
    ResettableComboBox plain ({});
    EXPECT_EQ (plain.getNumItems(), 0);
}

TEST (DateEditor, FollowsItsValueTheUsersChoicesAndTheCalendar)
{
    DateEditor editor;
    auto& y = editor.getYearBox();
    auto& m = editor.getMonthBox();
    auto& d = editor.getDayBox();
    EXPECT_EQ (d.getNumItems(), 32); // reset item and 31 days
    // Item 0 is the reset item, so the years start at index 1 with the current one and end with
    // the oldest.
    EXPECT_EQ (y.getItemText (1), juce::Time::getCurrentTime().formatted ("%Y"));
    EXPECT_EQ (y.getItemText (y.getNumItems() - 1), "1878");

    choose (y, "2021");
    // Parts not chosen yet stay empty but keep their dashes.
    EXPECT_EQ (editor.getValueObject().toString(), "2021--");
    choose (m, "02");
    EXPECT_EQ (editor.getValueObject().toString(), "2021-02-");
    // The reset item and the 28 days of February 2021.
    EXPECT_EQ (d.getNumItems(), 29);
    choose (d, "28");
    EXPECT_EQ (editor.getValueObject().toString(), "2021-02-28");

    // Every box back to "None": the empty text, never "--".
    for (auto* box : { (juce::ComboBox*) &y, (juce::ComboBox*) &m, (juce::ComboBox*) &d })
        choose (*box, "None");

    runPostedMessages();
    EXPECT_EQ (editor.getValueObject().toString(), "");

    // Month 0 or year 0 stands for a box with no choice: no month allows 31 days, and February
    // without a year allows 29. 1900 is no leap year, being divisible by 100 but not by 400; 2000
    // is one.
    struct Days
    {
        int month, year, count;
    };
    for (const auto& c : { Days { 2, 0, 29 }, Days { 2, 2000, 29 }, Days { 2, 2024, 29 }, Days { 2, 1900, 28 },
                           Days { 2, 2023, 28 }, Days { 4, 2023, 30 }, Days { 0, 0, 31 } })
        EXPECT_EQ (DayBox::daysIn (c.month, c.year), c.count) << c.month << "/" << c.year;

    choose (y, "2020");
    choose (m, "01");
    choose (d, "31");
    // March also has 31 days, so the chosen day survives the change of month; April has 30, so
    // there the day is cleared and not moved to 30.
    choose (m, "03");
    runPostedMessages();
    EXPECT_EQ (editor.getValueObject().toString(), "2020-03-31");
    choose (m, "04");
    runPostedMessages();
    EXPECT_EQ (editor.getValueObject().toString(), "2020-04-");

    // A loaded date selects its items; one with empty parts clears those boxes.
    editor.getValueObject() = "2021-5-7";
    runPostedMessages();
    // The parts match the items by number, "5" selecting "05", while the value keeps its unpadded
    // text.
    EXPECT_EQ (shown ({ &y, &m, &d }), juce::StringArray ({ "2021", "05", "07" }));
    EXPECT_EQ (editor.getValueObject().toString(), "2021-5-7");

    editor.getValueObject() = "2019";
    runPostedMessages();
    EXPECT_EQ (shown ({ &y, &m, &d }), juce::StringArray ({ "2019", "", "" }));
    EXPECT_EQ (editor.getValueObject().toString(), "2019"); // kept as it is until the user edits

    editor.getValueObject() = "";
    runPostedMessages();
    EXPECT_EQ (shown ({ &y, &m, &d }), juce::StringArray ({ "", "", "" }));
    EXPECT_EQ (editor.getValueObject().toString(), "");
}

TEST (CountryBox, ListsTheCommonCountriesFirstAndSelectsByName)
{
    CountryBox box;
    EXPECT_EQ (box.getTextWhenNothingSelected(), "Enter Country");
    EXPECT_EQ (box.getItemText (0), "None");
    EXPECT_EQ (box.getItemText (1), "United States of America");
    // IDs run one ahead of positions, as JUCE reserves ID 0 for no selection.
    EXPECT_EQ (box.getItemId (1), 2);
    EXPECT_EQ (box.getItemText (10), "Spain");
    EXPECT_EQ (box.getItemId (10), 11);
    EXPECT_EQ (box.getItemText (11), "Afghanistan");
    EXPECT_EQ (box.getItemId (11), 12);
    EXPECT_EQ (box.getItemText (box.getNumItems() - 1), "Zimbabwe");
    EXPECT_EQ (box.getItemId (box.getNumItems() - 1), 250);
    EXPECT_EQ (CountryBox::getItems().size(), 250);

    // Text equal to an item's selects that item; other text stays in the box with no item
    // selected.
    box.setText ("Canada", juce::dontSendNotification);
    EXPECT_EQ (box.getSelectedId(), 3);
    box.setText ("Atlantis", juce::dontSendNotification);
    EXPECT_EQ (box.getSelectedId(), 0);
    EXPECT_EQ (box.getText(), "Atlantis");
}

TEST (PluginFontsAndRoleNames, FacesAreSharedAndListsHoldTheDdexNames)
{
    auto font = zarn::Fonts::sairaCondensedRegular();
    EXPECT_EQ (font.getHeight(), 14.0f);
    EXPECT_TRUE (font.getTypefaceName().containsIgnoreCase ("Saira"));
    // Changes this copy only: the next call must still return the font at its default height.
    font.setHeight (40.0f);
    EXPECT_EQ (zarn::Fonts::sairaCondensedRegular().getHeight(), 14.0f);
    // Separate calls share one typeface object.
    EXPECT_EQ (zarn::Fonts::sairaCondensedRegular().getTypefacePtr(), zarn::Fonts::sairaCondensedRegular().getTypefacePtr());

    for (const auto& face : { zarn::Fonts::sairaCondensedMedium(), zarn::Fonts::sairaCondensedSemiBold(), zarn::Fonts::sairaCondensedLight() })
        EXPECT_GT (face.getStringWidthFloat ("Credits"), 0.0f);

    auto studio = zarn::getStudioRoleNames();
    ASSERT_EQ (studio.size(), 17);
    EXPECT_EQ (studio[0], "Artist Vocals");
    EXPECT_EQ (studio[8], "Pre-Production");
    EXPECT_EQ (studio[16], "Vocal");
    // The studio list is taken by value, so editing it must not reach later callers.
    studio.set (0, "Changed");
    EXPECT_EQ (zarn::getStudioRoleNames()[0], "Artist Vocals");

    const auto& professional = zarn::getProfessionalRoleNames();
    // The same address on both calls: this long list is one shared object, not built anew each
    // time.
    EXPECT_EQ (&professional, &zarn::getProfessionalRoleNames());
    EXPECT_EQ (professional.size(), 919);
    EXPECT_EQ (professional[0], "Alpen Horn");
    EXPECT_EQ (professional[professional.size() - 1], "Zourna");
    int unknown = 0;

    for (const auto& name : professional)
        unknown += name == "Unknown" ? 1 : 0;

    // The name appears twice, so a name alone doesn't identify one entry of this list.
    EXPECT_EQ (unknown, 2);

    EXPECT_TRUE (zarn::DdexValues::getValuesForParticipantType ("Nobody").isEmpty());
    const auto engineerAndStudio = zarn::DdexValues::getValuesForParticipantType ("Engineer + Studio");
    // The joined type holds the engineer values and then the 17 studio ones, so its last entry is
    // the last studio role.
    EXPECT_EQ (engineerAndStudio.size(), zarn::DdexValues::getValuesForCategory ("Engineer").size() + 17);
    EXPECT_EQ (engineerAndStudio.getLast().displayName, "Vocal");
}
} // namespace
