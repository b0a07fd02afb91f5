// The pages of the "Exports" wizard on their own: the completeness check of the file page, the
// prompts, the social-media and split-sheet pages and what they show after every change.

#include "zarn_ExportsTestSupport.h"
#include "zarn_PictureFixtures.h"

// Runs the check on its own, without page or prompts. It passes only when no field is missing and
// a single album name is used, and only then does it return table rows.
TEST_F (ExportsTest, TheCompletenessCheckNamesEveryMissingFieldAndOneAlbumOnly)
{
    // The kind decides whether an album is required: 2, 3 and 9 report a missing one, 5 does not.
    // Problems of one file are listed as artist, title, album. Album names are compared with their
    // case, so "LP" and "lp" count as two.
    const struct
    {
        const char* name;
        int kind;
        std::vector<ExportTrack> tracks;
        juce::StringArray problems;
        bool multipleAlbums;
    } cases[] = {
        { "complete release", 9, { { "A", "Band", "LP", "1" }, { "B", "Band", "LP", "2" }, { "C", "Band", "LP", "3" } }, {}, false },
        { "no artist", 5, { { "A", "", "LP" } }, { "f0.rin  -  Missing Artist Name" }, false },
        { "no title", 5, { { "", "Band", "LP" } }, { "f0.rin  -  Missing Song Title" }, false },
        { "no album, label-style", 3, { { "A", "Band", "" } }, { "f0.rin  -  Missing Album/EP Name" }, false },
        { "no album, other kind", 5, { { "A", "Band", "" } }, {}, false },
        { "nothing", 2, { { "", "", "" } }, { "f0.rin  -  Missing Artist Name", "f0.rin  -  Missing Song Title", "f0.rin  -  Missing Album/EP Name" }, false },
        { "albums differ in case", 9, { { "A", "Band", "LP" }, { "B", "Band", "lp" } }, {}, true },
        { "incomplete and two albums", 9, { { "", "Band", "LP" }, { "B", "Band", "EP" } }, { "f0.rin  -  Missing Song Title" }, true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        juce::Array<juce::File> files;

        // The index becomes the file name quoted in the expected problems: the first track is
        // always f0.rin.
        for (size_t i = 0; i < c.tracks.size(); ++i)
            files.add (writeRin ("f" + juce::String ((int) i) + ".rin", c.tracks[i]));

        const auto check = ReportFileSelector::checkRinCompleteness (getReportTypeById (c.kind), files);
        EXPECT_EQ (check.problems, c.problems);
        EXPECT_EQ (check.multipleAlbums, c.multipleAlbums);
        EXPECT_EQ (check.passed(), c.problems.isEmpty() && ! c.multipleAlbums);
        // Rows are all or nothing: the complete release gives 3, while the two complete files
        // whose albums differ in case give 0.
        EXPECT_EQ (check.rows.size(), check.passed() ? c.tracks.size() : 0u);

        // The album message takes precedence. The last case also lacks a title, yet its alert must
        // still open with the album text.
        if (c.multipleAlbums)
        {
            EXPECT_TRUE (check.alertMessage().startsWith ("Multiple album/EP names were found in the selected RIN files.")) << check.alertMessage();
        }
        else if (! c.problems.isEmpty())
        {
            EXPECT_EQ (check.alertMessage(), "The following files contain incomplete information:\n\n" + c.problems.joinIntoString ("\n") + "\n\nThe missing information must be added before generating a report.");
        }
    }

    // A file that can't be read counts as missing its artist and its title.
    const auto damaged = folder.getChildFile ("damaged.rin");
    // Checked with kind 5, which needs no album, so two problems are expected and not three.
    damaged.replaceWithText ("not a RIN");
    EXPECT_EQ (ReportFileSelector::checkRinCompleteness (getReportTypeById (5), { damaged }).problems,
               juce::StringArray ("damaged.rin  -  Missing Artist Name", "damaged.rin  -  Missing Song Title"));
}

TEST_F (ExportsTest, TheFilePageEmptiesItsTableAndDisablesGenerateWhenAChoiceFails)
{
    chooseKind (9);
    // Goes straight to the file page, whatever step NEXT has led to.
    wizard->showPage (wizard->getFilePage());
    auto& page = wizard->getFilePage();
    auto& table = page.getFileSelector().getTable();

    const auto one = writeRin ("one.rin", { "A", "Band", "LP", "1" });
    const auto two = writeRin ("two.rin", { "B", "Band", "LP", "2" });
    // The files are handed over in reverse of their alphabetical order, so a table that sorted
    // them would be noticed.
    prompts.queueFiles ({ two, one });
    click (page.getFileSelector().getSelectButton());
    ASSERT_EQ (table.getData().getNumRows(), 2);
    EXPECT_EQ (table.getCellText ("Selected RINs", 0), "   two.rin"); // the chooser's order
    EXPECT_TRUE (page.getGenerateButton().isEnabled());

    // Each column shows its texts whole and the columns fill the table.
    table.setSize (900, 200);
    int total = 0;

    // juce numbers table columns from 1, as 0 is not a valid column id.
    for (int column = 1; column <= 4; ++column)
    {
        EXPECT_GE (table.getHeader().getColumnWidth (column), table.getWidthToShowColumn (column)) << column;
        total += table.getHeader().getColumnWidth (column);
    }

    EXPECT_EQ (total, 900);

    // Kind 9 needs an album and this file has none. The failed choice also drops the two good rows
    // shown before; the table does not fall back to them.
    prompts.queueFiles ({ writeRin ("bad.rin", { "C", "Band", "" }) });
    click (page.getFileSelector().getSelectButton());
    EXPECT_EQ (prompts.notices, juce::StringArray ("Cannot generate report"));
    EXPECT_EQ (table.getData().getNumRows(), 0);
    EXPECT_FALSE (page.getGenerateButton().isEnabled());

    // Cancelling empties the choice.
    prompts.queueFiles ({});
    click (page.getFileSelector().getSelectButton());
    EXPECT_TRUE (wizard->getRequest().files.isEmpty());
    EXPECT_FALSE (page.getGenerateButton().isEnabled());
    // Still the one notice from bad.rin: cancelling empties the choice without a message.
    EXPECT_EQ (prompts.notices.size(), 1);
}

TEST_F (ExportsTest, TheAdminPromptAcceptsOnlyAddressesOfTheRightShape)
{
    auto& prompt = wizard->getAdminPrompt();
    // Name and label are filled in first, so that in the table below the address alone decides
    // about NEXT.
    type (prompt.nameEditor, "A");
    type (prompt.labelEditor, "L");

    // The button and the outline are checked separately because they are not simply opposites: an
    // empty address keeps NEXT disabled but is not outlined in red.
    const struct
    {
        const char* email;
        bool next, redOutline;
    } cases[] = {
        { "a@b.co", true, false },
        { "@b.co", false, true },
        { "a@b.", false, true },
        { "a@.co", false, true },
        { "a b@c.de", true, true },
        { "", false, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.email);
        type (prompt.emailEditor, c.email);
        EXPECT_EQ (prompt.getNextButton().isEnabled(), c.next);
        // Called directly, so the check does not depend on what makes the page refresh the
        // outline.
        prompt.updateEmailOutline();
        EXPECT_EQ (prompt.emailEditor.findColour (juce::TextEditor::outlineColourId),
                   juce::Colour (c.redOutline ? 0xffff0000 : 0xff333434));
    }

    // The address is made valid again, which leaves the empty name as the only reason for NEXT to
    // be disabled.
    type (prompt.emailEditor, "a@b.co");
    type (prompt.nameEditor, {});
    EXPECT_FALSE (prompt.getNextButton().isEnabled());

    // Return does nothing while NEXT is disabled.
    int clicks = 0;
    // Replaces the page's own handler, so a click is counted and does not move the wizard on.
    prompt.getNextButton().onClick = [&clicks] { ++clicks; };
    prompt.labelEditor.onReturnKey();
    EXPECT_EQ (clicks, 0);
    type (prompt.nameEditor, "A");
    prompt.labelEditor.onReturnKey();
    zarn::test::runPostedMessages();
    // Messages have run twice since the first Return. Had that one posted a click while NEXT was
    // disabled, the count would now be 2.
    EXPECT_EQ (clicks, 1);
}

// Follows one row through its life: replaced by a second choice, given a cover, stripped of it and
// removed. At each stage the table's rows and the page's items must stay in step, as item 0
// describes row 0.
TEST_F (ExportsTest, ChoosingARecordingAgainOnTheSocialPageReplacesItsRowsAndEveryRowHasAnItem)
{
    chooseKind (26);
    auto* page = wizard->getSocialPage();
    ASSERT_NE (page, nullptr);
    auto& table = page->getSelection().getTable();

    const auto first = writeRin ("first.rin", {});
    const auto second = writeRin ("second.rin", {});

    for (const auto& chosen : { first, second })
    {
        prompts.queueFile (chosen);
        click (page->getSelection().getSelectButton());
    }

    ASSERT_EQ (table.getNumRows(), 1);
    ASSERT_EQ (page->getItems().size(), 1);
    // Path and row are both compared, since replacing just one of them would leave the table
    // showing a recording other than the one in the item.
    EXPECT_EQ (page->getItems()[0].rinPath, second.getFullPathName());
    EXPECT_EQ (table.getRow (0)->getPath(), second.getFullPathName());
    EXPECT_EQ (page->getContentHeight(), 50 + 460);

    // A cancel keeps what is shown.
    prompts.queueFile ({});
    // An empty file stands for a cancelled chooser. Unlike on the file page, where a cancel
    // empties the table, the row stays.
    click (page->getSelection().getSelectButton());
    EXPECT_EQ (table.getNumRows(), 1);

    // The image cycle and the removal of the row.
    const auto coverFile = folder.getChildFile ("COVER.PNG");
    {
        // The inner block closes the stream, so the picture is completely on disk before the page
        // reads it. The upper-case extension and the size of 300 by 301 show that neither lower
        // case nor a square is demanded.
        juce::FileOutputStream out (coverFile);
        ASSERT_TRUE (juce::PNGImageFormat().writeImageToStream (juce::Image (juce::Image::RGB, 300, 301, true), out));
    }

    prompts.queueFile (coverFile);
    click (page->getRow (0)->addImageButton.button);
    // The cover is read in the background and handed back through messages, so the row has no
    // thumbnail to check until they have been pumped.
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return ! page->isReadingCovers(); }));
    EXPECT_TRUE (page->getGenerateButton().isEnabled());
    EXPECT_TRUE (page->getRow (0)->hasThumbnail());
    click (page->getRow (0)->removeImageButton.button);
    // Generate depends on the cover: taking the image away disables it again although the
    // recording is still there.
    EXPECT_FALSE (page->getGenerateButton().isEnabled());
    EXPECT_FALSE (page->getRow (0)->hasThumbnail());

    // A RIN document under a .png name: the extension gets it past the chooser, and its content is
    // what makes the page refuse it.
    const auto notImage = writeRin ("not-an-image.png", {});
    prompts.queueFile (notImage);
    click (page->getRow (0)->addImageButton.button);
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return ! page->isReadingCovers(); }));
    EXPECT_TRUE (page->getItems()[0].coverImagePath.isEmpty());

    click (page->getRow (0)->removeButton.button);
    EXPECT_EQ (table.getNumRows(), 0);
    EXPECT_TRUE (page->getItems().isEmpty());
    EXPECT_FALSE (page->getGenerateButton().isEnabled());

    // Files handed over by the wizard: one row and one item each.
    wizard->reset();
    // The request is filled after the reset and before the kind is chosen, so the files are
    // already there when the social page is set up.
    wizard->getRequest().files = { first };
    chooseKind (25);
    // The page is fetched from the wizard again, because the pointer above was taken before the
    // reset.
    EXPECT_EQ (wizard->getSocialPage()->getSelection().getTable().getNumRows(), 1);
    EXPECT_EQ (wizard->getSocialPage()->getItems().size(), 1);
}

