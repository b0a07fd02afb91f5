/*
 * Tests a header that shows a title, a badge, a user name, a logout button and an account picture,
 * and on its own the image button that clips to an ellipse. HeaderFixture builds a fresh header
 * for each of its tests, which read the outcome back through the header's getters. A picture goes
 * from setProfileImage to a background decode and returns through the message loop, so a test has
 * to pump messages before pictureOf shows it. Pictures are told apart by width: 59 is the default
 * one, and the test pictures have other widths.
 */
#include "Navigation/zarn_HeaderComponent.h"

#include "zarn_RecordingBrowser.h"
#include "zarn_StandInService.h"
#include "zarn_TestSupport.h"

#include <gtest/gtest.h>

namespace
{
struct HeaderFixture : public ::testing::Test
{
    HeaderFixture() { header.setSize (1000, 65); }

    /** Sets the picture and waits until it is decoded. */
    void showPicture (const juce::File& file)
    {
        // Setting an existing file turns isReadingPicture on before the call returns, so the wait
        // cannot end too early; an empty file leaves it off. The ASSERT returns from this helper
        // only, and the calling test carries on after a timeout.
        header.setProfileImage (file);
        ASSERT_TRUE (zarn::test::pumpMessagesUntil ([this] { return ! header.isReadingPicture(); }));
    }

    // Declared before the header that is built from it, so it is constructed first and destroyed
    // last.
    juce::ApplicationCommandManager commands;
    HeaderComponent header { commands };
};

juce::Image pictureOf (HeaderComponent& header)
{
    return header.getPicture().getNormalImage();
}
} // namespace

TEST_F (HeaderFixture, LaysOutThePictureNameAndLogoutButton)
{
    // The picture ends at 914 + 82 = 996 and is 65 - 8 = 57 high, which leaves 4 pixels to the
    // edges. The name and the logout button both end at 910, 4 pixels left of the picture, and the
    // button starts at 10 + 22 = 32, right below the name.
    EXPECT_EQ (header.getPicture().getBounds(), juce::Rectangle<int> (914, 4, 82, 57));
    EXPECT_EQ (header.getUserNameLabel().getBounds(), juce::Rectangle<int> (0, 10, 910, 22));
    EXPECT_EQ (header.getLogoutButton().getBounds(), juce::Rectangle<int> (780, 32, 130, 23));
    EXPECT_EQ (header.getLogoutButton().getButtonText(), "Logout");
    EXPECT_EQ (header.getTitleLabel().getText(), "Entries");

    // The picture shrinks to 60 - 8 = 52 and takes the whole width, so the button has to collapse
    // to nothing.
    header.setSize (60, 65);
    EXPECT_EQ (header.getPicture().getBounds(), juce::Rectangle<int> (4, 4, 52, 57));
    EXPECT_EQ (header.getLogoutButton().getWidth(), 0);
}

TEST_F (HeaderFixture, AClickAtTheLogoutButtonsCentreReachesIt)
{
    header.setTitle ("Exports", "Beta");
    // A hit test finds nothing in an invisible component. The point tried is (780 + 65, 32 + 11) =
    // (845, 43).
    header.setVisible (true);

    // The component a click lands on is the one the hit test finds there.
    const auto centre = header.getLogoutButton().getBounds().getCentre();
    EXPECT_EQ (header.getComponentAt (centre), &header.getLogoutButton());
}

TEST_F (HeaderFixture, TheBadgeShowsOnlyWithTextAndTheTitleStaysPut)
{
    header.setTitle ("Exports", "Beta");
    EXPECT_EQ (header.getTitleLabel().getText(), "Exports");
    EXPECT_TRUE (header.getBadge().isVisible());
    EXPECT_EQ (header.getBadge().getText(), "Beta");
    EXPECT_GT (header.getBadge().getX(), 30);
    // Taken while the badge shows, so the comparison below fails if hiding the badge shifts the
    // title.
    const auto titleBounds = header.getTitleLabel().getBounds();

    header.setTitle ("Settings", {});
    EXPECT_EQ (header.getTitleLabel().getText(), "Settings");
    EXPECT_FALSE (header.getBadge().isVisible());
    EXPECT_EQ (header.getTitleLabel().getBounds(), titleBounds);
}

TEST_F (HeaderFixture, APictureIsDecodedByItsExtensionOrItsFirstBytes)
{
    zarn::test::TemporaryFolder folder;
    juce::Image red (juce::Image::ARGB, 12, 12, true);
    red.clear (red.getBounds(), juce::Colours::red);

    const auto withoutExtension = folder.getChildFile ("picture");
    {
        // The block closes the stream, so the file is complete before the header reads it.
        juce::FileOutputStream out (withoutExtension);
        ASSERT_TRUE (juce::JPEGImageFormat().writeImageToStream (red, out));
    }

    showPicture (withoutExtension);
    ASSERT_TRUE (pictureOf (header).isValid());
    EXPECT_EQ (pictureOf (header).getWidth(), 12);

    const auto png = folder.getChildFile ("picture.png");
    {
        juce::FileOutputStream out (png);
        ASSERT_TRUE (juce::PNGImageFormat().writeImageToStream (red.rescaled (20, 20), out));
    }

    showPicture (png);
    EXPECT_EQ (pictureOf (header).getWidth(), 20);

    // A large one is kept no larger than the header needs.
    const auto large = folder.getChildFile ("large.jpg");
    {
        juce::FileOutputStream out (large);
        ASSERT_TRUE (juce::JPEGImageFormat().writeImageToStream (red.rescaled (2000, 1000), out));
    }

    showPicture (large);
    // The longer side is brought down to 256 and the shape is kept: 2000 x 1000 times 0.128 is 256
    // x 128.
    EXPECT_EQ (pictureOf (header).getBounds(), juce::Rectangle<int> (0, 0, 256, 128));

    showPicture ({});
    EXPECT_EQ (pictureOf (header).getWidth(), 59);
}

