/*
 * Carries out the editor's file commands as chains of callbacks, since a question or file chooser
 * may be answered after the method that raised it has returned. Commands that replace the shown
 * document pass through confirmDiscardOrSave first. Saving passes through checkRequiredInfo before
 * writeRinFile writes, and a plain save also looks for changes made on disk. The steps share one
 * state object: the file list, the selected path, the paths not yet written, the shown file's
 * stamp and the modified mark. Callbacks hold a weak pointer to the screen and test it before
 * touching that state.
 */
#include "zarn_EditorCommandTarget.h"

#include "Alerts/zarn_Alerts.h"
#include "Config/zarn_LocalConfigStore.h"

namespace
{
using SafeTarget = juce::Component::SafePointer<EditorCommandTarget>;

// Completions are optional and default to an empty std::function, which would throw
// std::bad_function_call if called, so completions are run through here.
template <typename Callback, typename Value>
void finish (const Callback& callback, Value value)
{
    if (callback != nullptr)
        callback (value);
}

// Gives the part after the last slash: "/music/song.rin" becomes "song.rin". A path without a
// slash comes back whole.
juce::String fileNameOf (const juce::String& path)
{
    return path.fromLastOccurrenceOf ("/", false, false);
}

// Only absolute paths name a file: juce::File refuses anything else.
bool namesExistingFile (const juce::String& path)
{
    return juce::File::isAbsolutePath (path) && juce::File (path).existsAsFile();
}

// Incomplete means an empty name, or a role lacking its category or its detail. A missing property
// reads as an empty string and so counts as empty too.
bool isIncomplete (const juce::ValueTree& participant)
{
    if (participant.getProperty (zarn::IDs::name).toString().isEmpty())
        return true;

    // Without a role list getChildWithName gives an invalid tree, which has no children to loop
    // over, so a named participant with no roles passes as complete.
    for (const auto& role : participant.getChildWithName (zarn::IDs::ROLE_LIST))
        if (role.getProperty (zarn::IDs::category).toString().isEmpty()
            || role.getProperty (zarn::IDs::detail).toString().isEmpty())
            return true;

    return false;
}

// Picks one alert even when several warning bits are set: withdrawn roles win over renamed ones,
// and the unknown origin is told only when neither is set. Call it with a non-zero value, because
// 0 would also end in that last alert.
zarn::AlertWindow warningAlertFor (int warnings)
{
    if ((warnings & zarn::RinLoadResult::rolesWithdrawn) != 0)
        return zarn::showRolesNotSupportedAlert();

    if ((warnings & zarn::RinLoadResult::rolesRenamed) != 0)
        return zarn::showRolesUpdatedAlert();

    return zarn::showOriginUnknownAlert();
}
} // namespace

//==============================================================================
EditorCommandTarget::EditorCommandTarget (juce::ApplicationCommandManager& manager, zarn::Prompts& p,
                                          const juce::File& newFileFolder)
    : commandManager (manager), prompts (&p), state (newFileFolder)
{
    // Registration calls getAllCommands and getCommandInfo at once. During construction these
    // resolve to this class's versions, so an override in a derived screen is not used here.
    commandManager.registerAllCommandsForTarget (this);
}

EditorCommandTarget::~EditorCommandTarget() = default;

//==============================================================================
void EditorCommandTarget::commitPendingEdits()
{
    // Null entries are allowed in the list and skipped, so an override may return areas that do
    // not exist at the moment.
    for (auto* area : getEditingAreas())
        if (area != nullptr)
            zarn::TypedText::commitWithin (*area);
}

juce::Array<juce::Component*> EditorCommandTarget::getEditingAreas()
{
    return { this };
}

// More than a plain query: it commits typed text first, so calling it can itself turn the document
// into a modified one. That is why the const has to be cast away.
bool EditorCommandTarget::hasUnsavedInput() const
{
    // Typed text still in a box counts: committed, it is part of the document like any edit.
    const_cast<EditorCommandTarget&> (*this).commitPendingEdits();
    return state.editorRin.hasBeenModified.get();
}

