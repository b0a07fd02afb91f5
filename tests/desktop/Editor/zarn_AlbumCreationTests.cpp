// Album creation from a RIN: the wizard (fields, track rows, cancel, the required check) and
// the files it writes and opens.

#include "zarn_EditorTestSupport.h"

namespace zarn::test
{
namespace
{
// Reads the number beside each row from top to bottom, so a test can set the numbering against
// getTrackNames() after rows have moved or gone. An empty list gives an empty array.
juce::StringArray captionsOf (TrackEditorList& list)
{
    juce::StringArray captions;

    for (int i = 0; i < list.getNumTracks(); ++i)
        captions.add (list.getRow (i).nameField.caption.getText());

    return captions;
}

// Adds two paths to the editor fixture. Neither exists on disk at first: startWizard() writes the
// template, and a test that needs the album folder creates it itself before it calls create().
struct AlbumCreation : public EditorFixture
{
    /** Opens a template (Intro by Ann on Days, lyrics, a duration and one participant) and
        starts the command. */
    NewAlbumWizard& startWizard()
    {
        // The fields fall into two groups that the file tests tell apart. Genre and participant
        // belong to the whole album and are expected again in the track files; lyrics and duration
        // belong to this one song and are expected to come out empty there.
        zarn::Rin song;
        song.recording.artist_name = "Ann";
        song.recording.title = "Intro";
        song.recording.lyrics = "la la";
        song.recording.duration = "0:3:00";
        song.recording.genre = "Folk";
        song.recording.albumRef.album.album_title = "Days";
        zarn::Participant player;
        player.name = "Player One";
        // Complete: the participants page gives a participant without roles an empty one.
        player.roleList.tree.appendChild (zarn::Role ("Voice", "Vocals").tree, nullptr);
        song.addParticipant (player);
        EXPECT_TRUE (zarn::saveRinFile (song, templateFile));
        open (templateFile);

        // The false makes the command run at once and not through a posted message, so the wizard
        // can be fetched in the next lines.
        commandManager.invokeDirectly (CommandIds::createAlbumFromRin, false);
        EXPECT_NE (editor->getNewAlbumWizard(), nullptr);
        return *editor->getNewAlbumWizard();
    }

    // Clears first because the wizard opens with one row, the title of the template. Without that,
    // "Intro" would stay in front of the given names and shift their numbers. An empty array
    // leaves a wizard with no tracks.
    void setTracks (NewAlbumWizard& wizard, const juce::StringArray& names)
    {
        wizard.getTrackList().clear();

        for (auto& name : names)
            wizard.addTrack (name);
    }