// First feeds damaged pictures to one row, then changes that row while a decode is still under
// way. In both parts the page must come out of its reading state, and a result that no longer fits
// must leave no trace.
TEST_F (ExportsTest, TheSocialPageDecodesCoversOffTheMessageThreadAndRefusesDamagedOnes)
{
    chooseKind (26);
    auto* page = wizard->getSocialPage();
    ASSERT_NE (page, nullptr);
    prompts.queueFile (writeRin ("social.rin", {}));
    click (page->getSelection().getSelectButton());
    ASSERT_NE (page->getRow (0), nullptr);

    const auto png = zarn::test::encoded (juce::PNGImageFormat(), juce::Image (juce::Image::RGB, 10, 10, true));
    auto flipped = zarn::test::encoded (juce::PNGImageFormat(), juce::Image (juce::Image::RGB, 40, 40, true));
    // Changes one byte in the middle and keeps the length, so the damage shows only when the data
    // is decoded. Xor with a non-zero value is sure to alter the byte.
    flipped[flipped.getSize() / 2] = (char) (flipped[flipped.getSize() / 2] ^ 0x5a);

    // The damage ranges from a file cut in half to the bare 8-byte PNG signature. The two huge
    // ones claim 65535 by 65535, over four billion pixels, and must be refused like the others.
    const std::pair<const char*, juce::MemoryBlock> damaged[] = {
        { "half.png", juce::MemoryBlock (png.getData(), png.getSize() / 2) },
        { "flipped.png", flipped },
        { "signature.png", juce::MemoryBlock (png.getData(), 8) },
        { "huge.png", zarn::test::pngClaiming (png, 65535, 65535) },
        { "huge.gif", zarn::test::gifClaiming (65535, 65535) },
    };

    // All five go to the same row. As no earlier round leaves a cover behind, an empty path really
    // means this file was refused.
    for (auto& [name, data] : damaged)
    {
        SCOPED_TRACE (name);
        const auto file = folder.getChildFile (name);
        ASSERT_TRUE (file.replaceWithData (data.getData(), data.getSize()));
        prompts.queueFile (file);
        click (page->getRow (0)->addImageButton.button);
        // Also shows that a failed decode ends the reading state; otherwise this wait would time
        // out.
        ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return ! page->isReadingCovers(); }));
        EXPECT_TRUE (page->getItems()[0].coverImagePath.isEmpty());
        EXPECT_FALSE (page->getRow (0)->hasThumbnail());
        EXPECT_FALSE (page->getGenerateButton().isEnabled());
    }

    // A cover removed while it is still decoded stays removed; a second choice wins over the first.
    // The page is driven through its own calls here, with no message loop between them: a button
    // click runs the posted messages, and a quick decode could post its picture back within it.
    const auto cover = folder.getChildFile ("cover.png");
    const auto other = folder.getChildFile ("other.png");
    // The first picture is far larger than the 10 by 10 one chosen after it, which gives its
    // decode more to do.
    const auto coverPng = zarn::test::encoded (juce::PNGImageFormat(), juce::Image (juce::Image::RGB, 600, 400, true));
    ASSERT_TRUE (cover.replaceWithData (coverPng.getData(), coverPng.getSize()));
    ASSERT_TRUE (other.replaceWithData (png.getData(), png.getSize()));

    prompts.queueFile (cover);
    page->addImage (*page->getRow (0));
    // No messages have run since the call, so the page cannot have taken in a result yet, however
    // quick the decode was.
    EXPECT_TRUE (page->isReadingCovers());
    EXPECT_FALSE (page->getRow (0)->hasThumbnail());
    page->removeImage (*page->getRow (0));
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return ! page->isReadingCovers(); }));
    // The decode has ended by now, and its late result must not bring back the cover that was
    // removed.
    EXPECT_TRUE (page->getItems()[0].coverImagePath.isEmpty());
    EXPECT_FALSE (page->getRow (0)->hasThumbnail());

    // Both choices are made before any message runs, so the first result is still outstanding when
    // the second file is chosen.
    for (const auto& file : { cover, other })
    {
        prompts.queueFile (file);
        page->addImage (*page->getRow (0));
    }

    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return ! page->isReadingCovers(); }));
    // Only the latest choice counts, in whatever order the two decodes finish.
    EXPECT_EQ (page->getItems()[0].coverImagePath, other.getFullPathName());
    EXPECT_TRUE (page->getGenerateButton().isEnabled());

    // A row removed while its cover is decoded takes nothing with it.
    prompts.queueFile (cover);
    page->addImage (*page->getRow (0));
    // When the result comes back its row no longer exists. The page must still finish reading and
    // must not create an item for it.
    page->removeRecording (*page->getRow (0));
    ASSERT_TRUE (zarn::test::pumpMessagesUntil ([&] { return ! page->isReadingCovers(); }));
    EXPECT_TRUE (page->getItems().isEmpty());
}

