/*
 * Runs the code generation page, from choosing files to storing the codes that come back. Each
 * change of files or code type analyses the selection again, writes the findings as status lines
 * and sets ready; GENERATE needs ready, the certifications and a code type together. A click hands
 * the request to the thread, whose result arrives in handleAsyncUpdate(), where codes are written
 * to the files and the files are read again. Questions to the user are answered through callbacks,
 * so an evaluation can finish after the call that began it has returned.
 */
#include "zarn_CodeGenerator.h"

#include "Alerts/zarn_Alerts.h"
#include "Config/zarn_LocalConfigStore.h"

namespace
{
constexpr int sideMargin = 50;
// Narrower than the file section on one line, the page keeps thin margins.
constexpr int narrowSideMargin = 10;
constexpr int sectionGap = 10;
// With the wide margin this is two margins (100), three gaps (30), the button (40) and the space
// under it (50).
constexpr int heightBesideSections = 220;
constexpr int generateWidth = 120;
constexpr int generateHeight = 40;
constexpr int generateRight = 75;
constexpr int generateBottom = 50;
const juce::Colour background (zarn::Palette::lightGrey);

zarn::AlertWindow problemOccurred (const juce::String& text)
{
    return { "A problem occurred", text.isNotEmpty() ? text : juce::String ("Please try again later."), "OK" };
}

zarn::AlertWindow codeWarning (int flags)
{
    return { "Warning", describeCodeResponseFlags (flags), "OK" };
}
} // namespace

CodeGenerator::CodeGenerator (zarn::Prompts& promptsToUse)
    : zarn::ViewportChild ("Generate Codes"), prompts (promptsToUse)
{
    addAndMakeVisible (fileSelector);
    addAndMakeVisible (status);
    addAndMakeVisible (agreement);
    addAndMakeVisible (typeSelector);
    addAndMakeVisible (generateButton);

    generateButton.setEnabled (false);
    generateButton.onClick = [this] { generate(); };
}

CodeGenerator::~CodeGenerator()
{
    // The exchange under way ends within a second; the thread is never killed.
    thread.stopThread (-1);
    // Only once the thread has stopped can it trigger no further update, so cancelling comes
    // second; the other order could leave one pending for a destroyed page.
    cancelPendingUpdate();
}

//==============================================================================
void CodeGenerator::reset()
{
    clearFiles (false);
    agreement.reset();
    typeSelector.reset();
    accepted = false;
    // The type selector resets without telling its listener, so the matching code type is restored
    // here.
    codeType = 2;
    sequenced = true;
    generateButton.setEnabled (false);
}

void CodeGenerator::generate()
{
    // prepare() may not run while the thread does, so a second click during an exchange is
    // dropped.
    if (thread.isThreadRunning() || ! generateButton.isEnabled())
        return;

    // The session is read here, on the message thread, and handed over as a copy.
    const LocalConfigStore config;
    const zarn::ServiceCredentials credentials { config.getSessionId(), config.getSessionToken() };

    thread.prepare (CodeRequest::fromSelection (selection, codeType, sequenced, credentials.userId), credentials);
    thread.launchThread (juce::Thread::Priority::normal);
}

//==============================================================================
void CodeGenerator::selectFiles (bool wholeRelease)
{
    const zarn::Prompts::FileRequest request { wholeRelease ? "Select all RIN files for the Album/EP/Single"
                                                            : "Select RIN files to generate codes",
                                               {},
                                               "*.rin" };

    // The answer may come after the page is gone, so the callback holds a SafePointer and checks
    // it before touching anything.
    prompts.chooseFilesToOpen (request, [safe = juce::Component::SafePointer<CodeGenerator> (this), wholeRelease] (const juce::Array<juce::File>& files) {
        if (safe == nullptr)
            return;

        // Cancelling the ordinary chooser keeps the selection as it was; cancelling the one for
        // the whole release empties it.
        if (files.isEmpty())
        {
            if (wholeRelease)
                safe->clearFiles (true);

            return;
        }

        // Only the display is cleared: new files join those already selected. With A and B
        // selected, choosing B and C gives A, B and C, as known paths are skipped.
        safe->fileSelector.getTable().clearRows();
        safe->status.clear();

        for (const auto& file : files)
        {
            const auto path = file.getFullPathName();

            if (std::any_of (safe->selection.begin(), safe->selection.end(), [&] (const SelectedRin& s) { return s.path == path; }))
                continue;

            // A file that does not load is listed from an empty document, so the checks block it.
            auto loaded = zarn::loadRinFile (file);
            safe->selection.add (makeSelectedRin (path, loaded.loaded ? loaded.rin : zarn::Rin()));
        }

        safe->refreshSelection();
    });
}

