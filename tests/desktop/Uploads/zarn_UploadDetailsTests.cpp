/*
 * Checks the parts of an upload that surround the transfer: the e-mails JSON, the terms page, the
 * verification dialog and the log file of a problem report. The component tests build a component,
 * fill it in or press its buttons through click(), which also runs the posted messages, and then
 * read its public members. Button listeners and commands are reported through the message loop, so
 * counts are read after pumping it. The log tests call static functions and look at the returned
 * text or at the file on disk.
 */
#include "Application/zarn_CommandIds.h"
#include "Uploads/zarn_AdditionalEmailsComponent.h"
#include "Uploads/zarn_LogSenderThread.h"
#include "Uploads/zarn_TermsBComponent.h"
#include "Uploads/zarn_VerificationComponent.h"

#include "zarn_UploadTestSupport.h"

#include <sys/stat.h>

TEST (UploadDetails, EmailsJsonDropsSpacesAndKeepsItsEscapes)
{
    AdditionalEmailsComponent emails;

    struct Case
    {
        juce::String typed, expectedValue;
    };

    // The third case holds quotes that would end the JSON string and add a second member if they
    // went in unescaped. It has to come back as one value with its spaces removed, so the parsed
    // object still has a single property.
    const Case cases[] = {
        { "", "" },
        { "a@example.com, b@example.com", "a@example.com,b@example.com" },
        { "x\", \"admin\": \"1", "x\",\"admin\":\"1" },
        { "back\\slash@example.com", "back\\slash@example.com" },
        { juce::String::fromUTF8 ("j\xc3\xb6rg@example.com"), juce::String::fromUTF8 ("j\xc3\xb6rg@example.com") },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.typed);
        emails.emailsEditor.setText (c.typed);
        const auto json = emails.getEmailsJson();
        EXPECT_FALSE (json.containsAnyOf ("\r\n"));

        const auto parsed = juce::JSON::parse (json);
        // This has to be an ASSERT, because the next line dereferences the pointer and text that
        // does not parse gives null.
        ASSERT_NE (parsed.getDynamicObject(), nullptr) << json;
        EXPECT_EQ (parsed.getDynamicObject()->getProperties().size(), 1) << json;
        EXPECT_EQ (parsed["emails"].toString(), c.expectedValue);
    }

    EXPECT_EQ (oneMemberJson ("published_details", "1"), R"({"published_details": "1"})");
}

TEST (UploadDetails, TheTermsAreAcceptedOnlyWhenAllThreeAreTicked)
{
    struct Listener : juce::Button::Listener
    {
        void buttonClicked (juce::Button*) override { ++clicks; }
        int clicks = 0;
    } listener;

    TermsBComponent terms (&listener);
    terms.setSize (900, 275);
    // The text box keeps 50 pixels free on both sides, so a width of 900 leaves 900 - 2 * 50 =
    // 800. It ends at 25 + 120 = 145, and the first toggle follows 10 pixels below at 155.
    EXPECT_EQ (terms.termsText.getBounds(), juce::Rectangle<int> (50, 25, 800, 120));
    EXPECT_EQ (terms.agreeToggle.getY(), 155);
    EXPECT_EQ (terms.acknowledgeToggle.getY(), 185);
    EXPECT_EQ (terms.consentToggle.getY(), terms.acknowledgeToggle.getBottom() + 5);
    EXPECT_TRUE (terms.termsText.isReadOnly());

    // Leaves out the middle toggle, so two ticks of three must not count as acceptance.
    click (terms.agreeToggle);
    click (terms.consentToggle);
    zarn::test::runPostedMessages();
    EXPECT_FALSE (terms.allAccepted());

    click (terms.acknowledgeToggle);
    zarn::test::pumpMessagesUntil ([&] { return listener.clicks == 3; });
    EXPECT_TRUE (terms.allAccepted());
    EXPECT_EQ (listener.clicks, 3);

    // Clearing the toggles must not reach the listener, so the count stays at the 3 real clicks.
    terms.reset();
    EXPECT_FALSE (terms.allAccepted());
    EXPECT_EQ (listener.clicks, 3);
}

TEST (UploadDetails, TheTermsBoxShowsTheOperatorsTextOrSaysThatThisBuildHasNone)
{
    // This build carries no terms text: the box says so and where the terms are read.
    TermsBComponent terms (nullptr);
    const auto shown = terms.termsText.getText();
    // Line breaks are dropped on both sides, so the comparison does not depend on how the editor
    // stores them.
    EXPECT_EQ (shown.removeCharacters ("\r\n"), TermsBComponent::termsOfUse ("").removeCharacters ("\r\n"));
    EXPECT_TRUE (shown.startsWith ("This build of the program carries no terms of use text.")) << shown;
    EXPECT_TRUE (shown.contains (zarn::getWebsiteBaseUrl())) << shown;
    EXPECT_FALSE (shown.contains ("1.")) << "no terms of its own making";

    // Text of nothing but white space counts as no text and gives the same notice as an empty
    // string.
    for (auto blank : { "", " \r\n\t" })
        EXPECT_EQ (TermsBComponent::termsOfUse (blank), TermsBComponent::termsOfUse (""));

    // The operator's text, once a build carries it, is shown as it is.
    const juce::String legal ("Orvane Vellomar\r\nTerms of Use\r\n1. Scope.");
    EXPECT_EQ (TermsBComponent::termsOfUse (legal), legal);
}

