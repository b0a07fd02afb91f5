/*
 * Checks the two editors that remember the last number entered on this device, one for job numbers
 * and one for contract numbers. Each is built on a form state and an XML file: the remembered
 * number decides the hint and whether the add-one button shows, and the button puts the following
 * number into the form. Field and form follow each other through posted messages, so the tests run
 * those before they look. Every test has its own temporary folder, so no number carries over from
 * one to another.
 */
#include "UnionReports/Afm/zarn_UnionContractIdentifierEditor.h"
#include "UnionReports/Sag/zarn_JobNumberEditor.h"

#include "zarn_TestSupport.h"
#include "zarn_TextFit.h"

#include <gtest/gtest.h>

namespace
{
// Plays an earlier session by writing the file an editor reads. The attribute is called
// contract_number for job numbers too; only the root tag differs.
void writeNumber (const juce::File& file, const juce::String& root, const juce::String& number)
{
    juce::XmlElement xml (root);
    xml.setAttribute ("contract_number", number);
    ASSERT_TRUE (xml.writeTo (file));
}

// The program's light theme as the default look-and-feel while it exists.
struct ScopedLightTheme
{
    ScopedLightTheme() { juce::LookAndFeel::setDefaultLookAndFeel (&theme); }
    // Runs before the theme member is destroyed, so JUCE is never left with a default that points
    // to a dead object.
    ~ScopedLightTheme() { juce::LookAndFeel::setDefaultLookAndFeel (nullptr); }

    zarn::LightTheme theme;
};
} // namespace

TEST (RememberedNumberEditor, WithoutAFileTheFirstHintShowsAndNoButton)
{
    zarn::test::TemporaryFolder folder;

    zarn::SagFormGeneratorState sag;
    zarn::JobNumberEditor job (sag, folder.getChildFile ("jobno.ovd"));
    EXPECT_EQ (job.controls.field.caption.getText(), "Job Number");
    EXPECT_EQ (job.controls.hint.getText(), "Enter Session Report Number.");
    EXPECT_FALSE (job.controls.addOne.isVisible());
    EXPECT_EQ (job.getContentHeight(), 75);
    EXPECT_FALSE (job.highlightIfMissing (false));

    zarn::UnionFormGeneratorState afm;
    zarn::UnionContractIdentifierEditor rpno (afm, folder.getChildFile ("rpno.ovd"));
    EXPECT_EQ (rpno.controls.field.caption.getText(), "Contract Number (RPNo)");
    EXPECT_EQ (rpno.controls.hint.getText(), "Contact your union to get a prefix and begin entering RPNos.");
    EXPECT_FALSE (rpno.controls.addOne.isVisible());
    EXPECT_FALSE (rpno.highlightMissingFields (false));
}

TEST (RememberedNumberEditor, AddOneOffersTheNumberAfterTheRememberedOne)
{
    zarn::test::TemporaryFolder folder;
    const auto file = folder.getChildFile ("jobno.ovd");
    writeNumber (file, "LastJobNumber", "JOB0099");

    zarn::SagFormGeneratorState form;
    zarn::JobNumberEditor editor (form, file);
    EXPECT_EQ (editor.controls.hint.getText(), "The last job number entered on this device was JOB0099");
    EXPECT_TRUE (editor.controls.addOne.isVisible());

    editor.controls.addOne.triggerClick();
    zarn::test::runPostedMessages();
    // The carry runs through the digits without changing their width: 0099 becomes 0100.
    EXPECT_EQ (editor.controls.field.control.getText(), "JOB0100");
    EXPECT_EQ (form.job_number.get(), "JOB0100");

    editor.controls.addOne.triggerClick();
    zarn::test::runPostedMessages();
    // The button counts from the remembered number and not from the field, so a second click gives
    // JOB0100 again.
    EXPECT_EQ (form.job_number.get(), "JOB0100");

    // The form drives the field too: a reset empties it.
    form.resetToDefaults();
    zarn::test::runPostedMessages();
    EXPECT_EQ (editor.controls.field.control.getText(), "");
}

