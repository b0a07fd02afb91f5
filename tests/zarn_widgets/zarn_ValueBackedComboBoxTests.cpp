/*
 * Checks combo boxes that are tied to a juce::Value, and the fields for dates, durations,
 * countries and audio formats made from them. Data runs both ways: a new model value reaches a box
 * through a posted message, so the tests run the message loop before looking, while a chosen item
 * is written to the model at once. Showing a value must not rewrite it. Long lists are deferred:
 * such a box has no items until it is opened, gets a key, is chosen from by id or is told to
 * ensure them, and it must behave alike before and after.
 */
#include "zarn_TestSupport.h"

#include <zarn_widgets/zarn_widgets.h>

#include <gtest/gtest.h>

namespace
{
using zarn::test::pumpMessagesUntil;
using zarn::test::runPostedMessages;

// The id of the reset item is the largest int, which keeps it clear of the ordinary ids that count
// up from 1.
constexpr int resetId = 2147483647;

// The synchronous notification runs the box's callbacks before this returns, so the model can be
// checked without running messages. It calls JUCE's own setSelectedId, which is not virtual, so a
// box with deferred items needs them added first.
void chooseItem (juce::ComboBox& box, int id)
{
    box.setSelectedId (id, juce::sendNotificationSync);
}
} // namespace

TEST (ValueBackedComboBox, ValueAndBoxFollowEachOther)
{
    zarn::ComboBox box ("Pick");
    box.addItem ("One", 1);
    box.addItem ("5", 2);

    juce::Value model (juce::var ("One"));
    box.getValueObject().referTo (model);
    runPostedMessages();
    // The model is matched to an item by its text: "One" finds id 1.
    EXPECT_EQ (box.getSelectedId(), 1);

    struct Case
    {
        juce::var value;
        int selectedId;
        juce::String shown;
    };

    // A text without an item is shown as free text with id 0. The number 5 finds the item "5"
    // because its text is compared.
    for (auto c : { Case { "", 0, "" }, Case { "Elsewhere", 0, "Elsewhere" }, Case { 5, 2, "5" } })
    {
        SCOPED_TRACE (c.value.toString());
        model = c.value;
        runPostedMessages();
        EXPECT_EQ (box.getSelectedId(), c.selectedId);
        EXPECT_EQ (box.getText(), c.shown);
        EXPECT_EQ (model.toString(), c.value.toString()) << "showing a value never changes it";
    }

    chooseItem (box, 2);
    // The last case left the number 5 in the model. Comparing texts alone would not show that it
    // has become a string.
    EXPECT_TRUE (model.getValue().isString()) << "the model holds text, also for numbers";
    EXPECT_EQ (model.toString(), "5");

    chooseItem (box, 1);
    EXPECT_EQ (model.toString(), "One");
}

TEST (ValueBackedComboBox, CallbacksRun)
{
    zarn::ComboBox box;
    box.addItem ("A", 1);

    int valueChanges = 0, selectionChanges = 0;
    box.onValueChange = [&] { ++valueChanges; };
    box.onSelectionChange = [&] { ++selectionChanges; };

    chooseItem (box, 1);
    EXPECT_EQ (selectionChanges, 1);

    // Assigns to the value that the box holds, not to the box. Listeners of a juce::Value hear of
    // it by message, hence the wait.
    box.getValueObject() = "A2";
    EXPECT_TRUE (pumpMessagesUntil ([&] { return valueChanges > 0; }));
    EXPECT_EQ (box.getText(), "A2");
    EXPECT_EQ (box.getTextWhenNoChoicesAvailable(), "(no choices)");
}

TEST (ResettableComboBox, ResetItemClearsBoxAndValue)
{
    zarn::ResettableComboBox box ("None");
    box.addItem ("Red", 1);

    juce::Value model (juce::var ("Red"));
    box.getValueObject().referTo (model);
    runPostedMessages();
    ASSERT_EQ (box.getSelectedId(), 1);

    chooseItem (box, resetId);
    EXPECT_EQ (box.getSelectedId(), 0);
    EXPECT_EQ (box.getText(), "");
    EXPECT_EQ (model.toString(), "");

    // The reset text itself as the value selects the reset item, which clears again.
    model = "Red";
    // Lets the box select Red first, so that the reset has a selection to clear.
    runPostedMessages();
    model = "None";
    // Clearing is a reaction to the delivered value and empties the model in turn, so the test
    // waits for the end result.
    EXPECT_TRUE (pumpMessagesUntil ([&] { return model.toString().isEmpty(); }));
    EXPECT_EQ (box.getSelectedId(), 0);
}

