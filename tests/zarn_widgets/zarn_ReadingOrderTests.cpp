// Right-to-left names are drawn in reading order with Arabic letters joined; what is stored stays
// as typed.

#include "zarn_TestSupport.h"

#include <zarn_widgets/zarn_widgets.h>

#include <gtest/gtest.h>

namespace
{
juce::String fromCodePoints (std::initializer_list<juce::juce_wchar> points)
{
    juce::String text;

    for (auto c : points)
        text += c;

    return text;
}

juce::String codePointsOf (const juce::String& text)
{
    juce::StringArray points;

    for (auto p = text.getCharPointer(); ! p.isEmpty();)
        points.add (juce::String::toHexString ((int) p.getAndAdvance()));

    return points.joinIntoString (" ");
}

// Hebrew: shin, lamed, vav, final mem ("shalom"); sin, resh, he ("Sarah").
const auto shalom = fromCodePoints ({ 0x05e9, 0x05dc, 0x05d5, 0x05dd });
const auto sarah = fromCodePoints ({ 0x05e9, 0x05e8, 0x05d4 });
// Arabic: alef with hamza above, hah, meem, dal ("Ahmad"); seen, lam, alef, meem ("salam").
const auto ahmad = fromCodePoints ({ 0x0623, 0x062d, 0x0645, 0x062f });
const auto salam = fromCodePoints ({ 0x0633, 0x0644, 0x0627, 0x0645 });

juce::Image drawLabel (juce::Label& label)
{
    juce::Image image (juce::Image::ARGB, label.getWidth(), label.getHeight(), true);
    juce::Graphics g (image);
    label.paintEntireComponent (g, false);
    return image;
}

bool sameImages (const juce::Image& a, const juce::Image& b)
{
    if (a.getBounds() != b.getBounds())
        return false;

    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return false;

    return true;
}
} // namespace