void CodeGenerator::clearFiles (bool layOut)
{
    selection.clear();
    fileSelector.getTable().clearRows();
    status.clear();
    // The user's choice to go on without track numbers holds for one selection only, so the next
    // one is checked for numbers again.
    sequenced = true;
    // Without this, ticking the certifications afterwards could enable GENERATE with no files.
    ready = false;
    generateButton.setEnabled (false);

    if (layOut)
        layOutAgain();
}

void CodeGenerator::certificationsChanged (bool allTicked)
{
    accepted = allTicked;
    updateGenerateButton();
}

void CodeGenerator::codeTypeChanged (int newCodeType)
{
    codeType = newCodeType;
    fileSelector.getTable().clearRows();
    status.clear();

    if (! selection.isEmpty())
        refreshSelection();

    updateGenerateButton();
}

void CodeGenerator::refreshSelection()
{
    evaluateAndShow (false);
}

// The flag passed to the callback says whether to rebuild the table; it is false when another
// chooser was opened instead. The button is refreshed in both cases.
void CodeGenerator::evaluateAndShow (bool reEvaluation)
{
    evaluateSelection (reEvaluation, [safe = juce::Component::SafePointer<CodeGenerator> (this)] (bool rebuildTable) {
        if (safe == nullptr)
            return;

        if (rebuildTable)
            safe->fillTable();

        safe->updateGenerateButton();
    });
}

void CodeGenerator::updateGenerateButton()
{
    generateButton.setEnabled (ready && accepted && codeType != 0);
}

//==============================================================================
void CodeGenerator::evaluateSelection (bool reEvaluation, std::function<void (bool)> done)
{
    const auto analysis = analyseSelection (selection);

    // One file is unusual for a whole release, so with code type 2 the user is asked first. Answer
    // 1 goes on with this file; any other opens the chooser for the whole release and ends this
    // evaluation without a table. A re-evaluation skips the question.
    if (codeType == 2 && selection.size() == 1 && ! reEvaluation)
    {
        prompts.ask (Alerts::singleFileSelected(), [safe = juce::Component::SafePointer<CodeGenerator> (this), analysis, done] (int answer) {
            if (safe == nullptr)
                return;

            if (answer == 1)
            {
                safe->finishEvaluation (analysis, false, done);
                return;
            }

            safe->selectFiles (true);
            done (false);
        });

        return;
    }

    finishEvaluation (analysis, reEvaluation, std::move (done));
}