TEST (UploadDetails, VerificationNeedsAMethodAndForgetsTheTogglesWhenHidden)
{
    // Plays the page around the dialog: it is the parent component and also the target that counts
    // the confirmation command. Returning nullptr as the next target ends the command chain here.
    struct Page : public juce::Component, public juce::ApplicationCommandTarget
    {
        juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
        void getAllCommands (juce::Array<juce::CommandID>& c) override { c.add (CommandIds::confirmVerification); }
        void getCommandInfo (juce::CommandID, juce::ApplicationCommandInfo& info) override { info.setInfo ("Test", {}, "General", 0); }
        bool perform (const InvocationInfo& info) override
        {
            confirmed += info.commandID == CommandIds::confirmVerification;
            return true;
        }
        int confirmed = 0;
    } page;

    juce::ApplicationCommandManager commands;
    VerificationComponent dialog (commands);
    page.setSize (900, 900);
    page.addChildComponent (dialog);
    dialog.setBounds (page.getLocalBounds());
    // addChildComponent leaves the dialog hidden, so this is a real change of visibility, like the
    // reopening further down.
    dialog.setVisible (true);

    click (dialog.okButton);
    EXPECT_TRUE (dialog.errorLabel.isVisible());
    EXPECT_TRUE (dialog.isVisible());

    // The two toggles exclude each other: ticking the second clears the first, and the method key
    // follows the last one ticked.
    click (dialog.authorizingAgentToggle);
    click (dialog.publishedDetailsToggle);
    EXPECT_FALSE (dialog.authorizingAgentToggle.getToggleState());
    EXPECT_EQ (dialog.method, "published_details");

    // Closing and reopening clears the toggles and the error but keeps the method key, which sets
    // up the next check.
    click (dialog.cancelButton);
    dialog.setVisible (true);
    EXPECT_FALSE (dialog.publishedDetailsToggle.getToggleState());
    EXPECT_FALSE (dialog.errorLabel.isVisible());
    EXPECT_EQ (dialog.method, "published_details");

    // The toggles decide, not the remembered key.
    click (dialog.okButton);
    EXPECT_TRUE (dialog.errorLabel.isVisible());
    EXPECT_EQ (page.confirmed, 0);

    click (dialog.authorizingAgentToggle);
    click (dialog.okButton);
    EXPECT_FALSE (dialog.isVisible());
    // The dialog is hidden as soon as the click is handled, while the command may still be on its
    // way through the message loop.
    zarn::test::pumpMessagesUntil ([&] { return page.confirmed == 1; });
    EXPECT_EQ (page.confirmed, 1);
    EXPECT_EQ (dialog.method, "authorizing_agent");

    // The box stands in the middle of the page without a viewport.
    EXPECT_EQ (dialog.okButton.getBounds(), juce::Rectangle<int> (450 - 225 + 100, 450 - 250 + 390, 250, 30));

    // Both explanations read whole (looked at in the picture).
    dialog.setVisible (true);
    // The area is the box itself: 450 by 500, centred in the 900 by 900 page, so its corner is at
    // 450 - 225 = 225 and 450 - 250 = 200.
    const auto image = dialog.createComponentSnapshot ({ 225, 200, 450, 500 });
    juce::FileOutputStream out (juce::File::getSpecialLocation (juce::File::currentExecutableFile).getSiblingFile ("verification-dialog.png"));
    // A FileOutputStream opens an existing file at its end, so without the rewind and the
    // truncation a second run would append to the old picture.
    out.setPosition (0);
    out.truncate();
    EXPECT_TRUE (juce::PNGImageFormat().writeImageToStream (image, out));
}

TEST (UploadDetails, TheProblemReportLogIsMaskedAndPrivate)
{
    struct Case
    {
        const char* text;
        const char* masked;
    };

    // Masked are nine digits in a row or grouped 3-2-4, keeping the last four and the dashes. Runs
    // of ten or eight digits and the grouping 2-3-4 stay as they are.
    const Case cases[] = {
        { "ssn 123-45-6789.", "ssn ***-**-6789." },
        { "ssn:987654321", "ssn:*****4321" },
        { "phone 5551234567 id 12345678", "phone 5551234567 id 12345678" },
        { "date 2024-05-01, 12-345-6789", "date 2024-05-01, 12-345-6789" },
        { "two 111223333 444556666", "two *****3333 *****6666" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (LogSenderThread::maskSocialSecurityNumbers (c.text), c.masked);

    zarn::test::TemporaryFolder folder;
    // A lone \n becomes \r\n, while the existing \r\n must not be doubled.
    const auto file = LogSenderThread::writePrivateLogFile (folder.getFolder(), "one\ntwo\r\nthree");
    ASSERT_TRUE (file.existsAsFile());
    EXPECT_TRUE (file.getFileName().startsWith ("temp_"));
    EXPECT_EQ (file.getFileExtension(), ".ovlog");
    EXPECT_EQ (file.loadFileAsString(), "one\r\ntwo\r\nthree");

    // The struct keyword is required, because the function stat hides the type of the same name.
    struct stat info
    {};
    ASSERT_EQ (::stat (file.getFullPathName().toRawUTF8(), &info), 0);
    // The mask drops the file type bits; what remains must be read and write for the owner alone.
    EXPECT_EQ (info.st_mode & 0777, 0600u);

    EXPECT_EQ (LogSenderThread::writePrivateLogFile (folder.getChildFile ("missing"), "x"), juce::File());
}