TEST_F (HeaderFixture, APictureThatCannotBeDecodedIsLoggedAndTheOldOneStays)
{
    zarn::test::TemporaryFolder folder;
    const auto broken = folder.getChildFile ("broken.png");
    ASSERT_TRUE (broken.replaceWithText ("not a picture"));
    const auto missing = folder.getChildFile ("missing.jpg");
    const auto truncated = folder.getChildFile ("truncated.png");
    {
        juce::MemoryOutputStream png;
        juce::Image image (juce::Image::RGB, 30, 30, true);
        ASSERT_TRUE (juce::PNGImageFormat().writeImageToStream (image, png));
        // The first half still begins with the PNG signature, so the type looks right and the
        // damage only shows while decoding.
        ASSERT_TRUE (truncated.replaceWithData (png.getData(), png.getDataSize() / 2));
    }

    const auto truncatedJpeg = folder.getChildFile ("truncated.jpg");
    {
        juce::MemoryOutputStream jpeg;
        juce::Image image (juce::Image::RGB, 64, 64, true);
        ASSERT_TRUE (juce::JPEGImageFormat().writeImageToStream (image, jpeg));
        ASSERT_TRUE (truncatedJpeg.replaceWithData (jpeg.getData(), 40));
    }

    for (auto& file : { broken, missing, truncated, truncatedJpeg })
    {
        SCOPED_TRACE (file.getFileName());
        // A new capture for each file, so the message logged for one cannot satisfy the check for
        // the next.
        zarn::test::ScopedLogCapture log;
        showPicture (file);

        EXPECT_EQ (pictureOf (header).getWidth(), 59);
        EXPECT_TRUE (log.contains ("[ERROR] Image decode failure\n\tAn unsupported image type has been encountered, or the "
                                   "file could not be opened for reading.\n\tImage file: "
                                   + file.getFullPathName()));
    }
}

TEST_F (HeaderFixture, APictureIsDecodedOffTheMessageThreadAndOnlyTheLastOneShows)
{
    zarn::test::TemporaryFolder folder;
    const auto file = folder.getChildFile ("picture.png");
    {
        juce::FileOutputStream out (file);
        ASSERT_TRUE (juce::PNGImageFormat().writeImageToStream (juce::Image (juce::Image::RGB, 30, 30, true), out));
    }

    // Nothing is decoded in the call; the picture comes once the message loop runs.
    header.setProfileImage (file);
    EXPECT_TRUE (header.isReadingPicture());
    EXPECT_EQ (pictureOf (header).getWidth(), 59);
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([this] { return pictureOf (header).getWidth() == 30; }));

    // Signing out while the picture is decoded leaves the default picture.
    header.setProfileImage ({});
    header.setProfileImage (file);
    header.setProfileImage ({});
    EXPECT_FALSE (header.isReadingPicture());
    // Gives a decode that had already started time to deliver; its late result must not replace
    // the default picture.
    zarn::test::pumpMessages (300);
    EXPECT_EQ (pictureOf (header).getWidth(), 59);

    // A header closed while a picture is decoded goes without waiting for a message.
    {
        juce::ApplicationCommandManager otherCommands;
        HeaderComponent closing (otherCommands);
        closing.setProfileImage (file);
    }

    // Runs what the closed header's decode may have posted; a callback that still used the header
    // would touch a destroyed object here.
    zarn::test::runPostedMessages();
}

TEST_F (HeaderFixture, ThePictureOpensTheAccountPage)
{
    zarn::test::StandInService service;
    zarn::test::ScopedStandInEndpoints endpoints (service);
    zarn::test::RecordingBrowser browser;

    // triggerClick posts the click and returns, so the address has to be waited for.
    header.getPicture().triggerClick();
    EXPECT_EQ (browser.waitForAddress(), juce::String (service.baseUrl()) + "account");
}

TEST (RoundedImageButton, DrawsInsideTheEllipseAndFadesWhenDisabled)
{
    juce::Image blue (juce::Image::ARGB, 40, 40, true);
    blue.clear (blue.getBounds(), juce::Colours::blue);

    zarn::RoundedImageButton button;
    // Full opacity and no overlay colours, so transparency in the snapshots comes from the
    // button's own drawing.
    button.setImages (false, true, false, blue, 1.0f, {}, blue, 1.0f, {}, blue, 1.0f, {});
    button.setSize (40, 40);

    auto snapshot = button.createComponentSnapshot (button.getLocalBounds());
    EXPECT_EQ (snapshot.getPixelAt (20, 20).getAlpha(), 255);
    // This pixel lies about 26 from the centre, inside the square image but outside the circle of
    // radius 20.
    EXPECT_EQ (snapshot.getPixelAt (1, 1).getAlpha(), 0);

    button.setEnabled (false);
    snapshot = button.createComponentSnapshot (button.getLocalBounds());
    // Disabled, the image is drawn at about three tenths of its opacity: 0.3 * 255 = 76.5.
    EXPECT_NEAR (snapshot.getPixelAt (20, 20).getAlpha(), 77, 3);
}