void EditorCommandTarget::prepareToLeave (std::function<void (bool)> proceed)
{
    SafeTarget safe (this);
    // Taken before the question, so the reload below concerns the document that was shown when
    // leaving began.
    const auto shownPath = state.selectedRinFile.get();

    confirmDiscardOrSave ([safe, shownPath, proceed] (bool mayLeave) {
        // After "Don't Save" the document stays open: it goes back to what is stored, so it is
        // never shown changed without its unsaved mark.
        if (safe != nullptr && mayLeave && safe->discardedChanges && shownPath.isNotEmpty())
            safe->showListedFile (shownPath);

        // Cleared once used, so that a discard answered here cannot trigger a reload for a later
        // question.
        if (safe != nullptr)
            safe->discardedChanges = false;

        finish (proceed, mayLeave);
    });
}

void EditorCommandTarget::confirmDiscardOrSave (Completion proceed)
{
    // A dialog that edits the document goes before the document is left, closed or reverted.
    zarn::PopoverComponent::dismissDocumentPopovers (*this);
    // Must come before the modified test below: text still sitting in a box would otherwise not be
    // counted, and the document would be left without a question.
    commitPendingEdits();
    discardedChanges = false;

    if (! state.editorRin.hasBeenModified.get())
    {
        // With nothing to lose, the completion runs before this method returns. Callers must
        // therefore be ready for it both immediately and later.
        finish (proceed, true);
        return;
    }

    SafeTarget safe (this);
    prompts->ask (Alerts::saveChanges(), [safe, proceed] (int answer) {
        if (safe == nullptr)
            return;

        if (answer == 1)
        {
            // Go on only when the file was really written.
            safe->saveRin (false, [proceed] (bool written) { finish (proceed, written); });
            return;
        }

        if (answer == 2)
        {
            // Only the mark is cleared here; the edited values are still in the document. This
            // flag tells prepareToLeave that it has to load the stored version again.
            safe->discardedChanges = true;
            safe->state.editorRin.hasBeenModified = false;
            finish (proceed, true);
            return;
        }

        // Any answer other than 1 or 2 counts as a refusal, and the document keeps its changes and
        // its modified mark.
        finish (proceed, false);
    });
}

//==============================================================================
void EditorCommandTarget::checkRequiredInfo (zarn::Rin document, Completion done)
{
    // The artist and title are tested first, and a failure there ends the check with a notice. The
    // participant questions are asked only once both are filled in.
    const auto& recording = document.recording;

    if (recording.artist_name.get().isEmpty() || recording.title.get().isEmpty())
    {
        prompts->tell (Alerts::mainArtistRequired());
        finish (done, false);
        return;
    }

    checkParticipantsComplete (document, std::move (done));
}

void EditorCommandTarget::checkParticipantsComplete (zarn::Rin document, Completion done)
{
    // Works on a copy of the list, because "Remove" takes participants out of the document while
    // the check is still under way. The copied entries keep their places, so the index stays
    // valid.
    juce::Array<juce::ValueTree> participants;

    for (const auto& participant : document.tree.getChildWithName (zarn::IDs::PARTICIPANT_LIST))
        participants.add (participant);

    checkParticipantsFrom (document, participants, 0, std::move (done));
}

// Walks on from index to the next incomplete participant, asks about it and returns. The answer
// either ends the check or calls this method again with index + 1, so at most one question is open
// at a time. Running off the end means that nothing incomplete is left, and completes with true.
void EditorCommandTarget::checkParticipantsFrom (zarn::Rin document, juce::Array<juce::ValueTree> participants, int index,
                                                 Completion done)
{
    for (; index < participants.size(); ++index)
    {
        if (! isIncomplete (participants[index]))
            continue;

        SafeTarget safe (this);
        const auto& participant = participants[index];
        // The position is looked up in the live list, not taken from index, so that it matches
        // what is on the page. If the first of three participants has just been removed, the
        // second has index 1 in the copy but position 0 + 1 = 1 in the document.
        const auto position = document.tree.getChildWithName (zarn::IDs::PARTICIPANT_LIST).indexOf (participant) + 1;

        prompts->ask (Alerts::participantMissingInfo (participant.getProperty (zarn::IDs::name).toString(), position),
                      [safe, document, participants, index, done] (int answer) {
                          if (safe == nullptr)
                              return;

                          // "Remove" is the second button; "Return to Editing" and Escape keep the participant.
                          if (answer != 2)
                          {
                              if (answer == 1)
                                  safe->showParticipant (participants[index]);

                              finish (done, false);
                              return;
                          }

                          // The null undo manager means this removal is not recorded as an
                          // undoable step. It also stands if a later question stops the save.
                          document.tree.getChildWithName (zarn::IDs::PARTICIPANT_LIST).removeChild (participants[index], nullptr);
                          safe->checkParticipantsFrom (document, participants, index + 1, done);
                      });
        return;
    }

    finish (done, true);
}