TEST (ReadingOrder, RightToLeftRunsAreDrawnInReadingOrderWithArabicLettersJoined)
{
    const struct
    {
        const char* what;
        juce::String typed, shown;
    } cases[] = {
        { "Latin only", "Mary-Ann O'Neil", "Mary-Ann O'Neil" },
        { "empty", "", "" },
        { "Hebrew", shalom, fromCodePoints ({ 0x05dd, 0x05d5, 0x05dc, 0x05e9 }) },
        // A line that starts in Hebrew reads from the right: the Latin word comes last, on the left.
        { "Hebrew then Latin", sarah + " Levi", "Levi " + fromCodePoints ({ 0x05d4, 0x05e8, 0x05e9 }) },
        { "Latin then Hebrew", "Levi " + sarah, "Levi " + fromCodePoints ({ 0x05d4, 0x05e8, 0x05e9 }) },
        { "Hebrew and a number", shalom + " 2", "2 " + fromCodePoints ({ 0x05dd, 0x05d5, 0x05dc, 0x05e9 }) },
        // Isolated alef with hamza, initial hah, medial meem, final dal; drawn right to left.
        { "Arabic", ahmad, fromCodePoints ({ 0xfeaa, 0xfee4, 0xfea3, 0xfe83 }) },
        // Lam and alef join into one letter; meem after alef stands alone.
        { "Arabic with lam-alef", salam, fromCodePoints ({ 0xfee1, 0xfefc, 0xfeb3 }) },
        { "Latin then Arabic", "DJ " + ahmad, "DJ " + fromCodePoints ({ 0xfeaa, 0xfee4, 0xfea3, 0xfe83 }) },
        { "directional marks", fromCodePoints ({ 0x200f }) + shalom, fromCodePoints ({ 0x05dd, 0x05d5, 0x05dc, 0x05e9 }) },
        { "each line on its own", shalom + "\nAbc", fromCodePoints ({ 0x05dd, 0x05d5, 0x05dc, 0x05e9 }) + "\nAbc" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto shown = zarn::ReadingOrder::of (c.typed);
        EXPECT_EQ (shown, c.shown) << codePointsOf (shown);
        EXPECT_EQ (zarn::ReadingOrder::hasRightToLeft (c.typed), c.typed != c.shown);
    }

    // A line too long for anyone to read on one line is drawn as typed.
    const auto longLine = juce::String::repeatedString (shalom, zarn::ReadingOrder::maxLineLength);
    EXPECT_EQ (zarn::ReadingOrder::of (longLine), longLine);
}

TEST (ReadingOrder, TheThemesDrawLabelsInReadingOrderAndTheTextStaysAsTyped)
{
    const std::pair<const char*, std::unique_ptr<juce::LookAndFeel>> themes[] = {
        { "light", std::make_unique<zarn::LightTheme>() },
        { "dark", std::make_unique<zarn::DarkTheme>() },
    };

    for (const auto& [name, theme] : themes)
    {
        SCOPED_TRACE (name);
        const auto typed = ahmad + " " + sarah;

        juce::Label label;
        label.setLookAndFeel (theme.get());
        label.setColour (juce::Label::textColourId, juce::Colours::black);
        label.setSize (300, 30);
        label.setText (typed, juce::dontSendNotification);
        const auto drawn = drawLabel (label);
        EXPECT_EQ (label.getText(), typed);

        // As the framework draws a label holding the reading order itself; not as it draws the
        // typed order.
        const auto drawnByFramework = [&theme = *theme] (juce::Label& shown) {
            juce::Image image (juce::Image::ARGB, 300, 30, true);
            juce::Graphics g (image);
            dynamic_cast<juce::LookAndFeel_V2&> (theme).LookAndFeel_V2::drawLabel (g, shown);
            return image;
        };

        juce::Label shown;
        shown.setLookAndFeel (theme.get());
        shown.setColour (juce::Label::textColourId, juce::Colours::black);
        shown.setSize (300, 30);
        shown.setText (zarn::ReadingOrder::of (typed), juce::dontSendNotification);

        EXPECT_TRUE (sameImages (drawn, drawnByFramework (shown)));
        EXPECT_FALSE (sameImages (drawn, drawnByFramework (label)));

        label.setLookAndFeel (nullptr);
        shown.setLookAndFeel (nullptr);
    }
}

TEST (ReadingOrder, TableCellsAndMenuItemsShowReadingOrderAndKeepTheirTexts)
{
    zarn::LightTheme theme;
    const auto typed = "Band " + salam;

    zarn::TableComponent table ({ { "Artist Name", 200 } });
    table.setLookAndFeel (&theme);
    table.setDefaultStyle (zarn::Fonts::getMontserratRegular().withHeight (16.0f), juce::Colours::black);
    table.addRow ("k", { { "Artist Name", typed } });
    table.setSize (200, 100);

    const auto paintCell = [&table] {
        juce::Image image (juce::Image::ARGB, 200, 40, true);
        juce::Graphics g (image);
        table.paintCell (g, 0, 1, 200, 40, false);
        return image;
    };

    const auto drawn = paintCell();
    EXPECT_EQ (table.getCellText ("Artist Name", 0), typed);

    juce::Image expected (juce::Image::ARGB, 200, 40, true);
    {
        juce::Graphics g (expected);
        g.setColour (juce::Colours::black);
        g.setFont (zarn::Fonts::getMontserratRegular().withHeight (16.0f));
        g.drawText (zarn::ReadingOrder::of (typed), juce::Rectangle<int> (0, 0, 200, 40).reduced (5), juce::Justification::centredLeft, true);
    }

    EXPECT_TRUE (sameImages (drawn, expected));
    table.setLookAndFeel (nullptr);

    juce::PopupMenu::Item item (typed);
    item.itemID = 3;
    const auto shown = zarn::ReadingOrder::itemInReadingOrder (item);
    EXPECT_EQ (shown.text, zarn::ReadingOrder::of (typed));
    EXPECT_EQ (shown.itemID, 3);
    EXPECT_EQ (item.text, typed);
}

// A picture for someone to look at: names as typed (drawn character after character) and as the
// themes draw them, beside the test program.
TEST (ReadingOrder, SnapshotOfRightToLeftNames)
{
    zarn::LightTheme theme;
    juce::Component sheet;
    sheet.setLookAndFeel (&theme);
    sheet.setSize (640, 40 * 5);
    juce::OwnedArray<juce::Label> labels;

    const juce::String names[] = { shalom, sarah + " Levi", ahmad, salam, "DJ " + ahmad + " & " + sarah };

    for (int i = 0; i < (int) std::size (names); ++i)
    {
        for (int column = 0; column < 2; ++column)
        {
            auto* label = labels.add (new juce::Label ({}, column == 0 ? juce::String() : names[i]));
            label->setColour (juce::Label::textColourId, juce::Colours::black);
            label->setColour (juce::Label::backgroundColourId, juce::Colours::white);
            label->setBounds (column * 320, i * 40, 320, 40);
            sheet.addAndMakeVisible (label);
        }
    }

    auto image = sheet.createComponentSnapshot (sheet.getLocalBounds());

    {
        // The left column: the typed order, as the framework alone draws it.
        juce::Graphics g (image);
        g.setFont (theme.getLabelFont (*labels[1]));
        g.setColour (juce::Colours::black);

        for (int i = 0; i < (int) std::size (names); ++i)
            g.drawText (names[i], 4, i * 40, 312, 40, juce::Justification::centredLeft, false);
    }

    const auto file = juce::File::getSpecialLocation (juce::File::currentExecutableFile).getSiblingFile ("reading-order.png");
    file.deleteFile();
    juce::FileOutputStream out (file);
    EXPECT_TRUE (out.openedOk() && juce::PNGImageFormat().writeImageToStream (image, out));
    sheet.setLookAndFeel (nullptr);
}

TEST (ReadingOrder, ATextBoxShowsReadingOrderOnceLeftAndTheTypedOrderWhileEdited)
{
    zarn::LightTheme theme;
    const auto typed = ahmad + " " + sarah;

    const auto draw = [] (juce::Component& box) {
        juce::Image image (juce::Image::ARGB, box.getWidth(), box.getHeight(), true);
        juce::Graphics g (image);
        box.paintEntireComponent (g, false);
        return image;
    };

    // The framework's own box, holding a text as it is.
    const auto drawnByFramework = [&] (const juce::String& text) {
        juce::TextEditor plain ({}, 0);
        plain.setLookAndFeel (&theme);
        plain.setFont (zarn::Fonts::getMontserratRegular().withHeight (16.0f));
        plain.setSize (300, 30);
        plain.setText (text, false);
        auto image = draw (plain);
        plain.setLookAndFeel (nullptr);
        return image;
    };

    zarn::OrvaneTextEditor box;
    box.setLookAndFeel (&theme);
    box.setSize (300, 30);
    box.setText (typed, false);

    // Not being edited: the reading order on the box's background, the text as typed.
    ASSERT_TRUE (box.showsReadingOrder());
    const auto left = draw (box);
    EXPECT_EQ (box.getText(), typed);
    EXPECT_FALSE (sameImages (left, drawnByFramework (typed)));
    EXPECT_TRUE (sameImages (left, drawnByFramework (zarn::ReadingOrder::of (typed))));

    // A left-to-right text, a password or a multi-line box are drawn as they are.
    box.setText ("Ahmad", false);
    EXPECT_FALSE (box.showsReadingOrder());
    EXPECT_TRUE (sameImages (draw (box), drawnByFramework ("Ahmad")));
    box.setText (typed, false);
    box.setPasswordCharacter ((juce::juce_wchar) 0x2022);
    EXPECT_FALSE (box.showsReadingOrder());
    box.setPasswordCharacter (0);

    // Being edited: the typed order, so the caret and the keys go where the text is.
    juce::Component window;
    window.setSize (300, 30);
    window.addAndMakeVisible (box);
    window.addToDesktop (0);
    window.setVisible (true);
    window.toFront (true);
    box.grabKeyboardFocus();
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return box.hasKeyboardFocus (true); }));
    EXPECT_FALSE (box.showsReadingOrder());

    // Left again: the reading order comes back.
    box.giveAwayKeyboardFocus();
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return ! box.hasKeyboardFocus (true); }));
    EXPECT_TRUE (box.showsReadingOrder());
    EXPECT_TRUE (sameImages (draw (box), drawnByFramework (zarn::ReadingOrder::of (typed))));
    window.removeFromDesktop();
    box.setLookAndFeel (nullptr);
}
