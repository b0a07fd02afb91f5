/*
 * Turns a list of chosen file paths into two lists of rows, one per file and one per distinct
 * release named in them, and keeps the liner notes written for each release. Rows are never
 * patched: a change to selectedFiles is followed by rebuildEntries, which makes them all afresh.
 * releaseNotes and releaseEntries share one order, and that index links a clicked row, the notes
 * overlay and the stored text. One overlay serves all release rows.
 */
#include "zarn_SelectFilesComponent.h"

#include "zarn_UploadSection.h"

#include "zarn_UploadIcons.h"

namespace
{
/** A release as the files name it; equal when both texts are equal exactly. */
struct SelectedRelease
{
    juce::String artistName;
    juce::String albumTitle;

    bool operator== (const SelectedRelease& other) const
    {
        return artistName == other.artistName && albumTitle == other.albumTitle;
    }
};

const juce::Colour darkText (zarn::Palette::darkText);
} // namespace

SelectFilesComponent::SelectFilesComponent (juce::ApplicationCommandManager& manager, zarn::Prompts& promptsToUse)
    : commandManager (manager), prompts (promptsToUse)
{
    selectButton.setClickingTogglesState (false);
    addAndMakeVisible (selectButton);
    addChildComponent (description);
}

SelectFilesComponent::~SelectFilesComponent()
{
    // An update still queued must not reach an object that is being destroyed.
    cancelPendingUpdate();
}

//==============================================================================
void SelectFilesComponent::addRow (juce::OwnedArray<RinListEntry>& rows, bool fileRow, const juce::String& name,
                                   const juce::String& icon)
{
    // Taken before the row is added, so the first row of each list is shaded, then every second
    // one.
    const auto shaded = rows.size() % 2 == 0;
    auto* row = rows.add (new RinListEntry (commandManager, prompts, fileRow, shaded, ! fileRow, icon));
    addAndMakeVisible (row);
    row->nameLabel.setText (name, juce::dontSendNotification);
    row->removeRinButton.button.addListener (this);
    row->linerNotesButton.button.addListener (this);
    // New children are placed on top, so the overlay has to be raised again above each row.
    description.toFront (false);
}

// Starts from nothing: the old rows go together with the images attached to them, and the stored
// notes are cleared.
void SelectFilesComponent::rebuildEntries()
{
    while (! releaseEntries.isEmpty())
        releaseEntries.removeLast();

    while (! rinEntries.isEmpty())
        rinEntries.removeLast();

    releaseNotes.clear();
    juce::Array<SelectedRelease> releases;

    for (const auto& path : selectedFiles)
    {
        addRow (rinEntries, true, uploadFileNameOf (path), UploadIcons::soundwave());
        // The label shows just the file name, so the full path is kept as the component ID, where
        // the Remove RIN handler finds it.
        rinEntries.getLast()->setComponentID (path);

        // A file that does not load names the empty release; the upload reports it.
        const auto loaded = zarn::loadRinFile (juce::File (path));
        const auto& album = loaded.rin.recording.albumRef.album;
        // Files of the same release share one row: three files, two of them with equal artist and
        // title, give two releases.
        releases.addIfNotAlreadyThere ({ album.artist_name.get(), album.album_title.get() });
    }

    for (const auto& release : releases)
    {
        addRow (releaseEntries, false, release.albumTitle, UploadIcons::album());
        // Added in step with the row above, so that both have the same index.
        releaseNotes.add ({ release.artistName, release.albumTitle, {} });
    }

    if (auto* parent = getParentComponent())
        parent->resized();

    // JUCE calls resized only when the size changes, so the new rows are laid out here even if the
    // parent left the bounds alone.
    resized();
}

void SelectFilesComponent::handleAsyncUpdate()
{
    rebuildEntries();
}

int SelectFilesComponent::getContentHeight()
{
    const auto n = rinEntries.size();
    const auto m = releaseEntries.size();
    // Two files without a release need 2 * rowHeight + 150; one release raises that to 2 *
    // rowHeight + 320.
    return m == 0 ? rowHeight * n + 150 : rowHeight * n + 70 * m + 250;
}

