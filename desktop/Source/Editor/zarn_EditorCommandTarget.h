#pragma once

#include "Application/zarn_CommandIds.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <zarn_widgets/zarn_widgets.h>

#include "zarn_EditorSessionState.h"

/**
    The editor's files and file commands: New, Load, Save, Save As and closing files, the check
    before unsaved changes would be lost, and the checks before a document is saved.

    Everything that needs a person (file choosers, questions, notices) goes through the
    zarn::Prompts its owner hands in, and every operation that may ask reports its outcome
    through a completion on the message thread.
*/
class EditorCommandTarget : public zarn::ViewportChild, public juce::ApplicationCommandTarget, public zarn::Screen
{
public:
    /** Receives whether the operation went through (true) or stopped (false). */
    using Completion = std::function<void (bool)>;

    /** Builds the state (new files are named in newFileFolder) and registers the commands. */
    EditorCommandTarget (juce::ApplicationCommandManager& commandManager, zarn::Prompts& prompts,
                         const juce::File& newFileFolder);
    ~EditorCommandTarget() override;

    EditorSessionState& getState() noexcept { return state; }
    const EditorSessionState& getState() const noexcept { return state; }

    /** Replaces the prompts (not owned; must outlive their use). */
    void setPrompts (zarn::Prompts& newPrompts) noexcept { prompts = &newPrompts; }

    //==============================================================================
    /** The unsaved-changes check: answers true at once when the document is not modified;
        otherwise asks "Save", "Don't Save" or "Cancel". "Save" answers true only once the file
        was really written; "Don't Save" drops the changes; "Cancel" and Escape answer false. */
    void confirmDiscardOrSave (Completion proceed);

    /** Opens one file after the unsaved check (when asked for): lists it and, with select,
        shows it. A file that can't be read is neither listed nor shown: the user is told.
        Completes with the load warning bits (0 when refused or unreadable). */
    void openRinFile (const juce::String& path, bool select, bool checkUnsaved, std::function<void (int)> done = {});

    /** CommandIds::newRin: lists and shows a new document under a new file name. */
    void newRinFile();

    /** CommandIds::saveRin: checks the required information and writes the selected file; a file
        not written yet goes to Save As. A file changed on disk since the editor read or wrote it
        is replaced only after asking: "Keep Mine" writes it, "Reload" shows the file as it is now
        (writing nothing), "Save As" goes to Save As, Escape stops. Completes with whether the
        file was written. */
    void saveRin (bool showResult, Completion done = {});

    /** CommandIds::saveRinAs: checks the required information, asks for a file and writes it there. */
    void saveRinAs (Completion done = {});

    /** CommandIds::loadRin: asks for files to load after the unsaved check and opens them. */
    void loadRins();

    /** Writes the document; shows the result when asked. True when written. */
    bool writeRinFile (const zarn::Rin& document, const juce::String& path, bool showResult);

    /** Main Artist and Song Name must be there, then every participant complete. */
    void checkRequiredInfo (zarn::Rin document, Completion done);

    /** Asks about each incomplete participant: "Return to Editing" (or Escape) stops with
        false; "Remove" removes it and goes on. */
    void checkParticipantsComplete (zarn::Rin document, Completion done);

    /** Closes one file. Closing the shown file asks about its changes first and shows a
        neighbour; closing another file asks nothing and leaves the shown one alone. */
    void closeRinFile (const juce::String& path);

    /** After the unsaved check, closes every file and shows an empty document. */
    void closeAllRinFiles (Completion done = {});

    bool hasOpenRinFiles() const { return state.rinFileList.getNumChildren() > 0; }

    /** Commits text still being typed into any editing control of the pages (every text
        editor there, as leaving it would), so that it counts as an edit of the document. */
    void commitPendingEdits();

    //==============================================================================
    /** True when the document was changed; text still being typed counts (it is committed). */
    bool hasUnsavedInput() const override;
    void prepareToLeave (std::function<void (bool)> proceed) override;

    //==============================================================================
    juce::ApplicationCommandTarget* getNextCommandTarget() override;
    void getAllCommands (juce::Array<juce::CommandID>& commands) override;
    void getCommandInfo (juce::CommandID commandID, juce::ApplicationCommandInfo& result) override;
    bool perform (const juce::ApplicationCommandTarget::InvocationInfo& info) override;

    /** Shows the participants page; the screen also opens and scrolls to the participant. */
    virtual void showParticipant (const juce::ValueTree& participant);

    static constexpr int participantsPage = 2;

    virtual void showNewAlbumWizard() = 0;
    virtual void closeNewAlbumWizard() = 0;

protected:
    /** Shows a listed file read again from disk (a new, unwritten file as an empty document).
        False, with the user told, when it can't be read. */
    bool showListedFile (const juce::String& path);

    /** The components holding the pages' editing controls; this screen by default. */
    virtual juce::Array<juce::Component*> getEditingAreas();

    juce::ApplicationCommandManager& commandManager;
    zarn::Prompts* prompts;
    EditorSessionState state;

private:
    struct LoadOutcome
    {
        bool loaded = false;
        int warnings = 0;
    };

    LoadOutcome loadIntoList (const juce::String& path, bool select);
    void writeShownFile (const juce::String& path, bool showResult, Completion done);
    void askAboutChangeOnDisk (const juce::String& path, bool showResult, Completion done);
    void checkParticipantsFrom (zarn::Rin document, juce::Array<juce::ValueTree> participants, int index, Completion done);
    void selectNeighbourOf (int removedIndex);
    void resetToEmpty();

    bool discardedChanges = false; ///< the last unsaved-changes question was answered "Don't Save"

    JUCE_DECLARE_NON_COPYABLE (EditorCommandTarget)
};