void EditorCommandTarget::showParticipant (const juce::ValueTree&)
{
    state.selectedTab = participantsPage;
}

//==============================================================================
bool EditorCommandTarget::writeRinFile (const zarn::Rin& document, const juce::String& path, bool showResult)
{
    // A path that is not absolute becomes a failed result instead of reaching juce::File, so it is
    // reported through the same alert as a failed write.
    const auto result = juce::File::isAbsolutePath (path) ? zarn::saveRinFile (document, juce::File (path))
                                                          : juce::Result::fail ("No folder to save in: " + path);

    // A failure is always told, with the system's reason, whichever command saved.
    if (result.failed())
        prompts->tell (zarn::showSaveFailedAlert (result.getErrorMessage()));
    else if (showResult)
        prompts->tell (zarn::showFileSavedAlert());

    // From here on the path has a real file behind it, so later saves write to it directly instead
    // of going to Save As.
    if (result.wasOk())
        state.unwrittenNewFiles.removeString (path);

    return result.wasOk();
}

// Runs in a fixed order: commit typed text, check the required information, then choose between
// Save As, the question about a changed file and a direct write. Each branch hands the completion
// on, so it reports the final outcome and not merely that a step was started.
void EditorCommandTarget::saveRin (bool showResult, Completion done)
{
    commitPendingEdits();

    SafeTarget safe (this);
    checkRequiredInfo (state.editorRin.rin, [safe, showResult, done] (bool complete) {
        if (safe == nullptr)
            return;

        if (! complete)
        {
            finish (done, false);
            return;
        }

        auto& s = safe->state;
        // The path is read only now because the participant questions may have kept the check
        // waiting for answers.
        const auto path = s.selectedRinFile.get();

        // A new file is never written over something stored under its name meanwhile.
        if (! namesExistingFile (path) || s.isUnwrittenNewFile (path))
        {
            // showResult is not passed on: Save As shows its result whenever it writes.
            safe->saveRinAs (done);
            return;
        }

        // A file another program changed since it was read or written is not replaced unasked.
        if (s.shownFileChangedOnDisk())
        {
            safe->askAboutChangeOnDisk (path, showResult, done);
            return;
        }

        safe->writeShownFile (path, showResult, done);
    });
}

void EditorCommandTarget::writeShownFile (const juce::String& path, bool showResult, Completion done)
{
    const auto written = writeRinFile (state.editorRin.rin, path, showResult);

    if (written)
    {
        // Both lines depend on a successful write. The mark goes because the document now equals
        // the file, and the new stamp keeps this write from being taken for another program's
        // change at the next save. After a failure both stay as they were, so the document still
        // counts as unsaved.
        state.editorRin.hasBeenModified = false;
        state.noteShownFileOnDisk();
    }

    finish (done, written);
}

void EditorCommandTarget::askAboutChangeOnDisk (const juce::String& path, bool showResult, Completion done)
{
    SafeTarget safe (this);
    prompts->ask (Alerts::fileChangedOnDisk (fileNameOf (path)), [safe, path, showResult, done] (int answer) {
        if (safe == nullptr)
            return;

        switch (answer)
        {
            case 1: // "Keep Mine": the shown document replaces the file
                safe->writeShownFile (path, showResult, done);
                return;

            case 2: // "Reload": the file as it is now, the document's changes dropped; nothing written
                safe->showListedFile (path);
                // Reloading reports false even though it went as the user wished: nothing was
                // written, and a caller waiting to leave or close the document must not go on.
                finish (done, false);
                return;

            case 3:
                safe->saveRinAs (done);
                return;

            default: // Escape keeps both
                finish (done, false);
                return;
        }
    });
}

