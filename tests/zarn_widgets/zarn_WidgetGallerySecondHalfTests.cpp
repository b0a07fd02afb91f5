// Lays out every widget of the toolkit's second half and writes a picture of it, so a person can
// check sizes, colours and fonts: build/tests/zarn_widget_gallery_2.png (or $ZARN_GALLERY2_PNG).
#include "zarn_WidgetTestSupport.h"

namespace zarn::test
{
namespace
{
// Fills each widget with sample data in the constructor, since an empty list, table or field would
// show little of its look. Some of that data reaches the widgets through notifications, so the
// test must run the message loop before painting.
class SecondGallery : public juce::Component
{
public:
    SecondGallery()
    {
        // The handle is missing here because it becomes a child of dragRow further down.
        for (auto* c : std::initializer_list<juce::Component*> {
                 &roleBox, &stringBox, &search, &glowingSearch, &glowingCombo, &profileBox, &progress, &rinList,
                 &comboBox, &resettable, &country, &yesNo, &date, &duration, &audioFormat, &percent, &table,
                 &dynamicField, &highlighted, &dragRow })
            addAndMakeVisible (c);

        stringBox.setStrings ({ "Ada Lovelace", "Alan Turing", "Grace Hopper" });
        glowingSearch.component.setText ("Beatles", false);
        // The text was set without a change message, so the glow is updated by a direct call.
        glowingSearch.updateGlow (true);
        glowingCombo.component.addItem ("Performers", 1);
        // The item has to be added before its id can be selected.
        glowingCombo.component.setSelectedId (1, juce::sendNotificationSync);

        // A ValueTree is a handle to shared data, so profiles appended here also show up in the
        // tree that profileBox was constructed with. The nullptr means no undo history.
        profiles.appendChild (LocalProfile::createFromParticipant ("Session Bassist", Participant (true)).tree, nullptr);
        profiles.appendChild (LocalProfile::createFromParticipant ("alto sax", Participant (true)).tree, nullptr);

        // The three buttons get three different treatments: one toggled on, one with updateTitle
        // (true) and one left as created.
        rinList.addButton (RinFile ("first song.rin", "1", "Album").tree)->setToggleState (true, juce::dontSendNotification);
        rinList.addButton (RinFile ("second song.rin", "2", "Album").tree)->updateTitle (true);
        rinList.addButton (RinFile ("third song.rin", "3", "Album").tree);

        comboBox.addItem ("24-bit", 1);
        comboBox.setSelectedId (1, juce::dontSendNotification);
        resettable.addItem ("Insert", 1);
        country.setText ("Spain", juce::dontSendNotification);
        // Listeners of a juce::Value are called later from the message loop, so these assignments
        // count on the test pumping messages before it paints.
        yesNo.getValueObject() = "Yes";
        date.getDateValue() = "2021-4-7";
        duration.getDurationValue() = "0:3:45";
        audioFormat.getFormatValue() = "PCM(WAV)";
        audioFormat.getSampleRateValue() = "48k";
        audioFormat.getBitDepthValue() = "24-bit";
        percent.setText ("150", false);
        // 150 lies outside the 0 to 100 the field was built with. Setting it sent no change
        // message, so validation is started by hand.
        percent.validate();

        // Cells are given by column title and must match the titles in the table's declaration;
        // the untitled first column gets no entry.
        table.addRow ("1", { { "Artist Name", "Ada" }, { "Title", "Engines" } });
        table.addRow ("2", { { "Artist Name", "Alan" }, { "Title", "Machines" } });
        table.addRow ("3", { { "Artist Name", "Grace" }, { "Title", "Compilers" } });
        // Rows count from zero, so this selects the second one.
        table.getTable().selectRow (1);
        table.getHeader().setSortColumnId (2, true);

        highlighted.addItem ("10:00am-1:00pm", 1);
        highlighted.setHighlighted (true);

        dragRow.addAndMakeVisible (handle);
        dragRow.setDragging (true);

        // Triggers resized() once everything is filled; the height of 760 also leaves room for the
        // popover drawn in later.
        setSize (1000, 760);
    }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xfff4f4f4)); }

    void resized() override
    {
        roleBox.setBounds (20, 20, 320, 30);
        stringBox.setBounds (360, 20, 260, 30);
        search.setBounds (640, 20, 220, 30);
        glowingSearch.setBounds (20, 70, 260, 36);
        glowingCombo.setBounds (300, 70, 200, 36);
        profileBox.setBounds (520, 73, 240, 30);

        progress.setBounds (20, 120, 800, 125);
        // Starts at x = 820, exactly where the progress bar ends (20 + 800).
        rinList.setBounds (820, 120, 160, 60);

        comboBox.setBounds (20, 260, 150, 30);
        resettable.setBounds (190, 260, 150, 30);
        country.setBounds (360, 260, 200, 30);
        yesNo.setBounds (580, 260, 160, 30);
        date.setBounds (20, 310, 480, 30);
        duration.setBounds (520, 310, 360, 30);
        audioFormat.setBounds (20, 360, 480, 30);
        percent.setBounds (520, 360, 100, 30);
        highlighted.setBounds (640, 360, 200, 30);
        dynamicField.setBounds (20, 410, 400, 30);

        dragRow.setBounds (440, 410, 300, 30);
        // Relative to dragRow: 5 above and below a handle of 20 fill the row's height of 30.
        handle.setBounds (5, 5, 20, 20);

        table.setBounds (20, 460, 500, 160);
    }

    // Members are built in the order of declaration, so role must stay above roleBox, and profiles
    // above profileBox, which take them as constructor arguments.
    Role role { "Brass", "Alpen Horn" };
    SearchableRoleBox roleBox { role };
    SearchableStringBox stringBox { true };
    SearchField<OrvaneTextEditor> search;
    GlowingSearchField glowingSearch;
    GlowingComboBox<ResettableComboBox> glowingCombo { "View All" };
    juce::ValueTree profiles { IDs::LOCAL_PROFILE_LIST };
    LocalProfileBox profileBox { profiles };
    MultiStepProgressBar progress { { "Files", "Studio", "Session", "Export" } };
    LoadedRinButtonList rinList { true };
    ComboBox comboBox { "Bit depth" };
    ResettableComboBox resettable { "None" };
    CountryBox country;
    YesNoField yesNo;
    DateField date { "Date of Recording:", 225, false };
    DurationField duration;
    AudioFormatField audioFormat;
    PercentField percent { { 0.0, 100.0 } };
    Highlightable<ComboBox> highlighted;
    DynamicField dynamicField { "Publisher", true, 150 };
    DraggableComponent dragRow;
    DragHandle handle;
    // The columns add up to 40 + 200 + 200 = 440, which fits the 500 given to the table in
    // resized().
    TableComponent table { { { "", 40 }, { "Artist Name", 200 }, { "Title", 200 } } };
};
} // namespace

