/*
 * Assembles the editor screen from the page menu, the file menu, the list of open files and the
 * page area, and routes their callbacks to the base class's commands and the prompts. Steps that
 * wait for the user, such as switching files or choosing a folder, finish in callbacks holding a
 * SafePointer, because the screen may be gone when the answer arrives. An album goes from
 * showNewAlbumWizard through createAlbum to writeAlbum, which opens the written files and closes
 * the wizard.
 */
#include "zarn_EditorContainer.h"

#include "Alerts/zarn_Alerts.h"

namespace
{
// Vertical pixels of the left column. separatorOffset is smaller than both gaps, so the lines
// drawn in paint fall between the blocks.
constexpr int topMargin = 25;
constexpr int firstGap = 50;
constexpr int secondGap = 40;
constexpr int separatorOffset = 25;
} // namespace

EditorContainer::EditorContainer (juce::ApplicationCommandManager& manager, zarn::LocalProfileManager& savedProfiles,
                                  zarn::Prompts& p)
    : EditorCommandTarget (manager, p, zarn::LocalProfileManager::getDefaultProfilesFile().getParentDirectory())
{
    // The state comes from the base class, which is built before these children and destroyed
    // after them.
    navigationMenu = std::make_unique<EditorNavigationMenu> (state);
    operationsMenu = std::make_unique<EditorOperationsMenu> (commandManager, *this);
    loadedRins = std::make_unique<EditorLoadedRinsComponent> (state);
    content = std::make_unique<EditorContentComponent> (state, savedProfiles, p);

    setName ("Zedaruv Edivuro");

    addAndMakeVisible (*navigationMenu);
    addAndMakeVisible (*operationsMenu);
    addAndMakeVisible (*loadedRins);
    addAndMakeVisible (*content);

    loadedRins->onRinFileSelected = [this] (const juce::String& path) { rinFileSelected (path); };
    loadedRins->onRinFileClosed = [this] (const juce::String& path) { closeRinFile (path); };
    loadedRins->onCloseAll = [this] { closeAllRinFiles(); };

    content->getRecordingEditor().onDetailsNotWritten = [this] { prompts->tell (Alerts::detailsNotWritten()); };

    // The casts give both editors one element type, which the braced list needs, so a single
    // handler serves both.
    for (auto* box : { static_cast<FileDropTextBox*> (&content->getLyricsEditor().getTextEditor()),
                       static_cast<FileDropTextBox*> (&content->getNotesEditor().getTextEditor()) })
        box->onFileRefused = [this] (const juce::String& message) {
            prompts->tell (zarn::AlertWindow ("File not used", message, "OK", {}, {}));
        };
}

EditorContainer::~EditorContainer()
{
    // The wizard is a child of the top-level window and was given a pointer to this screen, so it
    // must not outlive it.
    albumWizard.reset();
}

juce::Array<juce::Component*> EditorContainer::getEditingAreas()
{
    juce::Array<juce::Component*> areas { this };

    // The viewport holds one page at a time, and that page already counts as inside this screen.
    // With page 2 shown, the result is the screen and pages 1, 3, 4 and 5.
    for (int page = 1; page <= 5; ++page)
        if (auto* area = &content->getPage (page); ! isParentOf (area))
            areas.add (area);

    return areas;
}

void EditorContainer::rinFileSelected (const juce::String& path)
{
    juce::Component::SafePointer<EditorContainer> safe (this);

    // The click has already turned the new entry on. On a refusal or a failed read the list goes
    // back to the path kept in the state.
    confirmDiscardOrSave ([safe, path] (bool proceed) {
        if (safe == nullptr)
            return;

        // A shown file that could not be read again stays shown as it is.
        if (! proceed || ! safe->showListedFile (path))
            safe->loadedRins->showSelectedFile();
    });
}

void EditorContainer::showParticipant (const juce::ValueTree& participant)
{
    EditorCommandTarget::showParticipant (participant);
    content->showPage (participantsPage);

    auto* page = dynamic_cast<ParticipantEditorContainer*> (&content->getPage (participantsPage));
    auto* editor = page != nullptr ? page->findEditor (participant) : nullptr;

    if (editor == nullptr)
        return;

    // Expanded before scrolling: the viewport limits its position to the content's size, so an
    // editor near the bottom may need the added height to reach the top.
    editor->setCollapsed (false);

    if (auto* viewport = zarn::findEnclosingViewport (editor))
        viewport->setViewPosition (0, editor->getY());
}

