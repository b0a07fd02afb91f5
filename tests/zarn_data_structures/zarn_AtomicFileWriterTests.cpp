/*
 * Checks that replacing a file is all or nothing: the target holds either its old content or the
 * complete new one, and no temporary file remains. AtomicFileWriter::replace does it in one call,
 * while Pending collects pieces and touches the target only in commit(). The tests read back
 * content, mode, group, links and the number of files in a temporary folder, and provoke failures
 * with a file size limit, read-only modes, circular links and a missing folder.
 */
#include <gtest/gtest.h>

#include <zarn_data_structures/zarn_data_structures.h>
#include <zarn_TestSupport.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using zarn::AtomicFileWriter;

namespace
{
// Includes the set-id and sticky bits, and follows symbolic links to the file behind them. A
// failed stat gives -1, which no real mode equals.
int modeOf (const juce::File& file)
{
    struct stat info
    {};
    return ::stat (file.getFullPathName().toRawUTF8(), &info) == 0 ? (int) (info.st_mode & 07777) : -1;
}

// The mode matters only when the target does not exist yet; an existing file keeps its own. The
// length counts UTF-8 bytes without the terminator.
juce::Result replaceWithText (const juce::File& target, const juce::String& text, int mode = 0600)
{
    return AtomicFileWriter::replace (target, text.toRawUTF8(), text.getNumBytesAsUTF8(), mode);
}

// Counts visible files and dot files in two passes so that each is counted once and a hidden
// leftover is noticed. Subfolders are not counted.
int numberOfFilesIn (const juce::File& folder)
{
    return folder.getNumberOfChildFiles (juce::File::findFiles | juce::File::ignoreHiddenFiles, "*")
        + folder.getNumberOfChildFiles (juce::File::findFiles, ".*");
}

} // namespace

TEST (AtomicFileWriter, NewFilesGetTheGivenModeAndExistingFilesKeepTheirs)
{
    zarn::test::TemporaryFolder folder;
    const auto privateFile = folder.getChildFile ("private.txt");
    ASSERT_TRUE (replaceWithText (privateFile, "first", 0600));
    EXPECT_EQ (modeOf (privateFile), 0600);

    const auto document = folder.getChildFile ("song.rin");
    ASSERT_TRUE (document.replaceWithText ("old"));

    for (const int mode : { 0600, 0640, 0664, 0755 })
    {
        SCOPED_TRACE (mode);
        ASSERT_EQ (::chmod (document.getFullPathName().toRawUTF8(), (mode_t) mode), 0);
        // 0666 is none of the modes in the list, so a match below can only come from the existing
        // file.
        ASSERT_TRUE (replaceWithText (document, "new", 0666));
        EXPECT_EQ (modeOf (document), mode);
        EXPECT_EQ (document.loadFileAsString(), "new");
    }

    // The two are private.txt and song.rin.
    EXPECT_EQ (numberOfFilesIn (folder.getFolder()), 2) << "no temporary file is left";
}

TEST (AtomicFileWriter, ReadOnlyTargetsAreRefusedWithAClearError)
{
    zarn::test::TemporaryFolder folder;
    const auto target = folder.getChildFile ("locked.rin");
    ASSERT_TRUE (target.replaceWithText ("keep me"));
    ASSERT_EQ (::chmod (target.getFullPathName().toRawUTF8(), 0444), 0);

    // Refused even for a user whom the system would let replace it (root).
    const auto result = replaceWithText (target, "new", 0666);
    EXPECT_TRUE (result.failed());
    EXPECT_TRUE (result.getErrorMessage().contains ("read-only")) << result.getErrorMessage();
    EXPECT_EQ (target.loadFileAsString(), "keep me");
    EXPECT_EQ (modeOf (target), 0444);
    EXPECT_EQ (numberOfFilesIn (folder.getFolder()), 1);
}