// Turns the analysis into status lines and the ready flag, then calls done. Where a question is
// asked, done waits for the answer, so callers must put whatever depends on the result into done
// and not after the call.
void CodeGenerator::finishEvaluation (const ReleaseAnalysis& a, bool reEvaluation, std::function<void (bool)> done)
{
    using namespace CodeStatusTexts;

    if (a.filesWithValidIsrc > 0)
        addLine (existingValidIsrc, StatusLine::notice);

    const auto basic = a.filesWithGrid == 0 && a.filesMissingBasicInfo == 0 && a.filesWithInvalidIsrc == 0 && a.isrcUnique
        && a.trackInfoUnique;
    // Once sequenced is false, missing details no longer block, but the files must still belong to
    // the same release.
    const auto release = (a.filesMissingDetails == 0 || ! sequenced) && a.sameRelease;
    const auto tracks = a.trackNumbersSequential && a.trackNumbersUnique && a.filesWithoutTrackNumber == 0;

    // ISRCs alone need just the basic checks; a GRid also needs the release and track checks. Two
    // files without track numbers that are otherwise in order therefore fail with code type 2
    // while sequenced is true, and pass once it is false.
    auto passes = codeType != 2 ? basic : (release && basic && (tracks || ! sequenced));

    // Files that have their codes are not sent for new ones.
    if (passes && selectionHasItsCodes())
    {
        addLine (allHaveCodes, StatusLine::notice);
        // The basic checks hold at this point and the code type is 1, so none of the blocking
        // lines below is added and the notice stands as the reason.
        passes = false;
    }

    if (passes)
    {
        if (codeType == 2 && ! sequenced)
            addLine (unsequenced, StatusLine::notice);

        addLine (CodeStatusTexts::ready, StatusLine::ready);
        ready = true;
        done (true);
        return;
    }

    ready = false;

    if (a.filesWithInvalidIsrc > 0)
        addLine (invalidIsrc, StatusLine::blocking);

    if (! a.isrcUnique)
        addLine (duplicateIsrc, StatusLine::blocking);

    if (! a.trackInfoUnique)
        addLine (duplicateTrackInfo, StatusLine::blocking);

    if (codeType != 2 && a.filesMissingBasicInfo > 0)
        addLine (missingDetail, StatusLine::blocking);

    if (a.filesWithGrid > 0)
        addLine (hasGrid, StatusLine::blocking);

    if (codeType != 2)
    {
        // Release and track findings do not matter without a GRid, so they are not reported.
        done (true);
        return;
    }

    if (a.filesMissingDetails > 0)
        addLine (missingDetail, StatusLine::blocking);

    if (! a.sameRelease)
        addLine (mismatchedAlbum, StatusLine::blocking);

    if (a.filesWithoutTrackNumber > 0 && sequenced)
    {
        // Only some files without a track number: nothing is said here.
        if (a.filesWithoutTrackNumber < selection.size())
        {
            done (true);
            return;
        }

        juce::ignoreUnused (reEvaluation);
        prompts.ask (Alerts::trackNumbersMissing(), [safe = juce::Component::SafePointer<CodeGenerator> (this), done] (int answer) {
            if (safe == nullptr)
                return;

            const auto addNoTrackNumbersLine = [safe, done] (bool) {
                if (safe == nullptr)
                    return;

                safe->addLine (noTrackNumbers, StatusLine::blocking);
                done (true);
            };

            if (answer == 2)
            {
                safe->sequenced = false;
                safe->status.clear();
                // With sequenced now false this evaluation cannot reach the track number question
                // again, and passing true keeps the single file question away. The status was
                // cleared first because the evaluation adds its lines anew.
                safe->evaluateSelection (true, addNoTrackNumbersLine);
                return;
            }

            addNoTrackNumbersLine (true);
        });

        return;
    }

    // At most one track number line is shown, and duplicates take precedence over gaps in the
    // order.
    if (! a.trackNumbersUnique)
        addLine (duplicateTrackNumber, StatusLine::blocking);
    else if (! a.trackNumbersSequential)
        addLine (nonSequentialTrack, StatusLine::blocking);

    done (true);
}

bool CodeGenerator::selectionHasItsCodes() const
{
    // A GRid request is refused by the checks once a file has a GRid.
    if (codeType != 1 || selection.isEmpty())
        return false;

    // Compares the same text that the table shows in its ISRC column, so rewording that status
    // means changing it here too.
    return std::all_of (selection.begin(), selection.end(), [] (const SelectedRin& file) { return file.isrcStatus == "Has ISRC"; });
}

void CodeGenerator::addLine (const char* text, int level)
{
    status.addLine (std::make_unique<StatusLine> (text, level));
}