TEST (ResettableComboBox, EmptyResetTextAddsNoItem)
{
    zarn::ResettableComboBox withReset ("None"), without ("");
    EXPECT_EQ (withReset.getNumItems(), 1);
    EXPECT_EQ (withReset.getItemId (0), resetId);
    EXPECT_EQ (without.getNumItems(), 0);
}

TEST (TimeBoxes, ItemsAndNumberTexts)
{
    zarn::DayBox day;
    zarn::MonthBox month;
    zarn::YearBox year;
    zarn::HourBox hour;
    zarn::MinuteBox minute;
    zarn::SecondBox second;

    // These three boxes defer their items, while the time boxes below have theirs from the start.
    for (auto* deferring : std::initializer_list<zarn::ComboBox*> { &day, &month, &year })
        deferring->ensureItems();

    struct Case
    {
        juce::ComboBox* box;
        int items;
        const char* hint;
        const char* first;
        const char* last;
    };

    // Kept in a variable for the whole loop, because the year case holds a raw pointer into this
    // string.
    auto thisYear = juce::String (juce::Time::getCurrentTime().getYear());
    auto years = juce::Time::getCurrentTime().getYear() - 1878 + 1;

    // Item counts include the reset item: 31 days make 32, and hours run from 0 to 24, which makes
    // 25 and then 26. Years run downwards, so this year has id 1 and 1878 comes last.
    for (auto c : { Case { &day, 32, "DD", "01", "31" }, Case { &month, 13, "MM", "01", "12" },
                    Case { &year, years + 1, "YYYY", thisYear.toRawUTF8(), "1878" },
                    Case { &hour, 26, "HH", "0 hrs", "24 hrs" }, Case { &minute, 61, "MM", "0 min", "59 min" },
                    Case { &second, 61, "SS", "0 sec", "59 sec" } })
    {
        SCOPED_TRACE (c.hint);
        EXPECT_EQ (c.box->getNumItems(), c.items);
        EXPECT_EQ (c.box->getItemText (0), "None");
        EXPECT_EQ (c.box->getTextWhenNothingSelected(), c.hint);
        EXPECT_EQ (c.box->getItemText (1), c.first);
        EXPECT_EQ (c.box->getItemId (1), 1);
        EXPECT_EQ (c.box->getItemText (c.items - 1), c.last);
    }

    hour.setText ("12 hrs", juce::dontSendNotification);
    EXPECT_EQ (hour.getNumberText(), "12");

    // Changing the month puts the items off again, so they are added before counting.
    const auto itemsOf = [] (zarn::DayBox& box) {
        box.ensureItems();
        return box.getNumItems();
    };

    day.setText ("31", juce::dontSendNotification);
    day.setDaysForMonth (2);
    // February offers 29 days whatever the year, plus the reset item.
    EXPECT_EQ (itemsOf (day), 30);
    EXPECT_EQ (day.getText(), "31") << "the day text is kept as free text";
    day.setDaysForMonth (4);
    EXPECT_EQ (itemsOf (day), 31);
    // Month 0 means that no month is known and allows all 31 days. The kept text "31" then matches
    // a day again and regains its id.
    day.setDaysForMonth (0);
    EXPECT_EQ (day.getSelectedId(), 31) << "before the items are there";
    EXPECT_EQ (itemsOf (day), 32);
    EXPECT_EQ (day.getSelectedId(), 31);
}

