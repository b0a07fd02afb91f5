/*
 * Fills the albums list and acts on its row menus. A row stores the album's id as component ID,
 * its hashid as component name and its title in a labelled text, and a menu choice reads them back
 * from there. Downloads use the hashid and title, while the other actions pass the id on through
 * pendingId.
 */
#include "zarn_RecordingReleasesComponent.h"

#include "Application/zarn_CommandIds.h"
#include "zarn_EntryCommands.h"
#include "zarn_EntryDownloads.h"

RecordingReleasesComponent::RecordingReleasesComponent (zarn::Prompts& promptsToUse)
    : EntryList ("ALBUMS & EPS"), prompts (promptsToUse)
{
}

RecordingReleasesComponent::~RecordingReleasesComponent() = default;

void RecordingReleasesComponent::addEntry (const juce::String& albumTitle, const juce::String& artistName,
                                           const juce::String& albumId, const juce::String& albumHashid)
{
    auto* row = rows.add (std::make_unique<ReleaseEntry> (rows.size() % 2 == 0));
    // The label IDs are lookup keys: comboBoxChanged() finds the title by "album_title", so both
    // places must agree.
    row->addLabel (albumTitle, "album_title");
    row->addLabel (artistName, "artist_name");
    row->setComponentID (albumId);
    row->setName (albumHashid);
    showRow (*row);
}

void RecordingReleasesComponent::clearRows()
{
    rows.clear();
    resized();
}

void RecordingReleasesComponent::comboBoxChanged (juce::ComboBox* menu)
{
    auto* row = findRow (menu);

    if (row == nullptr)
        return;

    const auto action = menu->getSelectedId();
    // Set for every change, downloads and the reset to 0 included; pendingAction changes only for
    // the actions that are posted.
    pendingId = row->getComponentID();

    switch (action)
    {
        case ReleaseEntry::downloadAllRins:
            downloadRelease (row->getName(), row->getLabelText ("album_title"));
            break;

        case ReleaseEntry::lock:
        case ReleaseEntry::unlock:
        case ReleaseEntry::setPublic:
        case ReleaseEntry::setPrivate:
        case ReleaseEntry::deleteRelease:
            pendingAction = action;
            EntryCommands::postToAncestor (*this, CommandIds::updateRelease);
            break;

        default:
            break;
    }
}

void RecordingReleasesComponent::downloadRelease (const juce::String& albumHashid, const juce::String& albumTitle)
{
    // Hashid and title are copied into the callback, which writes them to the thread only once a
    // folder is chosen and the thread is free.
    EntryDownloads::start (prompts, *this, downloadThread, [this, albumHashid, albumTitle] {
        downloadThread.albumHashid = albumHashid;
        downloadThread.albumTitle = albumTitle;
    });
}

void RecordingReleasesComponent::downloadFinished()
{
    EntryDownloads::tellResult (prompts, downloadThread);
}

void RecordingReleasesComponent::paintHeadings (juce::Graphics& g, int innerWidth)
{
    // An inner width of 800 gives columns = 590 and half = 295: the album heading spans 160 to 395
    // and the artist heading 440 to 690. An odd pixel goes to the artist heading.
    const auto columns = innerWidth - 210;
    const auto half = columns / 2;

    drawHeading (g, "Album/EP Name", 160, half - 60);
    drawHeading (g, "Artist Name", 145 + half, columns - half - 45);
}
