/*
 * Gives a release row its fixed icon and action menu, passing both to the EntryRow base.
 */
#include "zarn_ReleaseEntry.h"

namespace
{
const char* const albumSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 148.19 148.29">)"
    R"(<rect x="0" y="0" width="148.19" height="148.29" rx="8" fill="#1c1c1c"/>)"
    R"(<circle cx="74.1" cy="74.15" r="52" fill="#6c3fc4"/>)"
    R"(<circle cx="74.1" cy="74.15" r="14" fill="#ffffff"/>)"
    R"(<circle cx="74.1" cy="74.15" r="4" fill="#1c1c1c"/>)"
    R"(</svg>)";
} // namespace

// The { 0, "" } pairs stand between groups of actions; Action starts at 1, so none of them shares
// an id with a choice.
ReleaseEntry::ReleaseEntry (bool shaded)
    : EntryRow (albumSvg,
                { { lock, "Lock Release" }, { unlock, "Unlock Release" }, { 0, "" }, { setPublic, "Set As Public" }, { setPrivate, "Set As Private" }, { 0, "" }, { downloadAllRins, "Download All RINs" }, { 0, "" }, { deleteRelease, "Delete Release" } },
                gapAfterIcon, shaded)
{
}
