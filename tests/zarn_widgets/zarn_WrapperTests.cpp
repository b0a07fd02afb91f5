/*
 * Checks the wrappers that join a caption to a control: how they split their area, in which order
 * focus visits the parts, and how they pass on text changes and disabling. Layout tests set a size
 * and read the bounds back, which needs no window. A separate group checks that web addresses
 * reach an external opener as one plain argument and that other kinds are refused. That group
 * changes state of the whole process, the PATH variable and the base address, and puts it back at
 * its end.
 */
#include "zarn_WidgetTestSupport.h"

namespace zarn::test
{
TEST_F (LightThemeTest, ComponentWithLabelPlacesTheCaptionOnItsSide)
{
    using R = juce::Rectangle<int>;
    // Positions 1 to 4 put the caption left, right, above and below. The control gives up one
    // pixel at its left edge: with a caption of 150 in 400 it starts at 151 and is 249 wide.
    // Stacked parts halve the height, and the control gets the odd pixel: 31 becomes 15 and 16. A
    // caption wider than the field is cut to it, leaving a control of width 0 rather than a
    // negative one. An unknown position such as 7 gives the caption no area at all.
    const std::vector<std::tuple<int, int, int, int, R, R>> cases {
        // width, height, caption size, position, caption, control
        { 400, 30, 150, 1, R (0, 0, 150, 30), R (151, 0, 249, 30) },
        { 400, 30, 150, 2, R (250, 0, 150, 30), R (1, 0, 249, 30) },
        { 400, 31, 150, 3, R (0, 0, 400, 15), R (1, 15, 399, 16) },
        { 400, 31, 150, 4, R (0, 16, 400, 15), R (1, 0, 399, 16) },
        { 100, 30, 150, 1, R (0, 0, 100, 30), R (100, 0, 0, 30) },
        { 400, 30, 150, 7, R (0, 0, 0, 0), R (1, 0, 399, 30) },
    };

    for (const auto& [w, h, size, position, caption, control] : cases)
    {
        // Names the failing row; the width is needed as well because position 1 occurs twice.
        SCOPED_TRACE ("position " + juce::String (position) + ", width " + juce::String (w));
        ComponentWithLabel<OrvaneTextEditor> field ("Caption", size, position);
        field.setSize (w, h);
        EXPECT_EQ (field.caption.getBounds(), caption);
        EXPECT_EQ (field.component.getBounds(), control);
        EXPECT_EQ (field.caption.getExplicitFocusOrder(), 0);
        EXPECT_EQ (field.component.getExplicitFocusOrder(), 1);
    }
}

TEST_F (LightThemeTest, LabelledFieldsKeepTheirFocusOrderWithoutACaptionProperty)
{
    juce::Component form;
    ComponentWithLabel<OrvaneTextEditor> first ("First", 100);
    Labeled<OrvaneTextEditor> second ("Second", 100);
    ComponentWithLabel<OrvaneTextEditor> third ("Third", 100, 3);

    for (auto* field : std::initializer_list<juce::Component*> { &first, &second, &third })
        form.addAndMakeVisible (field);

    form.setSize (300, 200);
    first.setBounds (0, 0, 300, 30);
    second.setBounds (0, 40, 300, 30);
    third.setBounds (0, 80, 300, 60);

    // A caption stores nothing for its order: 0 is what it reports without one.
    for (auto* caption : std::initializer_list<juce::Label*> { &first.caption, &second.caption, &third.caption })
    {
        EXPECT_TRUE (caption->getProperties().isEmpty()) << caption->getText();
        EXPECT_EQ (caption->getExplicitFocusOrder(), 0);
    }

    // This traverser lists just the components that take keyboard focus, so captions must be
    // absent and the editors must follow each other from field to field.
    const auto tabOrder = form.createKeyboardFocusTraverser()->getAllComponents (&form);
    const std::vector<juce::Component*> expectedTabs { &first.component, &second.control, &third.component };
    EXPECT_EQ (tabOrder, expectedTabs);

    // Screen readers meet each control before its caption, as the control's order 1 asks.
    std::vector<juce::Component*> readOrder;
    // JUCE sorts components without an explicit order, which report 0, behind those with a
    // positive one. An order of 1 therefore puts the control ahead of its caption, even where the
    // caption stands to the left or above.
    const std::vector<juce::Component*> expectedReads { &first, &first.component, &first.caption,
                                                        &second, &second.control, &second.caption,
                                                        &third, &third.component, &third.caption };

    // The traverser may also return inner parts of the widgets. Dropping all but the nine expected
    // components keeps their relative order, which is what the test compares.
    for (auto* c : form.createFocusTraverser()->getAllComponents (&form))
        if (std::find (expectedReads.begin(), expectedReads.end(), c) != expectedReads.end())
            readOrder.push_back (c);

    EXPECT_EQ (readOrder, expectedReads);
}

TEST_F (LightThemeTest, EditorWithLabelCallsItsCallbackAfterEachChange)
{
    EditorWithLabel<OrvaneRequiredEditor> field ("Name", 100, 1, false, true);
    EXPECT_TRUE (field.caption.getRequiredLabel().isVisible());

    field.editor->insertTextAtCaret ("a");
    // Delivers the first change while no callback is set, so it cannot be counted later and the
    // field has to cope with an empty callback.
    runPostedMessages();

    int changes = 0;
    field.onTextChange = [&changes] { ++changes; };
    field.editor->insertTextAtCaret ("b");
    // Text changes arrive through the message loop, so the count is awaited rather than read at
    // once.
    EXPECT_TRUE (pumpMessagesUntil ([&changes] { return changes == 1; }));

    EditorWithLabel<OrvaneTextEditor> multi ("Notes", 100, 3, true);
    EXPECT_TRUE (multi.editor->isMultiLine());
}

TEST_F (LightThemeTest, LabeledSplitsCaptionAndControl)
{
    Labeled<OrvaneTextEditor, Label, juce::Component> field ("Record Company");
    field.setSize (300, 30);
    // No caption size was passed, so the default of 225 applies and the control gets 300 - 225 =
    // 75. Unlike ComponentWithLabel, no pixel is left between the two.
    EXPECT_EQ (field.caption.getBounds(), juce::Rectangle<int> (0, 0, 225, 30));
    EXPECT_EQ (field.control.getBounds(), juce::Rectangle<int> (225, 0, 75, 30));

    field.captionFirst = false;
    // captionFirst is a plain field and setting it moves nothing, so the layout is run by hand.
    field.resized();
    EXPECT_EQ (field.caption.getBounds(), juce::Rectangle<int> (75, 0, 225, 30));
    EXPECT_EQ (field.control.getBounds(), juce::Rectangle<int> (0, 0, 75, 30));

    Labeled<OrvaneRequiredEditor> narrow ("Caption", 120);
    narrow.setSize (100, 20);
    // The caption size of 120 is limited to the field's width of 100, which leaves nothing for the
    // control.
    EXPECT_EQ (narrow.caption.getWidth(), 100);
    EXPECT_EQ (narrow.control.getWidth(), 0);
}

TEST_F (LightThemeTest, HelpButtonStandsInsideTheCaptionArea)
{
    IdentifierField<OrvaneTextEditor> field ("ISRC", 200);
    field.setSize (500, 30);
    // The button ends at x = 170, within the caption's 200, and the wrapper still covers the whole
    // field beneath it.
    EXPECT_EQ (field.getHelpButton().getBounds(), juce::Rectangle<int> (140, 0, 30, 30));
    EXPECT_EQ (field.getWrapper().getBounds(), juce::Rectangle<int> (0, 0, 500, 30));

    field.setSize (150, 30);
    // In a field 150 wide the button stays at x = 140 and is cut to the remaining 10.
    EXPECT_EQ (field.getHelpButton().getBounds(), juce::Rectangle<int> (140, 0, 10, 30));
}

TEST (WebAddress, OpensOnlyWebAddressesThroughXdgOpen)
{
    TemporaryFolder folder;
    const auto record = folder.getChildFile ("opened.txt");
    const auto script = folder.getChildFile ("xdg-open");
    // The script replaces the real opener and writes each argument it receives on a line of its
    // own, so the number of lines tells the number of arguments.
    script.replaceWithText ("#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + record.getFullPathName() + "'\n", false, false, "\n");
    script.setExecutePermission (true);

    // The test folder goes in front of the old PATH, so its xdg-open is found first while other
    // programs remain reachable.
    const auto oldPath = juce::SystemStats::getEnvironmentVariable ("PATH", {});
    ::setenv ("PATH", (folder.getFolder().getFullPathName() + ":" + oldPath).toRawUTF8(), 1);

    EXPECT_FALSE (openWebAddress (juce::URL ("file:///etc/passwd")));
    EXPECT_FALSE (openWebAddress (juce::URL ("javascript:alert(1)")));
    EXPECT_FALSE (openWebAddress (juce::URL ("")));
    // The space, semicolon and $(...) would split the address or run a command if a shell ever
    // read it.
    EXPECT_TRUE (openWebAddress (juce::URL ("https://example.com/a b;$(touch x)")));

    // The opener runs as a separate process, so its output is awaited; the final newline shows
    // that the line is complete.
    ASSERT_TRUE (pumpMessagesUntil ([&] { return record.loadFileAsString().endsWithChar ('\n'); }));
    // Without trim() the trailing newline would add an empty second line and spoil the count.
    const auto lines = juce::StringArray::fromLines (record.loadFileAsString().trim());
    ASSERT_EQ (lines.size(), 1); // one argument, passed without a shell
    // Only the start is compared, since the rest may be escaped on its way through juce::URL.
    EXPECT_TRUE (lines[0].startsWith ("https://example.com/a"));
    EXPECT_FALSE (folder.getChildFile ("x").exists());

    ::setenv ("PATH", oldPath.toRawUTF8(), 1);
}

TEST (WebAddress, FailsWhenNoOpenerCanBeRun)
{
    TemporaryFolder folder;
    folder.getChildFile ("xdg-open").replaceWithText ("#!/bin/sh\n"); // present but not executable

    // PATH is reduced to the test folder, so an opener installed on the machine cannot be found
    // instead.
    const auto oldPath = juce::SystemStats::getEnvironmentVariable ("PATH", {});
    ::setenv ("PATH", folder.getFolder().getFullPathName().toRawUTF8(), 1);
    const auto opened = openWebAddress (juce::URL ("https://example.com/"));
    ::setenv ("PATH", oldPath.toRawUTF8(), 1);

    // Checked after PATH is restored, so the outcome does not affect later tests.
    EXPECT_FALSE (opened);
}

TEST (WebAddress, BaseAddressIsSettableAndEndsInASlash)
{
    // The base address is shared by the whole program, so the original is kept and set again at
    // the end.
    const auto original = getWebsiteBaseUrl();
    EXPECT_TRUE (original.endsWith ("/"));

    setWebsiteBaseUrl ("http://127.0.0.1:8080");
    EXPECT_EQ (getWebsiteBaseUrl(), "http://127.0.0.1:8080/");

    setWebsiteBaseUrl (original);
}
} // namespace zarn::test

namespace zarn::test
{
TEST_F (LightThemeTest, RinNotificationTypeFieldOffersTheFourTypesAndNone)
{
    auto field = RinNotificationTypeField::create();
    ASSERT_NE (field, nullptr);
    field->setSize (400, 30);
    EXPECT_EQ (field->caption.getText(), "Update Type");
    EXPECT_EQ (field->caption.getWidth(), 120);

    auto& box = field->component;
    const juce::StringArray expected { "Insert", "Update", "Addition", "Replace" };

    // Ids start at 1 because a combo box uses 0 for no selection, hence expected[id - 1]. A
    // missing id gives index -1 and an empty text, which fails the comparison.
    for (int id = 1; id <= 4; ++id)
        EXPECT_EQ (box.getItemText (box.indexOfItemId (id)), expected[id - 1]);

    // indexOfItemId() returns -1 for an unknown id, so this asks just that the reset entry exists,
    // wherever it stands.
    EXPECT_GE (box.indexOfItemId (ResettableComboBox::resetItemId), 0);
}

namespace
{
/** A stand-in for a toggle-group control: a value and the clear operation. */
struct ChoiceStub : public juce::Component
{
    void clear() { value = juce::String(); }
    // Starts with a value, so that clearing it makes a visible difference.
    juce::Value value { juce::var ("Yes") };
};
} // namespace

TEST_F (LightThemeTest, ClearAndDisableEmptiesTheControlAndDisablesTheWrapper)
{
    ComponentWithLabel<ChoiceStub> field ("Is Credited", 150);
    field.clearAndDisable();
    EXPECT_EQ (field.component.value.toString(), "");
    EXPECT_FALSE (field.isEnabled());
    // A JUCE component counts as disabled while its parent is, so the caption and the control
    // follow the wrapper.
    EXPECT_FALSE (field.caption.isEnabled());
    EXPECT_FALSE (field.component.isEnabled());

    field.setEnabled (true);
    // Enabling the field again does not bring back the cleared value.
    EXPECT_EQ (field.component.value.toString(), "");
}
} // namespace zarn::test