TEST (RememberedNumberEditor, ACompletedRequestRemembersTheEnteredNumber)
{
    zarn::test::TemporaryFolder folder;
    const auto file = folder.getChildFile ("rpno.ovd");

    zarn::UnionFormGeneratorState form;
    zarn::UnionContractIdentifierEditor editor (form, file);

    editor.rememberEnteredNumber();
    // An empty number is not remembered, so no file appears.
    EXPECT_FALSE (file.exists());
    EXPECT_FALSE (editor.controls.addOne.isVisible());

    form.rpno = "RP-0009";
    zarn::test::runPostedMessages();
    EXPECT_EQ (editor.controls.field.control.getText(), "RP-0009");
    editor.rememberEnteredNumber();

    // Compares the whole file, including its line endings, so any change to the stored format
    // shows up here.
    EXPECT_EQ (file.loadFileAsString(),
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<LastRPNO contract_number=\"RP-0009\"/>\r\n");
    EXPECT_EQ (editor.controls.hint.getText(), "The last RPNo entered on this device was RP-0009");
    EXPECT_TRUE (editor.controls.addOne.isVisible());

    // A page built afterwards offers the next number.
    zarn::UnionFormGeneratorState nextForm;
    zarn::UnionContractIdentifierEditor next (nextForm, file);
    next.controls.addOne.triggerClick();
    zarn::test::runPostedMessages();
    EXPECT_EQ (nextForm.rpno.get(), "RP-0010");

    form.rpno = "";
    editor.rememberEnteredNumber();
    // Emptying the form must not wipe out the number remembered before.
    EXPECT_EQ (editor.controls.hint.getText(), "The last RPNo entered on this device was RP-0009");
    EXPECT_TRUE (file.loadFileAsString().contains ("RP-0009"));
}

TEST (RememberedNumberEditor, LayoutPutsTheFieldLeftAndTheHintAndButtonRight)
{
    // Declared before the editor, so the editor is gone before the default look-and-feel is reset.
    const ScopedLightTheme lightTheme;
    zarn::test::TemporaryFolder folder;
    const auto file = folder.getChildFile ("jobno.ovd");

    zarn::SagFormGeneratorState form;
    zarn::JobNumberEditor editor (form, file);
    editor.setBounds (0, 0, 800, 75);

    // Margins of 25 leave 750 of the 800 pixels: 360 for the field, a gap of 15 and 375 for the
    // hint.
    EXPECT_EQ (editor.controls.field.getBounds(), juce::Rectangle<int> (25, 25, 360, 25));
    EXPECT_EQ (editor.controls.hint.getBounds(), juce::Rectangle<int> (400, 25, 375, 25));

    // The hint that names the last number has no room beside the button: it goes under the
    // field, which takes the row but for the button.
    editor.setLastJobNumber ("SAG2023-0041");
    EXPECT_GT (editor.getContentHeight(), 75);
    // The new height is only reported by the editor; its owner has to apply it, as the test does
    // here.
    editor.setSize (800, editor.getContentHeight());
    EXPECT_EQ (editor.controls.addOne.getBounds(), juce::Rectangle<int> (675, 20, 100, 35));
    // The button starts at 675; less the gap of 15 and the left margin of 25, that leaves 635 for
    // the field.
    EXPECT_EQ (editor.controls.field.getBounds(), juce::Rectangle<int> (25, 25, 635, 25));
    EXPECT_EQ (editor.controls.hint.getY(), 55);
    EXPECT_EQ (editor.controls.hint.getBottom() + 25, editor.getContentHeight());
    EXPECT_TRUE (zarn::test::findTextThatDoesNotFit (editor).isEmpty()) << zarn::test::findTextThatDoesNotFit (editor).joinIntoString ("\n");

    // Wide enough, it stays beside the button.
    editor.setSize (1400, 75);
    EXPECT_EQ (editor.getContentHeight(), 75);
    EXPECT_EQ (editor.controls.hint.getY(), 25);
    EXPECT_LE (editor.controls.hint.getRight() + 15, editor.controls.addOne.getX());
    EXPECT_TRUE (zarn::test::findTextThatDoesNotFit (editor).isEmpty()) << zarn::test::findTextThatDoesNotFit (editor).joinIntoString ("\n");
    editor.setSize (800, editor.getContentHeight());

    editor.setLastJobNumber ("");
    EXPECT_FALSE (editor.controls.addOne.isVisible());

    editor.setLastJobNumber ("SAG2023-0041");
    form.job_number = "SAG2023-0042";
    const auto image = editor.createComponentSnapshot (editor.getLocalBounds());

    if (const auto* shot = std::getenv ("ZARN_UNION_SCREENSHOT"))
    {
        // The stream would append to an earlier picture, so that is deleted first.
        juce::File (shot).deleteFile();
        juce::FileOutputStream out { juce::File (shot) };
        juce::PNGImageFormat().writeImageToStream (image, out);
    }

    // The corner and a point ten pixels inside have different colours, and both rely on the light
    // theme set above.
    EXPECT_EQ (image.getPixelAt (0, 0), juce::Colour (0xffc2c2c2));
    EXPECT_EQ (image.getPixelAt (10, 10), juce::Colours::white);
}