TEST (AtomicFileWriter, WritesThroughSymbolicLinks)
{
    zarn::test::TemporaryFolder folder;
    const auto real = folder.getChildFile ("real/song.rin");
    ASSERT_TRUE (real.getParentDirectory().createDirectory());
    ASSERT_TRUE (real.replaceWithText ("old"));
    ASSERT_EQ (::chmod (real.getFullPathName().toRawUTF8(), 0640), 0);

    // A relative link to a link.
    const auto first = folder.getChildFile ("first.rin");
    const auto second = folder.getChildFile ("second.rin");
    // The link text is relative to the folder of the link, not to the working directory, so
    // following it has to start from there. The second link holds an absolute path, giving the
    // chain second, first, real/song.rin.
    ASSERT_EQ (::symlink ("real/song.rin", first.getFullPathName().toRawUTF8()), 0);
    ASSERT_EQ (::symlink (first.getFullPathName().toRawUTF8(), second.getFullPathName().toRawUTF8()), 0);

    ASSERT_TRUE (replaceWithText (second, "new", 0666));
    // A rename onto the given path would have turned the link into a regular file; that both are
    // still links shows the chain is followed before anything is replaced.
    EXPECT_TRUE (second.isSymbolicLink());
    EXPECT_TRUE (first.isSymbolicLink());
    EXPECT_EQ (real.loadFileAsString(), "new");
    EXPECT_EQ (modeOf (real), 0640);

    // A link that goes round in a circle is refused.
    const auto loopA = folder.getChildFile ("a.rin");
    const auto loopB = folder.getChildFile ("b.rin");
    ASSERT_EQ (::symlink ("b.rin", loopA.getFullPathName().toRawUTF8()), 0);
    ASSERT_EQ (::symlink ("a.rin", loopB.getFullPathName().toRawUTF8()), 0);
    EXPECT_TRUE (replaceWithText (loopA, "x").failed());
}

TEST (AtomicFileWriter, AShortWriteFailsAndKeepsTheOldFile)
{
    zarn::test::TemporaryFolder folder;
    const auto target = folder.getChildFile ("song.rin");
    ASSERT_TRUE (target.replaceWithText ("the old content"));

    // 100000 bytes against the limit of 4096 below, so the write fails part of the way through.
    const juce::String big = juce::String::repeatedString ("0123456789", 10000);
    juce::Result result = juce::Result::ok();

    {
        zarn::test::FileSizeLimit limit (4096);
        result = replaceWithText (target, big, 0666);
    }

    EXPECT_TRUE (result.failed());
    EXPECT_EQ (target.loadFileAsString(), "the old content");
    EXPECT_EQ (numberOfFilesIn (folder.getFolder()), 1) << "the partial temporary file is removed";

    // The same content goes through once the limit's scope has ended, so the failure above came
    // from the limit and left nothing behind that blocks a later attempt.
    ASSERT_TRUE (replaceWithText (target, big, 0666));
    EXPECT_EQ (target.loadFileAsString(), big);
}

TEST (AtomicFileWriter, TemporaryFilesNeverLookLikeTheDocument)
{
    zarn::test::TemporaryFolder folder;
    const auto target = folder.getChildFile ("song.rin");
    ASSERT_TRUE (target.replaceWithText ("old"));

    // A failed write leaves nothing; the name a leftover would have is hidden and ends otherwise.
    {
        zarn::test::FileSizeLimit limit (1);
        EXPECT_TRUE (replaceWithText (target, "longer than one byte", 0666).failed());
    }

    // A search for documents by their ending must find just the target; the .partial suffix keeps
    // a leftover out of such a search.
    EXPECT_EQ (folder.getFolder().findChildFiles (juce::File::findFiles, false, "*.rin").size(), 1);
    EXPECT_STREQ (AtomicFileWriter::temporarySuffix, ".partial");
}

TEST (AtomicFileWriter, APendingFileReplacesTheTargetOnlyWhenCommitted)
{
    zarn::test::TemporaryFolder folder;
    const auto target = folder.getChildFile ("song.rin");
    ASSERT_TRUE (target.replaceWithText ("old"));

    // Dropped without a commit: the target stays and nothing is left beside it.
    {
        AtomicFileWriter::Pending file (target, 0600);
        EXPECT_TRUE (file.write ("new ", 4));
        EXPECT_EQ (target.loadFileAsString(), "old");
    }

    EXPECT_EQ (target.loadFileAsString(), "old");
    EXPECT_EQ (numberOfFilesIn (folder.getFolder()), 1);

    // Written in pieces and committed.
    {
        AtomicFileWriter::Pending file (target, 0600);
        EXPECT_TRUE (file.write ("new ", 4));
        // The counts are bytes, and the pieces are joined as they come: 4 bytes with the trailing
        // space plus 7 give "new content".
        EXPECT_TRUE (file.write ("content", 7));
        EXPECT_TRUE (file.commit().wasOk());
        EXPECT_TRUE (file.commit().failed()) << "a second commit has nothing to write";
    }

    EXPECT_EQ (target.loadFileAsString(), "new content");
    EXPECT_EQ (numberOfFilesIn (folder.getFolder()), 1);

    // A piece cut short fails every later write and the commit, and keeps the old file.
    {
        AtomicFileWriter::Pending file (target, 0600);
        // Declared after the pending file, so the limit is lifted before that file is cleaned up.
        // Four bytes are allowed and 22 are asked for.
        zarn::test::FileSizeLimit limit (4);
        EXPECT_FALSE (file.write ("longer than four bytes", 22));
        EXPECT_FALSE (file.write ("x", 1));
        EXPECT_TRUE (file.commit().failed());
    }

    EXPECT_EQ (target.loadFileAsString(), "new content");
    EXPECT_EQ (numberOfFilesIn (folder.getFolder()), 1);

    // A target that can't be written fails at once, with the same reasons as replace.
    const auto missing = folder.getChildFile ("no-such-folder").getChildFile ("song.rin");
    // The constructor has no result to return, so the refusal is held in the object: write() gives
    // false, and commit() gives the reason.
    AtomicFileWriter::Pending refused (missing, 0600);
    EXPECT_FALSE (refused.write ("x", 1));
    EXPECT_TRUE (refused.commit().getErrorMessage().startsWith ("The folder does not exist"));
}