// Shares the first two steps with saveRin but has no check for changes on disk, since the user
// names the target file. Nothing in the state changes until the write has succeeded, so cancelling
// or failing leaves the old path selected and the document marked as it was.
void EditorCommandTarget::saveRinAs (Completion done)
{
    commitPendingEdits();

    SafeTarget safe (this);
    checkRequiredInfo (state.editorRin.rin, [safe, done] (bool complete) {
        if (safe == nullptr)
            return;

        if (! complete)
        {
            finish (done, false);
            return;
        }

        const auto oldPath = safe->state.selectedRinFile.get();

        // The dialog proposes the document's own name, in its folder once it has been written,
        // else in the default folder of the settings (the home folder when none is set).
        auto proposed = juce::File::isAbsolutePath (oldPath) ? juce::File (oldPath) : juce::File();

        // An unwritten document keeps its file name but moves to the default folder: "new song
        // 2.rin" with the folder "/home/rins" is proposed as "/home/rins/new song 2.rin". With no
        // usable old path the fixed name is used.
        if (proposed == juce::File() || safe->state.isUnwrittenNewFile (oldPath))
        {
            const auto folder = LocalConfigStore().getRinDirectory();
            const auto start = juce::File::isAbsolutePath (folder) ? juce::File (folder)
                                                                   : juce::File::getSpecialLocation (juce::File::userHomeDirectory);
            proposed = start.getChildFile (proposed == juce::File() ? juce::String ("new song.rin") : proposed.getFileName());
        }

        safe->prompts->chooseFileToSave ({ "Select File to Save RIN As...", proposed, "*.rin" },
                                         [safe, done, oldPath] (const juce::File& chosen) {
                                             if (safe == nullptr)
                                                 return;

                                             // A default-constructed File is how the chooser
                                             // reports that nothing was chosen.
                                             if (chosen == juce::File())
                                             {
                                                 finish (done, false);
                                                 return;
                                             }

                                             auto& s = safe->state;
                                             const auto newPath = chosen.getFullPathName();
                                             // Must be asked before writing, because writeRinFile
                                             // strikes the path it wrote off the unwritten list.
                                             const auto oldWasUnwritten = s.isUnwrittenNewFile (oldPath);

                                             if (! safe->writeRinFile (s.editorRin.rin, newPath, true))
                                             {
                                                 finish (done, false);
                                                 return;
                                             }

                                             s.editorRin.hasBeenModified = false;
                                             // The new path is listed before it is selected, and
                                             // the stamp is taken last so that it belongs to the
                                             // file now shown.
                                             s.addRinFile (s.editorRin.rin, newPath);
                                             s.selectRinFile (s.editorRin.rin, newPath);
                                             s.noteShownFileOnDisk();

                                             // The old entry goes only when no file stands behind
                                             // it, either because it was never written or because
                                             // the file has vanished. An old file that still
                                             // exists stays listed beside the new one. Saving
                                             // under the same path must skip this, or the entry
                                             // just saved would be removed.
                                             if (oldPath != newPath && (oldWasUnwritten || ! namesExistingFile (oldPath)))
                                             {
                                                 s.rinFileList.removeChild (s.findRinFile (oldPath), s.rinFileListUndoManager);
                                                 s.unwrittenNewFiles.removeString (oldPath);
                                             }

                                             finish (done, true);
                                         });
    });
}

//==============================================================================
EditorCommandTarget::LoadOutcome EditorCommandTarget::loadIntoList (const juce::String& path, bool select)
{
    // Taken before the file is read: a change made while it is read is noticed at the next save.
    const auto stamp = select && juce::File::isAbsolutePath (path) ? FileStamp::of (juce::File (path)) : FileStamp();
    // A path that is not absolute is never read; the default result stands in for it and is
    // handled as a failed load.
    auto result = juce::File::isAbsolutePath (path) ? zarn::loadRinFile (juce::File (path)) : zarn::RinLoadResult();

    if (! result.loaded)
    {
        // A listed file that can no longer be read leaves the list, unless it is the one shown.
        if (path != state.selectedRinFile.get())
            state.rinFileList.removeChild (state.findRinFile (path), state.rinFileListUndoManager);

        // The default outcome is not loaded and has no warnings, which is why callers may read the
        // warnings without testing loaded first.
        return {};
    }

    state.addRinFile (result.rin, path);

    if (select)
    {
        state.selectRinFile (result.rin, path);
        state.shownFileStamp = stamp;
    }

    return { true, result.warnings };
}

