// Lays out every widget of the toolkit's first half and writes a picture of it, so a person can
// check sizes, colours and fonts: build/tests/zarn_widget_gallery.png (or $ZARN_GALLERY_PNG).
#include "zarn_WidgetTestSupport.h"

namespace zarn::test
{
namespace
{
// Holds the widgets as members, puts them into the states worth seeing in its constructor and
// places them at fixed positions. Several types appear twice, once plain and once switched on, so
// both looks can be compared in one picture.
class Gallery : public juce::Component
{
public:
    Gallery()
    {
        // Adding by pointer gives no ownership, as the widgets are members. The three navigation
        // buttons are left out because they belong to navigationBar.
        for (auto* c : std::initializer_list<juce::Component*> {
                 &primary, &secondary, &coloured, &menu, &menuOn, &toggle, &toggleOn, &text, &light, &grey, &svgWithLabel,
                 &editor, &required, &integer, &caption, &requiredCaption, &labelledEditor, &labeled, &identifier,
                 &editable, &ssn, &address, &navigationBar })
            addAndMakeVisible (c);

        for (auto* b : { &navExports, &navSettings, &navHelp })
            navigationBar.addAndMakeVisible (b);

        // Synchronous notification runs any listeners before the constructor goes on, so the
        // toggle's effects are in place without a message loop.
        menuOn.setToggleState (true, juce::sendNotificationSync);
        menuOn.setNotificationShown (true);
        toggleOn.setToggleState (true, juce::sendNotificationSync);
        text.setNotificationShown (true);
        navExports.setToggleState (true, juce::sendNotificationSync);
        navHelp.setNotificationShown (true);
        // The gallery is not on the desktop, so its editors cannot gain or lose the real focus.
        // Calling the handler directly puts the still empty editor through what happens when a
        // user leaves it.
        required.focusLost (focusChangedDirectly);
        integer.setText ("12", false);
        editor.setText ("Orvane Trellisk", false);
        labelledEditor.editor->setText ("Springfield", false);
        // Inserted at the caret, as typing would do, rather than set as a whole; the focus loss
        // that follows then acts on the entered text.
        identifier.getEditor().insertTextAtCaret ("USRC1760783X");
        identifier.getEditor().focusLost (focusChangedDirectly);
        editable.setText ("Jane Doe", juce::dontSendNotification);
        editable.setHovered (true);

        // Comes last because the change from an empty size calls resized() at once, which places
        // all the children.
        setSize (900, 640);
    }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xfff4f4f4)); }

    // Positions are absolute and ignore the current size, so a new widget must fit within 900 by
    // 640 and keep clear of the area from (310, 410), where the test draws the alert.
    void resized() override
    {
        primary.setBounds (20, 20, 140, 40);
        secondary.setBounds (170, 20, 140, 40);
        coloured.setBounds (320, 20, 140, 40);
        light.setBounds (470, 20, 160, 40);
        grey.setBounds (640, 20, 160, 30);
        // This button is default-constructed, so its text is given here; a repeated layout just
        // sets the same text again.
        grey.setButtonText ("Grey text button");

        menu.setBounds (20, 80, 260, 44);
        menuOn.setBounds (20, 126, 260, 44);
        toggle.setBounds (300, 80, 200, 30);
        toggleOn.setBounds (300, 112, 200, 30);
        text.setBounds (300, 144, 200, 30);
        svgWithLabel.setBounds (520, 80, 260, 30);

        editor.setBounds (20, 190, 260, 30);
        required.setBounds (300, 190, 200, 30);
        integer.setBounds (520, 190, 100, 30);
        caption.setBounds (20, 230, 200, 30);
        requiredCaption.setBounds (230, 230, 200, 30);
        labelledEditor.setBounds (20, 270, 420, 30);
        labeled.setBounds (460, 270, 420, 30);
        identifier.setBounds (20, 310, 500, 30);

        editable.setBounds (20, 360, 200, 30);
        ssn.setBounds (240, 360, 120, 30);
        address.setBounds (380, 360, 360, 30);

        navigationBar.setBounds (20, 410, 260, 150);
        // Relative to navigationBar, not to the gallery: three buttons of 50 fill its height of
        // 150.
        navExports.setBounds (0, 0, 260, 50);
        navSettings.setBounds (0, 50, 260, 50);
        navHelp.setBounds (0, 100, 260, 50);
    }

    PrimaryActionButton primary { "NEXT" };
    SecondaryActionButton secondary { "CANCEL" };
    ColouredButton coloured { "Get New Version", juce::Colour (0xff8500d1), false, juce::Colours::white };
    LightMenuToggleButton menu { "Recording" }, menuOn { "Participants" };
    LightToggleButton toggle { "List item" }, toggleOn { "Selected item" };
    LightTextButton text { "Text entry" };
    LightButton light { "Light button" };
    LightGreyTextButton grey;
    SvgWithLabel svgWithLabel { "Remove profile", WidgetIcons::questionMarkSvg ("#AB1AFF"), {}, {}, 30 };
    OrvaneTextEditor editor;
    OrvaneRequiredEditor required;
    IntegerEditor integer;
    Label caption { "Caption", false }, requiredCaption { "Required caption", true };
    EditorWithLabel<OrvaneTextEditor> labelledEditor { "City", 150, 1, false };
    Labeled<OrvaneTextEditor> labeled { "Record Company" };
    IsrcField identifier { "ISRC", 200 };
    EditableLabel editable { "Name" };
    EditableSSNLabel ssn { "123456789" };
    EditableAddressLabel address { "1 Main St", "Springfield", "IL", "62701" };
    juce::Component navigationBar;
    // Declared after navigationBar, so these buttons are destroyed first and leave the bar while
    // it still exists.
    DarkNavigationButton navExports { "Exports", true, "Beta" }, navSettings { "Settings", true, {} }, navHelp { "Help", true, {} };
};
} // namespace

TEST_F (LightThemeTest, GalleryRendersEveryWidget)
{
    Gallery gallery;
    runPostedMessages(); // focus-loss notifications are delivered asynchronously
    auto image = paintComponent (gallery);

    // The look-and-feel hands over a new window that the caller must delete, hence the unique_ptr.
    // The 3 is the number of button texts in use.
    std::unique_ptr<juce::AlertWindow> alert (theme.createAlertWindow ("Unsaved changes", "Save the changes to this RIN file?",
                                                                       "Save", "Don't Save", "Cancel",
                                                                       juce::MessageBoxIconType::InfoIcon, 3, nullptr));
    const auto alertImage = paintComponent (*alert);
    {
        // The block ends the drawing context before the image is encoded. The alert goes to the
        // right of the navigation bar, which ends at x = 280.
        juce::Graphics g (image);
        g.drawImageAt (alertImage, 310, 410);
    }

    // The working directory is the fallback when the variable is unset. A value given through the
    // variable has to be an absolute path, as juce::File expects one.
    const auto target = juce::SystemStats::getEnvironmentVariable (
        "ZARN_GALLERY_PNG", juce::File::getCurrentWorkingDirectory().getChildFile ("zarn_widget_gallery.png").getFullPathName());
    juce::File file (target);
    // FileOutputStream appends to an existing file, so without this a second run would write its
    // picture behind the old one.
    file.deleteFile();

    juce::FileOutputStream out (file);
    ASSERT_TRUE (out.openedOk());
    ASSERT_TRUE (juce::PNGImageFormat().writeImageToStream (image, out));

    // The alert and the primary button carry the accent purple.
    EXPECT_EQ (image.getPixelAt (20, 20), juce::Colour (0xff8500d1));
}
} // namespace zarn::test