void EditorContainer::showNewAlbumWizard()
{
    juce::Component::SafePointer<EditorContainer> safe (this);

    checkRequiredInfo (state.editorRin.rin, [safe] (bool complete) {
        if (safe == nullptr || ! complete)
            return;

        auto& recording = safe->state.editorRin.rin.recording;
        // Deletes an earlier wizard first; assignment alone would build the new one while the old
        // one still exists.
        safe->albumWizard.reset();
        safe->albumWizard = std::make_unique<NewAlbumWizard> (safe.getComponent(), *safe->prompts);

        // The window becomes the parent so that the wizard covers all of it, but ownership stays
        // with albumWizard.
        auto* top = safe->getTopLevelComponent();
        top->addAndMakeVisible (*safe->albumWizard);
        safe->albumWizard->setBounds (top->getLocalBounds());
        safe->albumWizard->centreBoxAt (top->getLocalBounds().getCentre());

        safe->albumWizard->setTitleFor (recording.title.get());
        safe->albumWizard->setArtistAndAlbum (recording.artist_name.get(), recording.albumRef.album.album_title.get());
        safe->albumWizard->addTrack (recording.title.get());
    });
}

void EditorContainer::closeNewAlbumWizard()
{
    albumWizard.reset();
}

void EditorContainer::createAlbum (const juce::String& artistName, const juce::String& albumTitle,
                                   const juce::StringArray& trackNames)
{
    juce::Component::SafePointer<EditorContainer> safe (this);

    prompts->chooseFolder ({ "Select a destination folder", {}, {} }, [safe, artistName, albumTitle, trackNames] (const juce::File& folder) {
        if (safe == nullptr || folder == juce::File())
            return;

        // Pending edits must be in the document before the builder reads it, or the tracks would
        // miss them.
        safe->commitPendingEdits();
        AlbumBuilder builder (safe->state.editorRin.rin, artistName, albumTitle, trackNames);
        const auto existing = builder.getFilesToReplace (folder);

        if (existing.isEmpty())
        {
            safe->writeAlbum (builder, folder);
            return;
        }

        // The builder is copied into the callback because the local one is gone by the time the
        // user answers. An answer other than 1 writes nothing and leaves the wizard open.
        safe->prompts->ask (AlbumBuilder::replaceFilesQuestion (existing), [safe, builder, folder] (int answer) {
            if (safe != nullptr && answer == 1)
                safe->writeAlbum (builder, folder);
        });
    });
}

void EditorContainer::writeAlbum (AlbumBuilder builder, const juce::File& folder)
{
    if (! builder.writeTo (folder))
    {
        // Returning here keeps the wizard open, with its entries, and opens none of the files.
        prompts->tell (Alerts::albumNotCreated());
        return;
    }

    const auto files = builder.getTrackFiles (folder);

    for (int i = 0; i < files.size(); ++i)
        openRinFile (files[i].getFullPathName(), i == 0, false);

    closeNewAlbumWizard();
}

void EditorContainer::paint (juce::Graphics& g)
{
    // A screen narrower than the column is all column: at width 200, left is 200 and the white
    // part has no width.
    const auto left = juce::jmin (getWidth(), leftColumnWidth);
    g.setColour (zarn::Palette::buttonBlack);
    g.fillRect (0, 0, left, getHeight());
    g.setColour (zarn::Palette::white);
    g.fillRect (left, 0, getWidth() - left, getHeight());

    g.setColour (zarn::Palette::hintGrey.withAlpha (0.5f));
    g.fillRect (30, navigationMenu->getBottom() + separatorOffset, 180, 2);
    g.fillRect (30, operationsMenu->getBottom() + separatorOffset, 180, 2);
}

void EditorContainer::resized()
{
    const auto width = getWidth();
    const auto height = getHeight();
    const auto left = juce::jmin (width, leftColumnWidth);
    // At height 600, 575 remain; the page menu takes 250, the gap 50, the file menu 150 and the
    // second gap 40, which leaves 85 for the file list.
    auto remaining = juce::jmax (0, height - topMargin);
    auto y = topMargin;

    // Hands out no more than remains, so in a short window the lower blocks shrink to zero height
    // instead of running past the edge.
    const auto take = [&] (int wanted) {
        const auto h = juce::jmin (remaining, wanted);
        remaining -= h;
        y += h;
        return h;
    };

    // The position is saved first because take changes y, and C++ does not fix the order in which
    // the arguments of setBounds are evaluated.
    const auto navigationY = y;
    navigationMenu->setBounds (0, navigationY, left, take (5 * EditorNavigationMenu::rowHeight));
    take (firstGap);
    const auto operationsY = y;
    operationsMenu->setBounds (0, operationsY, left, take (5 * EditorOperationsMenu::rowHeight));
    take (secondGap);
    loadedRins->setBounds (0, y, left, remaining);

    content->setBounds (left, 0, width - left, height);
}