TEST (DurationField, ValueToBoxesAndBack)
{
    zarn::DurationField field;
    juce::Value model (juce::var ("0:3:45"));
    field.getDurationValue().referTo (model);
    runPostedMessages();

    EXPECT_EQ (field.getHourBox().getText(), "0 hrs");
    // Ids start at 1 for "0 min", so 3 minutes has id 4.
    EXPECT_EQ (field.getMinuteBox().getSelectedId(), 4);
    EXPECT_EQ (field.getSecondBox().getText(), "45 sec");
    EXPECT_EQ (field.getDurationText(), "0:3:45");

    model = "01:05:30";
    runPostedMessages();
    // The items are "0 hrs", "1 hrs" and so on, so "01 hrs" matches none. Kept as text, it still
    // reads back with its leading zero.
    EXPECT_EQ (field.getHourBox().getSelectedId(), 0) << "01 hrs is free text";
    EXPECT_EQ (field.getDurationText(), "01:05:30");

    model = "1:2";
    runPostedMessages();
    EXPECT_EQ (field.getSecondBox().getText(), "");
    EXPECT_EQ (field.getDurationText(), "1:2:0") << "an empty box is 0";
    EXPECT_EQ (model.toString(), "1:2") << "showing never writes back";

    // Id 6 is "5 sec". A choice by the user writes all three parts to the model, which until now
    // kept its short form "1:2".
    chooseItem (field.getSecondBox(), 6);
    EXPECT_EQ (model.toString(), "1:2:5");

    // The casts give the three different box types one common pointer type for the list.
    for (auto* box : { (juce::ComboBox*) &field.getHourBox(), (juce::ComboBox*) &field.getMinuteBox(),
                       (juce::ComboBox*) &field.getSecondBox() })
        chooseItem (*box, resetId);

    // With all three boxes empty the duration is empty too, not "0:0:0".
    EXPECT_EQ (model.toString(), "");
}

TEST (AudioFormatField, ChoicesFollowTheFormat)
{
    zarn::AudioFormatField field;
    juce::Value format, rate, depth;
    field.getFormatValue().referTo (format);
    field.getSampleRateValue().referTo (rate);
    field.getBitDepthValue().referTo (depth);

    auto itemsOf = [] (juce::ComboBox& box) {
        juce::StringArray items;
        for (int i = 0; i < box.getNumItems(); ++i)
            items.add (box.getItemText (i));
        return items.joinIntoString (",");
    };

    chooseItem (field.getFormatBox(), 2);
    EXPECT_EQ (format.toString(), "DSD");
    EXPECT_EQ (itemsOf (field.getSampleRateBox()), "None,2.8,5.6,11.2");
    EXPECT_EQ (itemsOf (field.getBitDepthBox()), "None,1-bit");

    // This format offers no rates or depths, so both lists shrink to the reset item.
    chooseItem (field.getFormatBox(), 3);
    EXPECT_EQ (itemsOf (field.getSampleRateBox()), "None");
    EXPECT_EQ (itemsOf (field.getBitDepthBox()), "None");
    runPostedMessages();
    EXPECT_EQ (rate.toString(), "") << "the cleared boxes empty their values";

    // A stored document: the format comes first, then its rate and depth.
    format = "PCM(WAV)";
    rate = "176.4k";
    depth = "24-bit";
    runPostedMessages();
    EXPECT_EQ (itemsOf (field.getSampleRateBox()), "None,44.1k,48k,88.2k,96k,176.4k,192k,352.8k,384k");
    EXPECT_EQ (field.getSampleRateBox().getText(), "176.4k");
    EXPECT_EQ (field.getBitDepthBox().getText(), "24-bit");
    EXPECT_EQ (rate.toString(), "176.4k");
    EXPECT_EQ (depth.toString(), "24-bit");

    chooseItem (field.getBitDepthBox(), 1);
    EXPECT_EQ (depth.toString(), "8-bit");
}

