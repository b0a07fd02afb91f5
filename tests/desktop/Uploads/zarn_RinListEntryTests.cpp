#include "Application/zarn_CommandIds.h"
#include "Uploads/zarn_RinListEntry.h"
#include "Uploads/zarn_UploadIcons.h"

#include "zarn_ScriptedPrompts.h"
#include "zarn_UploadTestSupport.h"

#include <juce_cryptography/juce_cryptography.h>

namespace
{
/** A page that counts the "Prompt For Attribution" commands it receives. */
struct CountingPage : public juce::Component, public juce::ApplicationCommandTarget
{
    juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
    void getAllCommands (juce::Array<juce::CommandID>& c) override { c.add (CommandIds::promptForAttribution); }
    void getCommandInfo (juce::CommandID, juce::ApplicationCommandInfo& info) override { info.setInfo ("Test", {}, "General", 0); }
    bool perform (const InvocationInfo& info) override
    {
        prompts += info.commandID == CommandIds::promptForAttribution ? 1 : 0;
        return true;
    }

    int prompts = 0;
};

int visibleThumbnails (const RinListEntry& row)
{
    int n = 0;

    for (auto* t : row.thumbnails)
        n += t->isVisible() ? 1 : 0;

    return n;
}
} // namespace

class RinListEntryTest : public ::testing::Test
{
protected:
    RinListEntry& makeRow (bool fileRow)
    {
        row = std::make_unique<RinListEntry> (commands, prompts, fileRow, true, ! fileRow, UploadIcons::soundwave());
        row->setBounds (0, 0, 1200, 50);
        return *row;
    }

    zarn::test::TemporaryFolder folder;
    juce::ApplicationCommandManager commands;
    zarn::test::ScriptedPrompts prompts;
    std::unique_ptr<RinListEntry> row;
};

TEST_F (RinListEntryTest, AFileRowHoldsOneImageAndShowsItsIconWithoutOne)
{
    auto& entry = makeRow (true);
    EXPECT_TRUE (entry.iconButton.isVisible());

    entry.addImage (writeUploadPng (folder.getFolder(), "a.png", juce::Colours::red).getFullPathName());
    entry.addImage (writeUploadPng (folder.getFolder(), "b.png", juce::Colours::green).getFullPathName());

    ASSERT_EQ (entry.images.size(), 1);
    EXPECT_EQ (entry.thumbnails.size(), 1);
    EXPECT_TRUE (entry.images[0].path.endsWith ("b.png"));
    EXPECT_FALSE (entry.iconButton.isVisible());

    click (entry.removeImageButton.button);
    zarn::test::pumpMessagesUntil ([&] { return entry.images.isEmpty(); });
    EXPECT_EQ (entry.thumbnails.size(), 0);
    EXPECT_TRUE (entry.iconButton.isVisible());
}

TEST_F (RinListEntryTest, AReleaseRowShowsSevenThumbnailsAndCountsTheRest)
{
    auto& entry = makeRow (false);
    const auto image = writeUploadPng (folder.getFolder(), "c.png", juce::Colours::blue).getFullPathName();

    for (int i = 0; i < 9; ++i)
        entry.addImage (image);

    EXPECT_EQ (entry.images.size(), 9);
    EXPECT_EQ (visibleThumbnails (entry), 7);
    EXPECT_TRUE (entry.moreImages.isVisible());
    EXPECT_EQ (entry.moreImages.getCount(), 2);
    EXPECT_EQ (entry.moreImages.getX(), 10 + 7 * 60);

    entry.removeLastImage();
    EXPECT_EQ (visibleThumbnails (entry), 7);
    EXPECT_EQ (entry.moreImages.getCount(), 1);

    entry.removeLastImage();
    EXPECT_FALSE (entry.moreImages.isVisible());
    EXPECT_TRUE (entry.pendingImages.isEmpty());
}

TEST_F (RinListEntryTest, ButtonsStandFromTheRightInTheirOrder)
{
    auto& file = makeRow (true);
    EXPECT_EQ (file.removeRinButton.getBounds(), juce::Rectangle<int> (1065, 0, 135, 50));
    EXPECT_EQ (file.removeImageButton.getBounds(), juce::Rectangle<int> (920, 0, 135, 50));
    EXPECT_EQ (file.attachButton.getBounds(), juce::Rectangle<int> (775, 0, 135, 50));
    EXPECT_FALSE (file.linerNotesButton.isVisible());

    auto& release = makeRow (false);
    EXPECT_EQ (release.removeImageButton.getX(), 1065);
    EXPECT_EQ (release.linerNotesButton.getX(), 775);
    EXPECT_FALSE (release.removeRinButton.isVisible());
}

TEST_F (RinListEntryTest, DigestsAreOverPixelsOrBytesAndZeroForAnUnreadableFile)
{
    const auto red = writeUploadPng (folder.getFolder(), "red.png", juce::Colours::red);
    const auto blue = writeUploadPng (folder.getFolder(), "blue.png", juce::Colours::blue);
    const auto text = folder.getChildFile ("notes.png");
    ASSERT_TRUE (text.replaceWithText ("not a picture"));

    const auto redDigest = RinListEntry::imageDigest (red.getFullPathName());
    EXPECT_EQ (redDigest.length(), 32);
    EXPECT_TRUE (redDigest.containsOnly ("0123456789abcdef"));
    EXPECT_NE (redDigest, RinListEntry::imageDigest (blue.getFullPathName()));
    EXPECT_NE (redDigest, juce::MD5 (red).toHexString()); // pixels, not the file's bytes

    EXPECT_EQ (RinListEntry::imageDigest (text.getFullPathName()), juce::MD5 (text).toHexString());
    EXPECT_EQ (RinListEntry::imageDigest (folder.getChildFile ("missing.png").getFullPathName()), juce::String::repeatedString ("0", 32));

    // A file that is not an image still counts as attached, shown as the placeholder.
    auto& entry = makeRow (true);
    entry.addImage (text.getFullPathName());
    EXPECT_EQ (entry.images.size(), 1);
    EXPECT_EQ (entry.thumbnails[0]->getImage().getWidth(), 512);
}

TEST_F (RinListEntryTest, EveryClosedChooserAsksForCreditsOnceTheRowIsPlaced)
{
    CountingPage page;
    juce::Component section;
    page.addAndMakeVisible (section);
    auto& entry = makeRow (false);

    // Not placed: no command.
    prompts.queueFiles ({});
    click (entry.attachButton.button);
    zarn::test::pumpMessages (100);
    EXPECT_EQ (page.prompts, 0);

    section.addAndMakeVisible (entry);
    const auto image = writeUploadPng (folder.getFolder(), "d.png", juce::Colours::red);

    prompts.queueFiles ({ image, image });
    click (entry.attachButton.button);
    zarn::test::pumpMessagesUntil ([&] { return page.prompts == 1; });
    EXPECT_EQ (page.prompts, 1);
    EXPECT_EQ (entry.pendingImages.size(), 2);
    EXPECT_EQ (entry.images.size(), 2);
    EXPECT_EQ (prompts.filesAsked.getLast().request.title, "Select Image");
    EXPECT_EQ (prompts.filesAsked.getLast().request.patterns, "*.png;*.jpg;*.jpeg");

    // Cancelled: nothing attached, the prompt still comes.
    prompts.queueFiles ({});
    click (entry.attachButton.button);
    zarn::test::pumpMessagesUntil ([&] { return page.prompts == 2; });
    EXPECT_EQ (page.prompts, 2);
    EXPECT_EQ (entry.images.size(), 2);

    section.removeChildComponent (&entry);
}