void CodeGenerator::fillTable()
{
    auto& table = fileSelector.getTable();
    table.clearRows();

    for (const auto& file : selection)
        table.addRow (file.path, { { "Selected RINs", file.fileName }, { "Missing Details", file.missingDetails }, { "GRid", file.gridStatus }, { "ISRC", file.isrcStatus } });

    // The number of rows changes the height of the file section, and with it that of the whole
    // page.
    layOutAgain();
}

void CodeGenerator::layOutAgain()
{
    // The page places its sections first; the parent viewport then lays out too, since the page's
    // content height may have changed.
    resized();

    if (auto* parent = zarn::findViewportParent (this))
        parent->resized();
}

//==============================================================================
void CodeGenerator::handleAsyncUpdate()
{
    // A damaged reply is no success, even with status 200: it says nothing was generated.
    if (thread.getStatus() == 200 && thread.getResult().readable)
        writeCodesToFiles (true);
    else
        showErrorAlert();

    // Runs after an error as well, because a reply with a warning can still have had codes
    // written.
    showWhatTheFilesHold();
}

void CodeGenerator::showWhatTheFilesHold()
{
    if (selection.isEmpty())
        return;

    // Read every file again, so the table and GENERATE follow the codes now stored.
    for (auto& file : selection)
    {
        auto loaded = zarn::loadRinFile (juce::File (file.path));
        // A file that no longer loads becomes an empty document and so goes through the checks as
        // one, instead of keeping its old details.
        file = makeSelectedRin (file.path, loaded.loaded ? loaded.rin : zarn::Rin());
    }

    fileSelector.getTable().clearRows();
    status.clear();

    // No questions again: the page only shows what the files hold now.
    evaluateAndShow (true);
}

// Stores the codes one by one and stops at the first failure; files written before it keep their
// codes. With report false the caller gives the main message, though kept codes are still
// announced when the loop completes.
CodeGenerator::WriteOutcome CodeGenerator::writeCodesToFiles (bool report)
{
    WriteOutcome outcome;
    const auto codes = thread.getResult().codes;

    for (const auto& code : codes)
    {
        const auto toWrite = CodesToWrite::from (code);

        // A code that is not well-formed is one that failed to generate: it is not stored.
        if (toWrite.malformed)
        {
            outcome.anyMalformed = true;

            // A malformed entry is skipped only if nothing usable is left in it; otherwise the
            // remaining code is still written.
            if (toWrite.isEmpty())
                continue;
        }

        if (! writeCodeToFile (code, toWrite, outcome))
        {
            outcome.allWritten = false;

            if (report)
                prompts.tell (Alerts::codesNotWritten());

            return outcome;
        }
    }

    // Flag 4 is the malformed code warning, the same flag that showErrorAlert() adds.
    if (report)
        prompts.tell (outcome.anyMalformed ? codeWarning (4) : Alerts::codesGenerated());

    if (outcome.anyKept)
        prompts.tell (Alerts::existingCodesKept());

    return outcome;
}

bool CodeGenerator::writeCodeToFile (const GeneratedCode& code, const CodesToWrite& codes, WriteOutcome& outcome)
{
    for (const auto& file : selection)
    {
        if (itemKeyForPath (file.path) != code.key)
            continue;

        CodesToWrite kept;
        const auto write = [&] { return writeCodesToRinFile (juce::File (file.path), codes, &kept); };
        // When writeFile is set, it receives the path and the write operation and decides how to
        // run it; its result counts as the result of the write.
        const auto written = writeFile != nullptr ? writeFile (file.path, write) : write();

        if (! written.wasOk())
        {
            juce::Logger::writeToLog ("Codes not written to " + file.path + ": " + written.getErrorMessage());
            return false;
        }

        // Listeners hear only of codes that were really stored: if the file kept its ISRC but took
        // the new GRid, they are told of the GRid alone.
        auto stored = codes;

        if (! kept.isEmpty())
        {
            outcome.anyKept = true;
            juce::Logger::writeToLog ("Codes kept in " + file.path + "; not written: " + kept.isrc + " " + kept.grid);

            if (kept.isrc.isNotEmpty())
                stored.isrc = {};

            if (kept.grid.isNotEmpty())
                stored.grid = {};
        }

        if (onCodesWritten != nullptr && ! stored.isEmpty())
            onCodesWritten (file.path, stored);

        return true;
    }

    // A code whose key matches no selected file counts as a failed write.
    return false;
}

