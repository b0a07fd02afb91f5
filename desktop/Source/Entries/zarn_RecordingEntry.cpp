/*
 * Supplies the icon and menu of a recording row; layout and menu behaviour come from EntryRow. The
 * action numbers serve as menu item ids, so they start above 0, the separator's id.
 */
#include "zarn_RecordingEntry.h"

namespace
{
// The bars share a centre line near y = 156.9: 126.9 + 60 / 2 and 76.9 + 160 / 2 both give it.
const char* const soundWaveSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 454.59 313.87">)"
    R"(<g fill="#6c3fc4">)"
    R"(<rect x="0" y="126.9" width="34" height="60" rx="17"/>)"
    R"(<rect x="70" y="76.9" width="34" height="160" rx="17"/>)"
    R"(<rect x="140" y="16.9" width="34" height="280" rx="17"/>)"
    R"(<rect x="210" y="0" width="34" height="313.87" rx="17"/>)"
    R"(<rect x="280" y="46.9" width="34" height="220" rx="17"/>)"
    R"(<rect x="350" y="96.9" width="34" height="120" rx="17"/>)"
    R"(<rect x="420.59" y="136.9" width="34" height="40" rx="17"/>)"
    R"(</g></svg>)";
} // namespace

// Each id needs a case in RecordingEntriesComponent::comboBoxChanged(), or picking it does
// nothing.
RecordingEntry::RecordingEntry (bool shaded)
    : EntryRow (soundWaveSvg,
                { { lock, "Lock Recording" }, { unlock, "Unlock Recording" }, { 0, "" }, { setSearchable, "Set As Searchable" }, { setNonSearchable, "Set As Non-Searchable" }, { 0, "" }, { setPublic, "Set As Public" }, { setPrivate, "Set As Private" }, { 0, "" }, { copyShareLink, "Copy Share Link" }, { 0, "" }, { downloadRinFile, "Download RIN File" }, { 0, "" }, { deleteRecording, "Delete Recording" } },
                gapAfterIcon, shaded)
{
}