    juce::File templateFile { folder.getChildFile ("template.rin") };
    juce::File albumFolder { folder.getChildFile ("album") };
};
} // namespace

TEST_F (AlbumCreation, OpensFilledFromTheShownDocument)
{
    auto& wizard = startWizard();
    EXPECT_EQ (wizard.getTitleLabel().getText(), "Create Album from Intro");
    EXPECT_EQ (wizard.getArtistField().editor->getText(), "Ann");
    EXPECT_EQ (wizard.getAlbumTitleField().editor->getText(), "Days");
    EXPECT_EQ (wizard.getTrackList().getTrackNames(), juce::StringArray ("Intro"));
    EXPECT_EQ (captionsOf (wizard.getTrackList()), juce::StringArray ("1"));

    EXPECT_EQ (wizard.getParentComponent(), editor.get()) << "over the whole top-level component";
    EXPECT_EQ (wizard.getBounds(), editor->getLocalBounds());
    // The positions are measured from the box and not from the wizard, which covers the whole
    // editor. The track list takes 50 + 550 of the 650 width, leaving 50 on the right as on the
    // left, and it ends at 230 + 315 = 545, which puts the buttons 20 below it.
    const auto box = wizard.getBoxBounds();
    EXPECT_EQ (box.getWidth(), 650);
    EXPECT_EQ (wizard.getTrackViewport().getBounds(), juce::Rectangle<int> (box.getX() + 50, box.getY() + 230, 550, 315));
    EXPECT_EQ (wizard.getCreateButton().getBounds().getY(), box.getY() + 565);
    EXPECT_EQ (wizard.getCreateButton().getBounds().getRight(), box.getRight() - 100);
    EXPECT_EQ (wizard.getCancelButton().getX(), box.getX() + 100);
}

TEST_F (AlbumCreation, DoesNotOpenWithoutTheRequiredInformation)
{
    open (writeSong (templateFile, "Ann", ""));
    commandManager.invokeDirectly (CommandIds::createAlbumFromRin, false);
    EXPECT_EQ (prompts.told, juce::StringArray ("Main Artist and Song Name required"));
    EXPECT_EQ (editor->getNewAlbumWizard(), nullptr);

    // A new opening replaces a wizard left hidden.
    auto& first = startWizard();
    // The count below would be 6 if the hidden wizard stayed a child beside the new one. The
    // reference first must not be used after the next command, since the wizard it names may be
    // gone by then.
    first.setVisible (false);
    commandManager.invokeDirectly (CommandIds::createAlbumFromRin, false);
    ASSERT_NE (editor->getNewAlbumWizard(), nullptr);
    EXPECT_TRUE (editor->getNewAlbumWizard()->isVisible());
    EXPECT_EQ (editor->getNumChildComponents(), 5) << "the four parts of the screen and one wizard";
}

TEST_F (AlbumCreation, RowsMoveAndAreRenumbered)
{
    // The list is used on its own here, with no wizard or document around it. It needs a size,
    // since the position of a row is checked at the end.
    TrackEditorList list;
    list.setSize (400, 200);

    for (auto* name : { "A", "B", "C" })
        list.addTrack (name);

    // triggerClick() only posts the click, so the messages have to be delivered before the list is
    // looked at.
    const auto click = [&] (juce::Button& button) {
        button.triggerClick();
        runPostedMessages();
    };

    // Row 1 is "B", which changes places with "A". The captions still read 1, 2, 3, because a
    // number belongs to the place and not to the track.
    click (list.getRow (1).upButton);
    EXPECT_EQ (list.getTrackNames(), juce::StringArray ("B", "A", "C"));
    EXPECT_EQ (captionsOf (list), juce::StringArray ("1", "2", "3"));

    click (list.getRow (0).upButton);
    click (list.getRow (2).downButton);
    EXPECT_EQ (list.getTrackNames(), juce::StringArray ("B", "A", "C")) << "the ends do not move further";

    click (list.getRow (0).downButton);
    EXPECT_EQ (list.getTrackNames(), juce::StringArray ("A", "B", "C"));

    // With "A" gone, "B" takes number 1. The second row then starts at 30 and the content ends at
    // 55, so 25 are left for that row and no gap follows the last one.
    click (list.getRow (0).removeButton);
    EXPECT_EQ (list.getTrackNames(), juce::StringArray ("B", "C"));
    EXPECT_EQ (captionsOf (list), juce::StringArray ("1", "2"));
    EXPECT_EQ (list.getRow (1).getY(), 30);
    EXPECT_EQ (list.getContentHeight(), 55);
}

TEST_F (AlbumCreation, CancelAsksOnlyWhenThereAreTracks)
{
    auto& wizard = startWizard();

    // The answer has to be queued before cancel() is called, because the scripted prompt uses it
    // during the call and the result is checked straight after.
    prompts.answers.push_back (2); // "Go Back"
    wizard.cancel();
    EXPECT_EQ (prompts.asked, juce::StringArray ("Cancel album creation"));
    EXPECT_TRUE (wizard.isVisible());
    EXPECT_EQ (wizard.getTrackList().getNumTracks(), 1);

    prompts.answers.push_back (1); // "Close"
    wizard.cancel();
    EXPECT_FALSE (wizard.isVisible());
    EXPECT_EQ (wizard.getTrackList().getNumTracks(), 0);
    EXPECT_TRUE (wizard.getArtistField().editor->isEmpty());

    // The same wizard object is shown again. It has no rows since "Close" emptied it, so this time
    // cancel() has nothing to ask about.
    wizard.setVisible (true);
    wizard.getArtistField().editor->setText ("Kept", false);
    wizard.cancel();
    EXPECT_FALSE (wizard.isVisible()) << "no tracks: hidden without a question";
    EXPECT_EQ (prompts.asked.size(), 2);
    // The two ways out differ: "Close" empties the fields, while hiding without a question leaves
    // the typed artist where it was.
    EXPECT_EQ (wizard.getArtistField().editor->getText(), "Kept");
}

TEST_F (AlbumCreation, MissingInformationIsRefusedBeforeAnythingIsAsked)
{
    auto& wizard = startWizard();

    // Each entry takes one thing away from a complete form. The last adds a row without a name
    // behind "Intro", so one blank row is enough to refuse an album that also has a named track.
    const std::vector<std::function<void()>> gaps {
        [&] { wizard.getArtistField().editor->clear(); },
        [&] { wizard.getAlbumTitleField().editor->clear(); },
        [&] { wizard.addTrack ({}); },
    };

    for (size_t i = 0; i < gaps.size(); ++i)
    {
        SCOPED_TRACE (i);
        // The form is made complete again in each round, so that the notice can come only from the
        // gap under test. The chooser titles are not cleared, so they show that no round so far
        // got as far as the folder chooser.
        wizard.setArtistAndAlbum ("Ann", "Days");
        setTracks (wizard, { "Intro" });
        gaps[i]();
        prompts.told.clear();
        wizard.create();
        EXPECT_EQ (prompts.told, juce::StringArray ("Required information missing"));
        EXPECT_TRUE (prompts.chooserTitles.isEmpty());
    }
}

TEST_F (AlbumCreation, ZeroTracksWriteNothingAndClose)
{
    auto& wizard = startWizard();
    // No rows is not the same as a row without a name: creation goes on to the folder chooser,
    // writes nothing and closes the wizard.
    setTracks (wizard, {});
    ASSERT_TRUE (albumFolder.createDirectory());
    prompts.chosenFiles.push_back ({ albumFolder });
    wizard.create();

    EXPECT_EQ (prompts.chooserTitles, juce::StringArray ("Select a destination folder"));
    EXPECT_EQ (albumFolder.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);
    EXPECT_EQ (editor->getNewAlbumWizard(), nullptr);
    EXPECT_EQ (listedPaths(), juce::StringArray (templateFile.getFullPathName()));
}

TEST_F (AlbumCreation, WritesOneFilePerTrackAndOpensThem)
{
    auto& wizard = startWizard();
    // Changed in memory after the wizard has opened and not saved. The track files must carry this
    // mood, so they have to be made from the open document and not from the template on disk.
    shown().recording.moods = "Unsaved mood";
    wizard.setArtistAndAlbum ("Band", "Nights");
    juce::StringArray names;

    // Ten tracks give numbers of one and of two digits. The third name has a question mark and a
    // colon, which are expected to be dropped from the file name but kept in the title.
    for (int i = 1; i <= 10; ++i)
        names.add (i == 3 ? "Who? What: Why" : "Track " + juce::String (i));

    setTracks (wizard, names);
    ASSERT_TRUE (albumFolder.createDirectory());

    // A cancelled folder chooser leaves the wizard as it is.
    prompts.chosenFiles.push_back ({});
    wizard.create();
    ASSERT_NE (editor->getNewAlbumWizard(), nullptr);
    EXPECT_EQ (wizard.getTrackList().getNumTracks(), 10);

    prompts.chosenFiles.push_back ({ albumFolder });
    wizard.create();
    EXPECT_EQ (editor->getNewAlbumWizard(), nullptr);
    EXPECT_TRUE (prompts.asked.isEmpty()) << "nothing to replace, nothing asked";

    for (int i = 1; i <= 10; ++i)
    {
        SCOPED_TRACE (i);
        // The number is padded to two digits in the file name, as in "01 - Track 1.rin" and "10 -
        // Track 10.rin", while the track number stored in the file stays plain, as in "1".
        const auto name = i == 3 ? juce::String ("03 - Who What Why.rin")
                                 : juce::String (i).paddedLeft ('0', 2) + " - Track " + juce::String (i) + ".rin";
        const auto file = albumFolder.getChildFile (name);
        auto loaded = zarn::loadRinFile (file);
        ASSERT_TRUE (loaded.loaded);
        auto& r = loaded.rin.recording;
        EXPECT_EQ (r.title.get(), names[i - 1]);
        EXPECT_EQ (r.albumRef.track_number.get(), juce::String (i));
        EXPECT_EQ (r.artist_name.get(), "Band");
        EXPECT_EQ (r.albumRef.album.album_title.get(), "Nights");
        EXPECT_EQ (r.lyrics.get(), "");
        EXPECT_EQ (r.duration.get(), "");
        EXPECT_EQ (r.genre.get(), "Folk");
        EXPECT_EQ (r.moods.get(), "Unsaved mood") << "the document as it is in memory";
        ASSERT_EQ (loaded.rin.getParticipants().size(), 1);
        EXPECT_EQ (loaded.rin.getParticipants()[0].name.get(), "Player One");
        EXPECT_TRUE (listedPaths().contains (file.getFullPathName()));
    }

    // Two digits are the least width and not a limit, so track 100 keeps its three.
    EXPECT_EQ (AlbumBuilder::makeFileName (100, "Bonus"), "100 - Bonus.rin");
    EXPECT_TRUE (listedPaths().contains (templateFile.getFullPathName()));
    // Ten files are opened, and the first track is the one shown in the end.
    EXPECT_EQ (state().selectedRinFile.get(), albumFolder.getChildFile ("01 - Track 1.rin").getFullPathName());
    EXPECT_EQ (shown().recording.title.get(), "Track 1");
    EXPECT_EQ (titleOnDisk (templateFile), "Intro") << "the template is not changed";
}

TEST_F (AlbumCreation, AsksOnceBeforeReplacingFiles)
{
    auto& wizard = startWizard();
    setTracks (wizard, { "One", "Two", "Three" });
    ASSERT_TRUE (albumFolder.createDirectory());
    const auto one = albumFolder.getChildFile ("01 - One.rin");
    const auto three = albumFolder.getChildFile ("03 - Three.rin");
    // Tracks one and three are in the way and track two is free. After "Cancel" the free one must
    // be missing too, which shows that the question comes before the first write.
    ASSERT_TRUE (one.replaceWithText ("keep me"));
    ASSERT_TRUE (three.replaceWithText ("keep me too"));

    prompts.chosenFiles.push_back ({ albumFolder });
    prompts.answers.push_back (2); // "Cancel"
    wizard.create();
    EXPECT_EQ (prompts.asked, juce::StringArray ("Replace existing files?"));
    EXPECT_EQ (one.loadFileAsString(), "keep me");
    EXPECT_EQ (three.loadFileAsString(), "keep me too");
    EXPECT_FALSE (albumFolder.getChildFile ("02 - Two.rin").exists()) << "nothing written at all";
    EXPECT_NE (editor->getNewAlbumWizard(), nullptr);

    const auto question = AlbumBuilder::replaceFilesQuestion ({ one, three });
    EXPECT_TRUE (question.message.contains ("01 - One.rin\n03 - Three.rin"));

    // The second create() starts from the beginning, so it needs a folder and an answer of its
    // own.
    prompts.chosenFiles.push_back ({ albumFolder });
    prompts.answers.push_back (1); // "Replace"
    wizard.create();
    EXPECT_EQ (prompts.asked.size(), 2) << "asked once per creation";
    EXPECT_EQ (titleOnDisk (one), "One");
    EXPECT_EQ (titleOnDisk (three), "Three");
    EXPECT_EQ (editor->getNewAlbumWizard(), nullptr);
}

TEST_F (AlbumCreation, AFileNotWrittenStopsAndKeepsTheWizard)
{
    auto& wizard = startWizard();
    setTracks (wizard, { "One", "Two" });
    ASSERT_TRUE (albumFolder.createDirectory());
    // A folder under the name of the second track makes that write fail after the first has
    // succeeded. Files are opened only once the writing is complete, so the first track stays on
    // disk but is not listed.
    ASSERT_TRUE (albumFolder.getChildFile ("02 - Two.rin").createDirectory()); // can't be written over

    prompts.chosenFiles.push_back ({ albumFolder });
    prompts.answers.push_back (1);
    wizard.create();

    EXPECT_EQ (prompts.told, juce::StringArray ("Album could not be created"));
    EXPECT_EQ (titleOnDisk (albumFolder.getChildFile ("01 - One.rin")), "One") << "earlier files stay";
    EXPECT_NE (editor->getNewAlbumWizard(), nullptr);
    EXPECT_EQ (listedPaths(), juce::StringArray (templateFile.getFullPathName())) << "none is opened";
}
} // namespace zarn::test
