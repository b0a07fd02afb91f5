/*
 * Fills the recordings list and acts on its row menus. Each row carries its recording's id as
 * component ID, which is how a menu change leads back to a recording. Link copying and downloads
 * are handled here, while other actions are left in the pending fields for the command's receiver.
 */
#include "zarn_RecordingEntriesComponent.h"

#include <zarn_cloud/zarn_cloud.h>

#include "Application/zarn_CommandIds.h"
#include "zarn_EntryCommands.h"
#include "zarn_EntryDownloads.h"

RecordingEntriesComponent::RecordingEntriesComponent (zarn::Prompts& promptsToUse)
    : EntryList ("RECORDINGS"), prompts (promptsToUse)
{
}

RecordingEntriesComponent::~RecordingEntriesComponent() = default;

void RecordingEntriesComponent::addEntry (const juce::String& artistName, const juce::String& title,
                                          const juce::String& dateAdded, const juce::String& status,
                                          const juce::String& recordingId)
{
    // The size is read before the row is added, so the first row (0) is shaded, the second (1) is
    // not, and so on.
    auto* row = rows.add (std::make_unique<RecordingEntry> (rows.size() % 2 == 0));

    for (const auto& text : { artistName, title, dateAdded, status })
        row->addLabel (text);

    row->setComponentID (recordingId);
    showRow (*row);
}

// Only the rows go: hashIds and the pending fields keep their contents.
void RecordingEntriesComponent::clearRows()
{
    rows.clear();
    resized();
}

juce::String RecordingEntriesComponent::getShareLink (const juce::String& recordingId) const
{
    return zarn::ApiEndpoints::current().siteBaseUrl + "recordings/"
        + zarn::AddressText::percentEncode (hashIds[recordingId]);
}

void RecordingEntriesComponent::comboBoxChanged (juce::ComboBox* menu)
{
    auto* row = findRow (menu);

    if (row == nullptr)
        return;

    const auto action = menu->getSelectedId();
    const auto recordingId = row->getComponentID();

    // The menu's reset to id 0 also arrives here and ends in the default case, so it leaves the
    // pending fields alone.
    switch (action)
    {
        case RecordingEntry::copyShareLink:
            juce::SystemClipboard::copyTextToClipboard (getShareLink (recordingId));
            break;

        case RecordingEntry::downloadRinFile:
            downloadRin (recordingId);
            break;

        case RecordingEntry::lock:
        case RecordingEntry::unlock:
        case RecordingEntry::setSearchable:
        case RecordingEntry::setNonSearchable:
        case RecordingEntry::setPublic:
        case RecordingEntry::setPrivate:
        case RecordingEntry::deleteRecording:
            // Both fields are set before the command is posted, because its receiver learns from
            // them what to change. The next such choice overwrites them.
            pendingId = recordingId;
            pendingAction = action;
            EntryCommands::postToAncestor (*this, CommandIds::updateRecording);
            break;

        default:
            break;
    }
}

void RecordingEntriesComponent::downloadRin (const juce::String& recordingId)
{
    // The id is captured by value, since the folder is chosen later and the row may be gone by
    // then.
    EntryDownloads::start (prompts, *this, downloadThread, [this, recordingId] { downloadThread.recordingId = recordingId; });
}

void RecordingEntriesComponent::downloadFinished()
{
    EntryDownloads::tellResult (prompts, downloadThread);
}

void RecordingEntriesComponent::paintHeadings (juce::Graphics& g, int innerWidth)
{
    // An inner width of 800 gives columns = 540 and q = 135, with headings at 150, 295, 435 and
    // 620. "Status" is cut to 70 so that it ends at 690, which is 150 + columns.
    const auto columns = innerWidth - 260;
    const auto q = columns / 4;

    drawHeading (g, "Artist Name", 150, q);
    drawHeading (g, "Song Name", 150 + q + 10, q);
    drawHeading (g, "Date Added", 150 + 2 * q + 15, q);
    drawHeading (g, "Status", 150 + 3 * q + 65, juce::jmin (q, columns - 3 * q - 65));
}