// Paints the part that should survive blue and the rest red, then looks for blue near two opposite
// corners of the result.
TEST_F (ExportsTest, TheCoverIsTheCentredSquareScaledTo413)
{
    // Covers a landscape, an odd difference of one pixel, a portrait and a picture that already
    // has the target size.
    const struct
    {
        int width, height;
    } cases[] = { { 1000, 500 }, { 300, 301 }, { 500, 1000 }, { 413, 413 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.width) + "x" + juce::String (c.height));
        juce::Image image (juce::Image::RGB, c.width, c.height, true);
        const auto shorter = juce::jmin (c.width, c.height);
        // Half of what the longer side has over the shorter. For 1000 by 500 it is 250, so blue
        // runs from x = 250 to 750; for 300 by 301 the integer division gives 0 and everything is
        // blue.
        const auto d = (juce::jmax (c.width, c.height) - shorter) / 2;
        juce::Graphics g (image);
        g.fillAll (juce::Colours::red);
        g.setColour (juce::Colours::blue);
        g.fillRect (c.width >= c.height ? juce::Rectangle<int> (d, 0, c.width - 2 * d, c.height)
                                        : juce::Rectangle<int> (0, d, c.width, c.height - 2 * d));

        const auto cover = SocialMediaImageGenerator::prepareCoverImage (image);
        EXPECT_EQ (cover.getWidth(), 413);
        EXPECT_EQ (cover.getHeight(), 413);
        // Valid pixels run from 0 to 412, so both probes sit 2 in from a corner, away from
        // blending at the very edge. Squeezing the whole picture or cropping off centre would
        // bring red to one of them.
        EXPECT_EQ (cover.getPixelAt (2, 2), juce::Colours::blue);
        EXPECT_EQ (cover.getPixelAt (410, 410), juce::Colours::blue);
    }
}