// An unwritten file has nothing on disk to read, so it is shown as an empty document with an empty
// stamp, and any other path is read afresh. On failure the user has already been told, so callers
// need no notice of their own.
bool EditorCommandTarget::showListedFile (const juce::String& path)
{
    if (state.isUnwrittenNewFile (path))
    {
        state.selectRinFile (zarn::Rin(), path);
        state.shownFileStamp = {};
        return true;
    }

    if (loadIntoList (path, true).loaded)
        return true;

    prompts->tell (Alerts::rinNotOpened ({ fileNameOf (path) }));
    return false;
}

void EditorCommandTarget::openRinFile (const juce::String& path, bool select, bool checkUnsaved, std::function<void (int)> done)
{
    SafeTarget safe (this);

    // Kept as one lambda so that the direct route and the route through the unsaved check behave
    // alike.
    auto open = [safe, path, select, done] {
        if (safe == nullptr)
            return;

        const auto outcome = safe->loadIntoList (path, select);

        if (! outcome.loaded)
            safe->prompts->tell (Alerts::rinNotOpened ({ fileNameOf (path) }));

        finish (done, outcome.warnings);
    };

    if (! checkUnsaved)
    {
        open();
        return;
    }

    confirmDiscardOrSave ([open, done] (bool proceed) {
        // A refusal completes with 0, the same value as a load without warnings, so the completion
        // alone does not tell the two apart.
        if (proceed)
            open();
        else
            finish (done, 0);
    });
}

void EditorCommandTarget::newRinFile()
{
    SafeTarget safe (this);
    confirmDiscardOrSave ([safe] (bool proceed) {
        if (safe == nullptr || ! proceed)
            return;

        auto& s = safe->state;
        const auto path = s.makeNewFilePath();
        zarn::Rin document;
        // The path is noted as unwritten before it is listed and selected, so that showing or
        // saving it already treats it as a file that does not exist yet.
        s.unwrittenNewFiles.add (path);
        s.addRinFile (document, path);
        s.selectRinFile (document, path);
        s.shownFileStamp = {};
        s.selectedTab = 1;
    });
}

void EditorCommandTarget::loadRins()
{
    SafeTarget safe (this);
    confirmDiscardOrSave ([safe] (bool proceed) {
        if (safe == nullptr || ! proceed)
            return;

        safe->prompts->chooseFilesToOpen ({ "Select RIN(s) to Load", {}, "*.rin" }, [safe] (const juce::Array<juce::File>& files) {
            if (safe == nullptr || files.isEmpty())
                return;

            int warnings = 0;
            bool selected = false;
            juce::StringArray unreadable;

            // The first file that can be read is shown; the others are only listed.
            for (auto& file : files)
            {
                // Passing ! selected keeps asking for the file to be shown until one loads. If the
                // first of three is unreadable, the second is shown and the third only listed.
                const auto outcome = safe->loadIntoList (file.getFullPathName(), ! selected);

                if (! outcome.loaded)
                {
                    unreadable.add (file.getFileName());
                    continue;
                }

                selected = true;
                // Warning bits are gathered over the whole batch, as the unreadable names are, so
                // many files lead to at most one notice of each kind.
                warnings |= outcome.warnings;
            }

            if (! unreadable.isEmpty())
                safe->prompts->tell (Alerts::rinNotOpened (unreadable));

            if (warnings != 0)
                safe->prompts->tell (warningAlertFor (warnings));
        });
    });
}

//==============================================================================
void EditorCommandTarget::closeRinFile (const juce::String& path)
{
    if (! state.findRinFile (path).isValid())
        return;

    // Another file than the shown one goes without a question: the shown document is untouched.
    if (path != state.selectedRinFile.get())
    {
        state.rinFileList.removeChild (state.findRinFile (path), state.rinFileListUndoManager);
        state.unwrittenNewFiles.removeString (path);
        return;
    }

    SafeTarget safe (this);
    confirmDiscardOrSave ([safe, path] (bool proceed) {
        if (safe == nullptr || ! proceed)
            return;

        auto& s = safe->state;
        // Looked up again after the question, because the list may have changed while it was open,
        // for instance when "Save" led to Save As and replaced the entry. An entry already gone
        // needs no closing.
        const auto index = s.rinFileList.indexOf (s.findRinFile (path));

        if (index < 0)
            return;

        s.rinFileList.removeChild (index, s.rinFileListUndoManager);
        s.unwrittenNewFiles.removeString (path);
        safe->selectNeighbourOf (index);
    });
}