//==============================================================================
void SelectFilesComponent::buttonClicked (juce::Button* button)
{
    if (button == &description.saveButton)
    {
        // The notes belong to the release row that was edited, even when another release has
        // the same album title.
        if (juce::isPositiveAndBelow (description.releaseIndex, releaseNotes.size()))
            releaseNotes.getReference (description.releaseIndex).notes = description.notesEditor.getText();

        return;
    }

    for (auto* row : rinEntries)
    {
        if (button != &row->removeRinButton.button)
            continue;

        const auto path = row->getComponentID();
        auto index = selectedFiles.indexOf (path, false);

        // The exact path is tried first, so that a path differing only in case is not removed in
        // its place.
        if (index < 0)
            index = selectedFiles.indexOf (path, true);

        selectedFiles.remove (index);

        if (auto* parent = getParentComponent())
            parent->resized();

        if (auto* viewport = zarn::findEnclosingViewport (getParentComponent()))
            viewport->resized();

        // The row that was clicked is deleted by the rebuild: leave its handler first.
        juce::Component::SafePointer<SelectFilesComponent> self (this);
        juce::MessageManager::callAsync ([self] { if (self != nullptr) self->rebuildEntries(); });
        return;
    }

    for (int i = 0; i < releaseEntries.size(); ++i)
    {
        if (button != &releaseEntries[i]->linerNotesButton.button)
            continue;

        description.toFront (true);
        description.setVisible (true);
        // The index passed here is the one SAVE later uses to store the text.
        description.setAlbum (releaseNotes[i].albumTitle, i);
        description.notesEditor.setText (releaseNotes[i].notes, false);
        return;
    }
}

//==============================================================================
void SelectFilesComponent::paint (juce::Graphics& g)
{
    const auto w = getWidth();
    UploadSection::paintBox (g, *this);

    g.setColour (darkText);
    g.fillRect (50, 75, w - 100, 2);
    g.setFont (zarn::Fonts::getMontserratSemiBold().withHeight (16.0f));
    g.drawText ("Selected RINs", 50, 80, 150, 25, juce::Justification::centredLeft, true);

    if (releaseEntries.isEmpty())
        return;

    const auto n = rinEntries.size();
    g.fillRect (0, 150 + rowHeight * n, w, 1);
    g.drawText ("Releases (Albums, EPs, etc.) Appearing in Selections - Typically only one release should appear",
                50, 170 + rowHeight * n, 800, 25, juce::Justification::centredLeft, true);

    g.setFont (zarn::Fonts::getMontserratSemiBold().withHeight (12.0f));

    // The caption stands under the first thumbnail, the cover, and is needed only when there are
    // several images to tell apart. It is drawn in the gap that resized leaves below each release
    // row.
    for (auto* row : releaseEntries)
        if (row->getNumImages() > 1)
            g.drawFittedText ("Cover Image", 50, row->getBottom(), juce::jmin (w - 100, 70), 20,
                              juce::Justification::centred, 1);
}

void SelectFilesComponent::resized()
{
    const auto w = getWidth();
    auto area = getLocalBounds();

    // The overlay covers the whole component, including the rows, so they can't be clicked while
    // it is open.
    description.setBounds (area);
    selectButton.setBounds (50, 25, juce::jmax (0, juce::jmin (w - 100, 130)), juce::jmax (0, juce::jmin (getHeight() - 50, 40)));

    area.removeFromTop (firstRowY);

    // Each row cuts its slice off the remaining area; once that is used up, further rows get
    // height 0.
    for (auto* row : rinEntries)
        row->setBounds (area.removeFromTop (rowHeight).withX (50).withWidth (juce::jmax (0, w - 100)));

    area.removeFromTop (releasesCaptionHeight);

    for (auto* row : releaseEntries)
    {
        row->setBounds (area.removeFromTop (rowHeight).withX (50).withWidth (juce::jmax (0, w - 100)));
        area.removeFromTop (coverCaptionHeight);
    }
}
