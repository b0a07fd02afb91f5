// The lyrics and notes pages: their text boxes bound to the recording, typing, dropped files
// (including ones that are refused) and the layout.

#include "zarn_EditorTestSupport.h"

#include <sys/stat.h>
#include <unistd.h>

namespace zarn::test
{
namespace
{
// Checks the lyrics and notes boxes from the bytes of a dropped file to the recording's properties
// and, for typed text, on to the saved file. writeBytes() makes the input files; the tests hand
// their paths to a box through its drag callbacks or loadFile() and compare the box's text, the
// bound property and the messages collected by the prompts. The refusal tests first set a known
// text and wait until the box shows it, so that "unchanged" means something. The layout test
// builds both pages without an editor and sets the theme itself.
juce::File writeBytes (const juce::File& file, std::initializer_list<unsigned char> prefix, const juce::String& text,
                       bool utf16 = false)
{
    juce::MemoryOutputStream out;

    for (auto byte : prefix)
        out.writeByte ((char) byte);

    // writeShort() writes the low byte first, which matches the prefix ff fe: "W" goes out as 57
    // 00. The cast keeps 16 bits, enough for the plain letters used here.
    if (utf16)
        for (auto c : text)
            out.writeShort ((short) c);
    else
        out << text;

    // JUCE's replaceWithData() deletes the file when it is given no bytes, so an empty file has to
    // be made with create().
    EXPECT_TRUE (out.getDataSize() == 0 ? file.create().wasOk() : file.replaceWithData (out.getData(), out.getDataSize()));
    return file;
}
} // namespace

using NotesPages = EditorFixture;

TEST_F (NotesPages, DroppedFilesReplaceTheTextAndReachTheProperty)
{
    auto& lyricsBox = editor->getContent().getLyricsEditor().getTextEditor();
    auto& notesBox = editor->getContent().getNotesEditor().getTextEditor();
    // Old lyrics show that a drop replaces and does not append; the public notes would give away a
    // write to the wrong notes property.
    shown().recording.lyrics = "old lyrics";
    shown().recording.notes = "public notes";

    struct Case
    {
        const char* what;
        juce::File file;
        juce::String expected;
    };

    // The names end in .txt, .lyr or nothing, so acceptance does not hang on the extension. The
    // UTF-16 file holds ff fe and then two bytes for each of four letters, ten in all, and must
    // read back as "Wide". The empty file comes last and has to clear that text.
    const Case cases[] = {
        { "plain UTF-8", writeBytes (folder.getChildFile ("a.txt"), {}, "First line\nSecond"), "First line\nSecond" },
        { "UTF-8 with a byte-order mark", writeBytes (folder.getChildFile ("b.lyr"), { 0xef, 0xbb, 0xbf }, "Bom"), "Bom" },
        { "UTF-16 with a byte-order mark", writeBytes (folder.getChildFile ("c"), { 0xff, 0xfe }, "Wide", true), "Wide" },
        { "empty", writeBytes (folder.getChildFile ("d.txt"), {}, {}), "" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const juce::StringArray dropped (c.file.getFullPathName());
        ASSERT_TRUE (lyricsBox.isInterestedInFileDrag (dropped));
        lyricsBox.fileDragEnter (dropped, 5, 5);
        EXPECT_TRUE (lyricsBox.isDraggingFile());
        // No fileDragExit() is sent, so the drop itself has to end the dragging state.
        lyricsBox.filesDropped (dropped, 5, 5);
        EXPECT_FALSE (lyricsBox.isDraggingFile());
        EXPECT_EQ (lyricsBox.getEditor().getText(), c.expected);
        // No messages have run since the drop, so the property must be written inside
        // filesDropped().
        EXPECT_EQ (shown().recording.lyrics.get(), c.expected) << "written at once";
    }

    // The notes box is bound to private_notes; the public notes set at the start have to survive.
    notesBox.filesDropped (juce::StringArray (cases[0].file.getFullPathName()), 1, 1);
    EXPECT_EQ (shown().recording.private_notes.get(), "First line\nSecond");
    EXPECT_EQ (shown().recording.notes.get(), "public notes");
    EXPECT_TRUE (prompts.told.isEmpty());
}

TEST_F (NotesPages, RefusedDragsAndFilesLeaveTheTextAsItWas)
{
    auto& box = editor->getContent().getLyricsEditor().getTextEditor();
    shown().recording.lyrics = "kept";
    // The property reaches the box through the message loop. Without this wait the box could still
    // be empty when the refusals are tried.
    ASSERT_TRUE (pumpMessagesUntil ([&] { return box.getEditor().getText() == "kept"; }));
    const auto a = writeBytes (folder.getChildFile ("a.txt"), {}, "A");
    const auto b = writeBytes (folder.getChildFile ("b.txt"), {}, "B");

    // Five drags are turned down before anything is dropped: two files at once, a folder, a
    // missing file, an empty path and no path.
    for (const auto& refused : { juce::StringArray (a.getFullPathName(), b.getFullPathName()),
                                 juce::StringArray (folder.getFolder().getFullPathName()),
                                 juce::StringArray (folder.getChildFile ("missing.txt").getFullPathName()),
                                 juce::StringArray (juce::String()), juce::StringArray() })
    {
        SCOPED_TRACE (refused.joinIntoString (","));
        EXPECT_FALSE (box.isInterestedInFileDrag (refused));
    }

    // Too large, and a file whose reading fails, are refused with a message.
    const auto large = folder.getChildFile ("large.txt");
    {
        // The block closes the stream, so the bytes are flushed before the size is looked at. One
        // byte over the limit tests its very edge.
        juce::FileOutputStream out (large);
        out.writeRepeatedByte ('x', (size_t) FileDropTextBox::maximumFileSize + 1);
    }

    // On Linux /proc/self/mem opens like an ordinary file, but reading from its start fails
    // because nothing is mapped at address zero. That gives a read error without special rights.
    juce::Array<juce::File> unreadable { large, juce::File ("/proc/self/mem") };

    // Root can read a file whatever its mode bits say, so the locked file is tried for other users
    // only.
    if (::geteuid() != 0)
    {
        auto locked = writeBytes (folder.getChildFile ("locked.txt"), {}, "secret");
        ASSERT_EQ (::chmod (locked.getFullPathName().toRawUTF8(), 0), 0);
        unreadable.add (locked);
    }

    for (const auto& file : unreadable)
    {
        SCOPED_TRACE (file.getFullPathName());
        // Cleared for each file, so the exact comparison at the end of the pass stands for one
        // message about this file.
        prompts.told.clear();
        EXPECT_FALSE (box.loadFile (file));
        EXPECT_EQ (box.getEditor().getText(), "kept");
        EXPECT_EQ (shown().recording.lyrics.get(), "kept");
        EXPECT_EQ (prompts.told, juce::StringArray ("File not used"));
    }
}

TEST_F (NotesPages, DroppedPipesAndDevicesAreRefusedAtOnceAndALargeFileSaysItsSize)
{
    auto& box = editor->getContent().getNotesEditor().getTextEditor();
    shown().recording.private_notes = "kept";
    ASSERT_TRUE (pumpMessagesUntil ([&] { return box.getEditor().getText() == "kept"; }));

    const auto large = folder.getChildFile ("large.txt");
    {
        juce::FileOutputStream out (large);
        out.writeRepeatedByte ('x', (size_t) FileDropTextBox::maximumFileSize + 1);
    }

    // A pipe with no writer would block the message thread for good if it were opened to wait.
    const auto pipe = folder.getChildFile ("pipe");
    // Mode 0600 lets the owner open the pipe, so the refusal cannot come from missing permission.
    ASSERT_EQ (::mkfifo (pipe.getFullPathName().toRawUTF8(), 0600), 0);

    // The devices and the pipe are refused for their kind, the large file for its size. The two
    // devices report a size of zero yet deliver bytes without end, so neither a size check nor
    // reading to the end would deal with them.
    const std::pair<juce::File, const char*> cases[] = {
        { juce::File ("/dev/zero"), "Only a text file" },
        { juce::File ("/dev/urandom"), "Only a text file" },
        { large, "larger than 4.0 MB" },
        { pipe, "Only a text file" },
    };

    for (const auto& [file, message] : cases)
    {
        SCOPED_TRACE (file.getFullPathName());
        prompts.told.clear();
        prompts.toldMessages.clear();
        const juce::StringArray dropped (file.getFullPathName());
        // One existing path that is no folder is welcome while it is dragged; kind and size are
        // judged at the drop, where a message can give the reason.
        ASSERT_TRUE (box.isInterestedInFileDrag (dropped));
        box.filesDropped (dropped, 5, 5);
        EXPECT_EQ (box.getEditor().getText(), "kept");
        EXPECT_EQ (shown().recording.private_notes.get(), "kept");
        EXPECT_EQ (prompts.told, juce::StringArray ("File not used"));
        // Both kinds of refusal share the title, so a part of the message tells them apart.
        EXPECT_TRUE (prompts.toldMessages[0].contains (message)) << prompts.toldMessages[0];
    }
}

TEST_F (NotesPages, TypedTextIsSavedAndCountsAsAChangeWhileTheBoxKeepsTheFocus)
{
    const auto song = writeSong (folder.getChildFile ("song.rin"), "Artist", "Song");
    open (song);

    auto& box = editor->getContent().getLyricsEditor().getTextEditor();
    auto& text = box.getEditor();
    text.setText ("a", false);
    // JUCE's text editor brings its bound Value up to date when getTextValue() is called. The call
    // is made for that effect and its result is dropped.
    text.getTextValue();
    ASSERT_EQ (shown().recording.lyrics.get(), "a");
    // Saving resets the modified state, so the later checks react to the keys typed after this
    // point.
    editor->saveRin (false);

    text.moveCaretToEnd();
    // Both keys have to be consumed and become characters. A Tab that moved the focus and a Return
    // that was passed on would leave "ab" at the end.
    EXPECT_TRUE (text.keyPressed (juce::KeyPress (juce::KeyPress::tabKey, {}, '\t')));
    EXPECT_TRUE (text.keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
    text.insertTextAtCaret ("b");
    EXPECT_EQ (text.getText(), "a\t\nb");

    // Still in the box, the text is what leaving, closing or quitting asks about...
    EXPECT_TRUE (editor->hasUnsavedInput());
    EXPECT_TRUE (modified());

    // ...and what Ctrl+S writes.
    prompts.told.clear();
    text.insertTextAtCaret ("c");
    // False asks for a synchronous call, so the file is written and the message recorded when the
    // next line runs.
    ASSERT_TRUE (commandManager.invokeDirectly (CommandIds::saveRin, false));
    EXPECT_EQ (prompts.told, juce::StringArray ("File Saved"));
    EXPECT_EQ (zarn::loadRinFile (song).rin.recording.lyrics.get(), "a\t\nbc");
    EXPECT_FALSE (modified());

    // The notes box alike.
    auto& notes = editor->getContent().getNotesEditor().getTextEditor().getEditor();
    notes.insertTextAtCaret ("private");
    EXPECT_TRUE (editor->hasUnsavedInput());
    editor->saveRin (false);
    EXPECT_EQ (zarn::loadRinFile (song).rin.recording.private_notes.get(), "private");

    // Another file's recording shows in both boxes.
    editor->saveRin (false);
    // Built and saved without the editor, so the texts shown later can only come from the file.
    zarn::Rin other;
    other.recording.artist_name = "B";
    other.recording.title = "Other";
    other.recording.lyrics = "other lyrics";
    other.recording.private_notes = "other notes";
    const auto otherFile = folder.getChildFile ("other.rin");
    ASSERT_TRUE (zarn::saveRinFile (other, otherFile));
    open (otherFile);
    // The wait is for the lyrics box alone; by then the notes box must have changed as well.
    EXPECT_TRUE (pumpMessagesUntil ([&] { return text.getText() == "other lyrics"; }));
    EXPECT_EQ (editor->getContent().getNotesEditor().getTextEditor().getEditor().getText(), "other notes");
}

TEST (NotesPagesLayout, BoxesAndGuidelinesArePlaced)
{
    zarn::LightTheme theme;
    juce::LookAndFeel::setDefaultLookAndFeel (&theme);
    // The default look-and-feel is a global pointer to the local theme. Declared after the theme,
    // the guard resets the pointer before the theme is destroyed, while the pages, declared later
    // still, go before both.
    const juce::ScopeGuard restoreTheme { [] { juce::LookAndFeel::setDefaultLookAndFeel (nullptr); } };
    zarn::Recording recording;
    LyricsEditor lyrics (recording);
    NotesEditor notes (recording);
    lyrics.setSize (1000, 800);
    notes.setSize (1000, 800);

    // Margins of 125 at the sides and 100 above and below leave 750 by 600. The instructions take
    // 225, a gap of 10 follows, and the box gets the remaining 365, from 335 down to 700.
    EXPECT_EQ (lyrics.getInstructions().getBounds(), juce::Rectangle<int> (125, 100, 750, 225));
    EXPECT_EQ (lyrics.getTextEditor().getBounds(), juce::Rectangle<int> (125, 335, 750, 365));
    EXPECT_EQ (lyrics.getInstructions().getGuidelineLink().getBounds(), juce::Rectangle<int> (0, 185, 220, 20));
    EXPECT_EQ (lyrics.getInstructions().getPreferredHeight(), 225);
    EXPECT_EQ (notes.getTextEditor().getBounds(), juce::Rectangle<int> (125, 200, 750, 500));

    lyrics.setSize (100, 100);
    // The margins alone exceed this page: 100 - 250 and 100 - 200 are negative, and the box's size
    // has to stop at zero.
    EXPECT_EQ (lyrics.getTextEditor().getBounds(), juce::Rectangle<int> (125, 100, 0, 0));

    // The guidelines draw, and the dragging overlay darkens the box.
    lyrics.setSize (1000, 800);
    const auto plain = lyrics.createComponentSnapshot (lyrics.getLocalBounds());
    // Called without the interest check, so an empty list is enough to bring up the overlay.
    lyrics.getTextEditor().fileDragEnter ({}, 0, 0);
    const auto dragging = lyrics.createComponentSnapshot (lyrics.getLocalBounds());
    // The point lies inside the box, and its brightness has to fall by more than half, so a slight
    // change of shade does not pass.
    EXPECT_LT (dragging.getPixelAt (500, 500).getBrightness(), plain.getPixelAt (500, 500).getBrightness() * 0.5f);

    // Its text stands out from the dark fill: light letters across the box's middle line.
    const auto box = lyrics.getTextEditor().getBounds();
    float brightest = 0.0f;

    // Where the letters fall depends on the font, so 17 rows around the middle are searched for
    // their brightest pixel instead of sampling one point.
    for (int x = box.getX(); x < box.getRight(); ++x)
        for (int y = box.getCentreY() - 8; y <= box.getCentreY() + 8; ++y)
            brightest = juce::jmax (brightest, dragging.getPixelAt (x, y).getBrightness());

    EXPECT_GT (brightest, 0.8f) << "the overlay's text can be read";
    // This point lies in the margin, outside the instructions and the box, and so shows the page's
    // own background.
    EXPECT_EQ (plain.getPixelAt (10, 10).getARGB(), 0xffe9e9e9u);

    juce::FileOutputStream out (juce::File::getSpecialLocation (juce::File::currentExecutableFile)
                                    .getSiblingFile ("editor-lyrics-page.png"));
    // A FileOutputStream starts at the end of an existing file. Going back to the start and
    // cutting the file there keeps a second run from appending to the first picture.
    out.setPosition (0);
    out.truncate();
    EXPECT_TRUE (juce::PNGImageFormat().writeImageToStream (plain, out));
}
} // namespace zarn::test