TEST (AtomicFileWriter, TheTargetIsCheckedAgainJustBeforeItIsReplaced)
{
    zarn::test::TemporaryFolder folder;
    const auto target = folder.getChildFile ("song.rin");
    ASSERT_TRUE (target.replaceWithText ("old"));

    // Made read-only while the new content was being written: refused, the file stays.
    AtomicFileWriter::Pending file (target, 0600);
    EXPECT_TRUE (file.write ("new", 3));
    // Renaming needs write permission on the folder and not on the file, so the system alone would
    // let a 0444 target be replaced. The check has to be repeated in commit() because the mode was
    // still writable when the pending file was opened.
    ASSERT_EQ (::chmod (target.getFullPathName().toRawUTF8(), 0444), 0);
    const auto result = file.commit();
    EXPECT_TRUE (result.failed());
    EXPECT_TRUE (result.getErrorMessage().contains ("read-only")) << result.getErrorMessage();
    EXPECT_EQ (target.loadFileAsString(), "old");
    EXPECT_EQ (numberOfFilesIn (folder.getFolder()), 1);
}

TEST (AtomicFileWriter, TheFileKeepsItsGroupAndItsHardLinks)
{
    zarn::test::TemporaryFolder folder;
    const auto target = folder.getChildFile ("song.rin");
    ASSERT_TRUE (target.replaceWithText ("old"));

    // A group other than the user's own, where the user may give it (root may give any).
    struct stat info
    {};
    ASSERT_EQ (::stat (target.getFullPathName().toRawUTF8(), &info), 0);
    // Picks group 1, or 2 if the file already belongs to 1, so it always differs from the present
    // group.
    const auto otherGroup = (gid_t) (info.st_gid == 1 ? 2 : 1);

    // An owner of -1 leaves the owner unchanged. Where the user may not assign the group, this
    // part is skipped and does not fail.
    if (::chown (target.getFullPathName().toRawUTF8(), (uid_t) -1, otherGroup) == 0)
    {
        ASSERT_TRUE (replaceWithText (target, "new").wasOk());
        ASSERT_EQ (::stat (target.getFullPathName().toRawUTF8(), &info), 0);
        EXPECT_EQ (info.st_gid, otherGroup);
        EXPECT_EQ (target.loadFileAsString(), "new");
    }

    // Every name of a file with several hard links sees the new content; the links stay one file.
    const auto otherName = folder.getChildFile ("other-name.rin");
    // A rename would give the new content to one name and leave the other on the old file, so a
    // target with several links has to be written in place.
    ASSERT_EQ (::link (target.getFullPathName().toRawUTF8(), otherName.getFullPathName().toRawUTF8()), 0);
    ASSERT_TRUE (replaceWithText (target, "newer and longer").wasOk());
    EXPECT_EQ (target.loadFileAsString(), "newer and longer");
    EXPECT_EQ (otherName.loadFileAsString(), "newer and longer");
    // 5 bytes over 16: the rest of the longer text must be cut off, or its tail would still follow
    // "short".
    ASSERT_TRUE (replaceWithText (otherName, "short").wasOk());
    EXPECT_EQ (target.loadFileAsString(), "short");
    EXPECT_EQ (numberOfFilesIn (folder.getFolder()), 2);

    // Written in place and cut short (as on a full disk): the old content is put back.
    {
        AtomicFileWriter::Pending file (target, 0600);
        // The piece is accepted before the limit is set, so the failure falls in commit(), while
        // the target itself is being written. Of 21 bytes only 8 are allowed, yet the old content
        // of 5 bytes still fits and can be restored under the same limit.
        EXPECT_TRUE (file.write ("a much longer content", 21));
        zarn::test::FileSizeLimit limit (8);
        const auto result = file.commit();
        EXPECT_TRUE (result.failed());
        EXPECT_TRUE (result.getErrorMessage().contains ("as it was")) << result.getErrorMessage();
    }

    EXPECT_EQ (target.loadFileAsString(), "short");
    EXPECT_EQ (otherName.loadFileAsString(), "short");
    EXPECT_EQ (numberOfFilesIn (folder.getFolder()), 2);
}