TEST (ThreeBoxLayout, SharesWidthWithGaps)
{
    zarn::DurationField field;
    field.setBounds (0, 0, 330, 30);
    // Two gaps of 15 leave 300 of the 330 pixels, which makes 100 for a box. The boxes therefore
    // start at 0, 115 and 230.
    EXPECT_EQ (field.getHourBox().getBounds(), juce::Rectangle<int> (0, 0, 100, 30));
    EXPECT_EQ (field.getMinuteBox().getBounds(), juce::Rectangle<int> (115, 0, 100, 30));
    EXPECT_EQ (field.getSecondBox().getBounds(), juce::Rectangle<int> (230, 0, 100, 30));

    field.setBounds (0, 0, 20, 30);
    // At 20 pixels the gaps alone need 30, so widths stop at 0 instead of going negative. The last
    // box would start at 30 but is held at the field's right edge, 20.
    EXPECT_EQ (field.getHourBox().getWidth(), 0);
    EXPECT_EQ (field.getMinuteBox().getX(), 15);
    EXPECT_EQ (field.getSecondBox().getBounds(), juce::Rectangle<int> (20, 0, 0, 30));
}

TEST (CountryBox, ItemsSeparatorAndNameValue)
{
    zarn::CountryBox box;
    box.ensureItems();
    // 249 countries and the reset item. The separator is not counted here, so a country's index
    // equals its id.
    ASSERT_EQ (box.getNumItems(), 250);
    EXPECT_EQ (box.getItemId (0), resetId);
    EXPECT_EQ (box.getItemText (0), "None");
    EXPECT_EQ (box.getItemText (1), zarn::Country::getCountries()[0].name);
    EXPECT_EQ (box.getItemId (249), 249);

    juce::StringArray beforeSeparator;
    int separators = 0;

    // Walks the menu itself, because the box's item functions pass over separators.
    for (juce::PopupMenu::MenuItemIterator it (*box.getRootMenu()); it.next();)
    {
        auto& item = it.getItem();

        if (item.isSeparator)
            ++separators;
        else if (separators == 0)
            beforeSeparator.add (item.text);
    }

    EXPECT_EQ (separators, 1);
    // The reset item and ten countries that are offered ahead of the full list.
    EXPECT_EQ (beforeSeparator.size(), 11);
    EXPECT_EQ (beforeSeparator[10], "Spain");

    juce::Value model;
    box.getValueObject().referTo (model);
    box.setSelectedId (10, juce::sendNotificationSync);
    EXPECT_EQ (model.toString(), "Spain");
}

// A page of many country and year boxes holds their long lists only in the boxes that were used:
// until then a box shows its value's text, lays itself out for the texts it will offer, and
// its list or a key brings the items with the shown one selected.
TEST (CountryBox, AddsItsItemsOnFirstNeedWithTheShownTextSelected)
{
    // All cases share this model. The down key moves it on to the country after France, so that
    // case has to stay last: a box made after it would not start with France.
    juce::Value model (juce::var ("France"));

    struct Case
    {
        const char* how;
        std::function<void (zarn::ComboBox&)> use;
        int step; // from France's item
    };

    const Case cases[] = {
        { "ensureItems", [] (zarn::ComboBox& box) { box.ensureItems(); }, 0 },
        { "list opened", [] (zarn::ComboBox& box) { box.showPopup(); box.hidePopup(); }, 0 },
        { "down key", [] (zarn::ComboBox& box) { box.keyPressed (juce::KeyPress (juce::KeyPress::downKey)); }, 1 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.how);
        zarn::CountryBox box;
        box.setBounds (0, 0, 60, 24);
        box.getValueObject().referTo (model);
        runPostedMessages();
        // Measured before the items exist and again after they join. Equal widths mean that a
        // layout does not jump when the box is first used.
        const auto width = zarn::comboBoxWidthToShowItsTexts (box);

        EXPECT_EQ (box.getText(), "France");
        EXPECT_EQ (box.getNumItems(), 0) << "not even the reset item before the box is used";
        ASSERT_NE (box.getDeferredItems(), nullptr);

        c.use (box);
        runPostedMessages();
        EXPECT_EQ (box.getDeferredItems(), nullptr);
        ASSERT_EQ (box.getNumItems(), 250);
        auto france = 0;

        while (france < box.getNumItems() && box.getItemText (france) != "France")
            ++france;

        // Index of the shown country, moved by one for the down key: that key must step from
        // France and not from the top of the list.
        EXPECT_EQ (box.getSelectedItemIndex(), france + c.step);
        EXPECT_EQ (model.toString(), box.getText());
        EXPECT_EQ (zarn::comboBoxWidthToShowItsTexts (box), width);
    }
}