TEST_F (LightThemeTest, SecondGalleryRendersEveryWidget)
{
    SecondGallery gallery;
    gallery.progress.setCurrentStep (1);
    // Changing the step may start an animation, and a snapshot taken halfway would show colours
    // between two states. The test stops if the animation does not finish.
    ASSERT_TRUE (pumpMessagesUntil ([&] { return ! gallery.progress.isAnimating(); }));
    runPostedMessages(); // value notifications
    gallery.roleBox.updateResults ("bass"); // after pumping: nothing has the focus, so the timer would hide it

    auto image = paintComponent (gallery);
    // Read before the loop runs again: another test program's window may take the focus
    // later, and a list that loses the focus hides its results.
    const bool popupPainted = gallery.roleBox.isPopupVisible();

    // Painted on its own and copied in afterwards. At (500, 430) its 500 by 320 ends at (1000,
    // 750), inside the gallery, and covers neither of the pixels checked below.
    ProfilePopover popover;
    popover.setSize (500, 320);
    // Passing true sends a change message, which is delivered by the pump on the next line.
    popover.nameEditor->setText ("Session Bassist", true);
    runPostedMessages();
    {
        juce::Graphics g (image);
        g.drawImageAt (paintComponent (popover), 500, 430);
    }

    const auto target = juce::SystemStats::getEnvironmentVariable (
        "ZARN_GALLERY2_PNG", juce::File::getCurrentWorkingDirectory().getChildFile ("zarn_widget_gallery_2.png").getFullPathName());
    juce::File file (target);
    // An old picture must go first, because the stream would append to it.
    file.deleteFile();

    juce::FileOutputStream out (file);
    ASSERT_TRUE (out.openedOk());
    ASSERT_TRUE (juce::PNGImageFormat().writeImageToStream (image, out));

    // Checked after the file is written, so a failure here still leaves a picture to look at.
    EXPECT_TRUE (popupPainted);
    // Each point is a widget's corner from resized() plus an offset inside it: (477, 35) in the
    // progress bar and (250, 61) in the table. Moving either widget means changing these sums. The
    // comparison allows a difference of 2 per channel.
    EXPECT_TRUE (coloursClose (image.getPixelAt (20 + 470 + 7, 120 + 35), juce::Colour (0xff777777)));
    EXPECT_TRUE (coloursClose (image.getPixelAt (20 + 250, 460 + 28 + 33), juce::Colour (0xff91cefa)));
}
} // namespace zarn::test