void CodeGenerator::showErrorAlert()
{
    const auto& result = thread.getResult();

    // Only response codes 201 to 299 are explained by flags; for any other, the reply's own text
    // is shown, or a general one if it is empty.
    if (result.responseCode < 201 || result.responseCode > 299)
    {
        prompts.tell (problemOccurred (result.responseText));
        return;
    }

    auto flags = thread.getFlags();
    auto written = true;

    // Flag 8 marks a warning that still brings codes to store. They are written before the warning
    // appears, so that malformed ones can be added to its text.
    if ((flags & 8) != 0)
    {
        const auto outcome = writeCodesToFiles (false);
        written = outcome.allWritten;

        if (outcome.anyMalformed)
            flags |= 4;
    }

    prompts.tell (codeWarning (flags));

    // The warning says the existing codes were written; when they were not, the user hears it.
    if (! written)
        prompts.tell (Alerts::codesNotWritten());
}

//==============================================================================
int CodeGenerator::getMargin()
{
    return getWidth() < getMinimumWidth() ? narrowSideMargin : sideMargin;
}

int CodeGenerator::getNarrowestWidth()
{
    return 2 * narrowSideMargin + fileSelector.getNarrowestWidth();
}

int CodeGenerator::getContentHeight()
{
    // Texts wrap, so the height holds for the current width only and has to be asked for again
    // after a change of width.
    const auto width = juce::jmax (0, getWidth() - 2 * getMargin());
    return fileSelector.getContentHeight() + status.getContentHeight() + agreement.getHeightForWidth (width)
        + typeSelector.getHeightForWidth (width) + heightBesideSections;
}

int CodeGenerator::getMinimumWidth()
{
    return 2 * sideMargin + fileSelector.getMinimumWidth();
}

void CodeGenerator::paint (juce::Graphics& g)
{
    g.fillAll (background);
}

void CodeGenerator::resized()
{
    const auto margin = getMargin();
    const auto width = juce::jmax (0, getWidth() - 2 * margin);
    auto remaining = juce::jmax (0, getHeight() - 2 * margin);
    auto y = margin;

    // The file section's height follows its width (wrapped texts): its width comes first.
    fileSelector.setSize (width, fileSelector.getHeight());

    const auto place = [&] (juce::Component& section, int wanted) {
        // Sections are served from top to bottom until the space runs out: with 100 pixels left
        // and 130 wanted, this one gets 100 and those after it get none.
        const auto height = juce::jmin (remaining, wanted);
        section.setBounds (margin, y, width, height);
        y += height;
        remaining -= height;
    };

    const auto gap = [&] {
        const auto g = juce::jmin (remaining, sectionGap);
        y += g;
        remaining -= g;
    };

    place (fileSelector, fileSelector.getContentHeight());
    gap();
    place (status, status.getContentHeight());
    gap();
    place (agreement, agreement.getHeightForWidth (width));
    gap();
    place (typeSelector, typeSelector.getHeightForWidth (width));

    const auto buttonWidth = juce::jmin (generateWidth, getWidth());
    const auto buttonHeight = juce::jmin (generateHeight, getHeight());
    // The button hangs on the bottom right corner, apart from the stack: on a page 1000 by 900 its
    // top left is at 1000 - 75 - 120 = 805 and 900 - 50 - 40 = 810.
    generateButton.setBounds (getWidth() - generateRight - buttonWidth, getHeight() - generateBottom - buttonHeight,
                              buttonWidth, buttonHeight);
}