// A date or country box holds no items, not even its reset item, until it is used; meanwhile it
// shows, reports and stores what it would with its items.
TEST (DeferredBoxes, ShowReportAndStoreTheirValueBeforeAndAfterTheirItemsJoin)
{
    const auto thisYear = juce::Time::getCurrentTime().getYear();
    const auto& countries = zarn::Country::getCountries();
    // Finds the id France will have. Ids count from 1 in list order, so the entry at index france
    // - 1 has the id france.
    auto france = 1;

    while (france <= countries.size() && countries[france - 1].name != "France")
        ++france;

    struct Case
    {
        const char* name;
        // Makes a new box for a case, so that none starts with items another case has added.
        std::function<std::unique_ptr<zarn::ResettableComboBox>()> make;
        juce::String text;
        int id;
        int otherId;
        juce::String otherText;
        int items;
    };

    const Case cases[] = {
        { "day", [] { return std::make_unique<zarn::DayBox>(); }, "07", 7, 31, "31", 32 },
        { "month", [] { return std::make_unique<zarn::MonthBox>(); }, "04", 4, 12, "12", 13 },
        { "year", [] { return std::make_unique<zarn::YearBox>(); }, "2001", thisYear - 2001 + 1, 1, juce::String (thisYear),
          thisYear - zarn::YearBox::firstYear + 2 },
        { "country", [] { return std::make_unique<zarn::CountryBox>(); }, "France", france, 1,
          countries[0].name, 250 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        auto box = c.make();
        juce::Value model (juce::var (c.text));
        box->getValueObject().referTo (model);
        runPostedMessages();

        EXPECT_EQ (box->getNumItems(), 0) << "no items before the box is used";
        EXPECT_EQ (box->getText(), c.text);
        // The box works out the id from its text, since there is no item yet to ask.
        EXPECT_EQ (box->getSelectedId(), c.id);
        EXPECT_EQ (model.toString(), c.text);

        // The reset text as a value empties the box and the value, as its reset item does.
        model = box->getResetText();
        EXPECT_TRUE (pumpMessagesUntil ([&] { return model.toString().isEmpty(); }));
        EXPECT_EQ (box->getText(), "");
        EXPECT_EQ (box->getSelectedId(), 0);

        model = c.text;
        runPostedMessages();
        // Neither the reset nor the new value may bring the items in; only use of the box does.
        EXPECT_EQ (box->getNumItems(), 0);

        box->showPopup();
        EXPECT_EQ (box->getNumItems(), c.items) << "its list opens whole";
        EXPECT_EQ (box->getItemId (0), resetId);
        box->hidePopup();
        runPostedMessages();

        EXPECT_EQ (box->getText(), c.text);
        // The cast reaches JUCE's own function, which finds an id only among real items. The box's
        // own version also answers without them, so it alone would not prove that an item is
        // selected.
        EXPECT_EQ (static_cast<juce::ComboBox&> (*box).getSelectedId(), c.id) << "the shown item is selected";
        EXPECT_EQ (box->getSelectedId(), c.id);
        EXPECT_EQ (model.toString(), c.text);

        box->setSelectedId (c.otherId, juce::sendNotificationSync);
        EXPECT_EQ (box->getText(), c.otherText);
        EXPECT_EQ (model.toString(), c.otherText);
    }

    // Choosing by id before the items are there adds them and chooses, the reset item too.
    zarn::MonthBox month;
    juce::Value model (juce::var ("04"));
    month.getValueObject().referTo (model);
    runPostedMessages();
    // Called on the box's own type, whose version adds the items first. Through a plain
    // juce::ComboBox reference, as in chooseItem, JUCE's version would run and find no item 12.
    month.setSelectedId (12, juce::sendNotificationSync);
    EXPECT_EQ (month.getNumItems(), 13);
    EXPECT_EQ (model.toString(), "12");
    month.setSelectedId (resetId, juce::sendNotificationSync);
    EXPECT_EQ (month.getText(), "");
    EXPECT_EQ (model.toString(), "");
}