// Shows the entry that moved into the removed one's place, or the last one if the end was removed.
// After closing index 2 of three, jmin (2, 1) gives 1, the new last entry. Unreadable entries are
// dropped one by one, so the list shrinks until a file can be shown or none is left.
void EditorCommandTarget::selectNeighbourOf (int removedIndex)
{
    while (state.rinFileList.getNumChildren() > 0)
    {
        const auto next = juce::jmin (removedIndex, state.rinFileList.getNumChildren() - 1);
        const auto path = state.rinFileList.getChild (next).getProperty (zarn::IDs::path).toString();

        if (showListedFile (path))
            return;

        // It could not be read: it has left the list; try the entry now in its place.
        state.rinFileList.removeChild (state.findRinFile (path), state.rinFileListUndoManager);
        removedIndex = next;
    }

    resetToEmpty();
}

// Clears the list, the selection, the unwritten paths and the stamp together, so that none of them
// still refers to a closed file, and then loads an empty document. It asks nothing, so callers
// settle unsaved changes first.
void EditorCommandTarget::resetToEmpty()
{
    state.rinFileList.removeAllChildren (state.rinFileListUndoManager);
    state.selectedRinFile = juce::String();
    state.unwrittenNewFiles.clear();
    state.shownFileStamp = {};
    state.editorRin.loadRin (zarn::Rin());
}

void EditorCommandTarget::closeAllRinFiles (Completion done)
{
    SafeTarget safe (this);
    confirmDiscardOrSave ([safe, done] (bool proceed) {
        if (safe == nullptr)
            return;

        if (proceed)
            safe->resetToEmpty();

        finish (done, proceed);
    });
}

//==============================================================================
juce::ApplicationCommandTarget* EditorCommandTarget::getNextCommandTarget()
{
    // Passes commands that are not handled here up to the nearest parent component that is a
    // command target.
    return findFirstTargetParentComponent();
}

void EditorCommandTarget::getAllCommands (juce::Array<juce::CommandID>& commands)
{
    // Keep saveRin ahead of saveRinAs: commands are registered in this order, and the key table in
    // getCommandInfo relies on it.
    commands.addArray ({ CommandIds::newRin, CommandIds::saveRin, CommandIds::saveRinAs, CommandIds::loadRin, CommandIds::createAlbumFromRin });
}

void EditorCommandTarget::getCommandInfo (juce::CommandID commandID, juce::ApplicationCommandInfo& result)
{
    struct CommandText
    {
        int id;
        const char* shortName;
        const char* description;
        char key; // with the command modifier; 0 for none
    };

    // Letter keys match regardless of case, so Ctrl+S reaches Save, registered first, and no
    // key reaches Save As.
    static const CommandText texts[] = {
        { CommandIds::newRin, "New RIN", "Creates a new RIN file", 'n' },
        { CommandIds::saveRin, "Save RIN", "Saves the current RIN file", 's' },
        { CommandIds::saveRinAs, "Save RIN As", "Saves the current RIN to a selected file", 'S' },
        { CommandIds::loadRin, "Load RIN", "Loads a RIN file", 'o' },
        { CommandIds::createAlbumFromRin, "Create Album from RIN", "Create an album of RIN files from the currently selected RIN", 0 },
    };

    // An ID outside the table leaves result untouched.
    for (auto& text : texts)
    {
        if (text.id != commandID)
            continue;

        result.setInfo (text.shortName, text.description, "Editing", 0);

        if (text.key != 0)
            result.addDefaultKeypress (text.key, juce::ModifierKeys::commandModifier);
    }
}

// True means that the command was taken on, not that it succeeded: questions may still be open
// when this returns. False for an unknown ID lets the command go on to the next target.
bool EditorCommandTarget::perform (const juce::ApplicationCommandTarget::InvocationInfo& info)
{
    switch (info.commandID)
    {
        case CommandIds::newRin:
            newRinFile();
            return true;
        case CommandIds::saveRin:
            saveRin (true);
            return true;
        case CommandIds::saveRinAs:
            saveRinAs();
            return true;
        case CommandIds::loadRin:
            loadRins();
            return true;

        case CommandIds::createAlbumFromRin:
        {
            SafeTarget safe (this);
            confirmDiscardOrSave ([safe] (bool proceed) {
                if (safe != nullptr && proceed)
                    safe->showNewAlbumWizard();
            });
            return true;
        }

        default:
            return false;
    }
}