// Checks that the file table, the review, the writer box and the request change together, since a
// leftover in one of them would mix two recordings.
TEST_F (ExportsTest, ASecondRecordingOrARemovedRowResetsTheSplitSheetTableReviewAndChoices)
{
    // Sets the kind and raises the event directly instead of clicking through the type page. Kind
    // 102 has a panel for the controlling writer; kind 101, used in the next test, has none.
    wizard->getRequest().reportType = getReportTypeById (102);
    wizard->onTypeChosen();
    auto* page = wizard->getSplitSheetPage();
    ASSERT_NE (page, nullptr);
    auto& box = page->getWriterPanel()->getComboBox();
    // The text of the empty box tells the stages apart: it asks for a recording first and for a
    // songwriter once one is loaded.
    EXPECT_EQ (box.getTextWhenNothingSelected(), "Select recording to populate");

    // The first file names Ann twice, with different roles, and gives one publisher no split. The
    // second shares no writer or publisher with it, so anything left over can be recognised.
    const auto first = writeRin ("first.rin", {}, { { "Ann", "Songwriter", "ann@example.com", { { "Pub One", "50" }, { "Pub Two", "" } } }, { "Ann", "Composer", "", {} } });
    const auto second = writeRin ("second.rin", {}, { { "Cy", "Lyricist", "cy@example.com", { { "Pub Three", "100" } } } });

    prompts.queueFile (first);
    click (page->getFilePanel().getSelectButton());
    // Writers are not merged by name: each of Ann's two entries keeps its own place.
    ASSERT_EQ (page->getReview().getNumSongwriters(), 2);
    // A split gets a percent sign, and an empty one is spelled out instead of being shown as a
    // bare "%".
    EXPECT_EQ (page->getReview().getSongwriter (0)->getPublisherText(), "Pub One / 50%,  Pub Two / NO SPLIT ENTERED");
    EXPECT_EQ (page->getReview().getSongwriter (1)->getEmail(), "");
    EXPECT_EQ (box.getTextWhenNothingSelected(), "Select controlling songwriter");
    // The review is already filled but stays hidden until a controlling writer is chosen.
    EXPECT_FALSE (page->getReview().isVisible());

    // The synchronous notification runs the page's handler before the call returns, so no messages
    // need pumping before the checks.
    box.setSelectedItemIndex (0, juce::sendNotificationSync);
    EXPECT_TRUE (page->getReview().isVisible());
    EXPECT_EQ (page->getReview().getSongwriter (0)->getShownName(), "Ann (CONTROL)");
    EXPECT_EQ (page->getReview().getSongwriter (1)->getShownName(), "Ann (CONTROL)"); // same name, both marked
    EXPECT_TRUE (page->getGenerateButton().isEnabled());

    // A second recording replaces the first everywhere.
    prompts.queueFile (second);
    click (page->getFilePanel().getSelectButton());
    EXPECT_EQ (page->getFilePanel().getTable().getNumRows(), 1);
    EXPECT_EQ (page->getFilePanel().getTable().getRow (0)->getPath(), second.getFullPathName());
    ASSERT_EQ (page->getReview().getNumSongwriters(), 1);
    EXPECT_EQ (page->getReview().getSongwriter (0)->getName(), "Cy");
    EXPECT_EQ (box.getNumItems(), 1);
    EXPECT_EQ (box.getItemText (0), "Cy");
    // The earlier choice of Ann must not carry over. With no controlling writer chosen for the new
    // recording, Generate is disabled again.
    EXPECT_TRUE (page->getRequest().leadWriterName.isEmpty());
    EXPECT_EQ (page->getRequest().rinPath, second.getFullPathName());
    EXPECT_FALSE (page->getGenerateButton().isEnabled());

    // Removing the row empties all of it.
    auto* row = dynamic_cast<SplitSheetFileTableRowComponent*> (page->getFilePanel().getTable().getRow (0));
    ASSERT_NE (row, nullptr);
    // The row is taken out of the table by its own button, so the pointer is not used after this
    // click.
    click (row->removeButton.button);
    EXPECT_EQ (page->getFilePanel().getTable().getNumRows(), 0);
    EXPECT_EQ (page->getReview().getNumSongwriters(), 0);
    EXPECT_EQ (box.getNumItems(), 0);
    EXPECT_EQ (box.getTextWhenNothingSelected(), "Select recording to populate");
    EXPECT_TRUE (page->getRequest().rinPath.isEmpty());
    EXPECT_FALSE (page->getGenerateButton().isEnabled());
}

TEST_F (ExportsTest, TheSplitSheetPageRefusesRecordingsWithoutASongwritersSplit)
{
    wizard->getRequest().reportType = getReportTypeById (101);
    wizard->onTypeChosen();
    auto* page = wizard->getSplitSheetPage();
    ASSERT_NE (page, nullptr);
    EXPECT_EQ (page->getWriterPanel(), nullptr);

    // Each case spoils one thing in an otherwise complete writer: the split, the e-mail or the
    // case of the role. The role is matched exactly, so "songwriter" does not count as
    // "Songwriter".
    const struct
    {
        const char* name;
        std::vector<ExportWriter> writers;
        const char* notice;
    } refused[] = {
        { "publisher without split", { { "Ann", "Songwriter", "ann@example.com", { { "Pub", "" } } } }, "Missing songwriter info" },
        { "no e-mail", { { "Ann", "Songwriter", "", { { "Pub", "50" } } } }, "Missing songwriter info" },
        { "role in other case", { { "Ann", "songwriter", "ann@example.com", { { "Pub", "50" } } } }, "Missing songwriter info" },
    };

    for (const auto& c : refused)
    {
        SCOPED_TRACE (c.name);
        // Starts every round without notices, so the comparison below also proves that exactly one
        // was shown.
        prompts.notices.clear();
        prompts.queueFile (writeRin ("refused.rin", {}, c.writers));
        click (page->getFilePanel().getSelectButton());
        EXPECT_EQ (prompts.notices, juce::StringArray (c.notice));
        EXPECT_EQ (page->getFilePanel().getTable().getNumRows(), 0);
    }

    prompts.notices.clear();
    const auto damaged = folder.getChildFile ("damaged.rin");
    damaged.replaceWithText ("<nope");
    // Loads the path directly, without the chooser. A file that cannot be parsed gets a notice of
    // its own, distinct from the one for missing writer details.
    page->loadRecording (damaged.getFullPathName());
    EXPECT_EQ (prompts.notices, juce::StringArray ("Could not load file"));

    // Only an existing file ending exactly in ".rin" is taken from the chooser.
    const auto upper = writeRin ("LOUD.RIN", {}, { { "Ann", "Songwriter", "ann@example.com", { { "Pub", "50" } } } });
    // The recording inside is complete, so the upper-case extension is the only reason left for
    // not taking it.
    prompts.queueFile (upper);
    click (page->getFilePanel().getSelectButton());
    EXPECT_EQ (page->getFilePanel().getTable().getNumRows(), 0);

    prompts.queueFile (writeRin ("fine.rin", {}, { { "Ann", "Songwriter", "ann@example.com", { { "Pub", "50" } } } }));
    // The page takes a good recording straight after the refusals, so none of them leaves it
    // stuck.
    click (page->getFilePanel().getSelectButton());
    EXPECT_TRUE (page->getGenerateButton().isEnabled()); // the standard kind needs no controlling writer
    EXPECT_TRUE (page->getReview().isVisible());
    EXPECT_TRUE (page->getRequest().leadWriterName.isEmpty());
}
