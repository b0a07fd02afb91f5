/*
 * Compares the texts and button labels that the alert factories return with fixed expectations. A
 * table holds an already built alert next to the strings it should carry, and one loop compares
 * the two field by field. The second test takes the contact address from its own function and
 * checks that two failure messages embed exactly that text. Nothing is shared between the two
 * tests.
 */
#include "Alerts/zarn_Alerts.h"

#include <gtest/gtest.h>

namespace
{
struct Expected
{
    // Only a label for the failure trace; it is not compared with anything.
    const char* factory;
    zarn::AlertWindow alert;
    // Rows are filled by position, so the order here must match the table. An empty string is a
    // real expectation: that button must have no label.
    juce::String title, message, button1, button2, button3;
};
} // namespace

TEST (Alerts, FactoriesFillTitleMessageAndButtons)
{
    // The rows with an empty argument fix the fallback wording, such as "the participant" for a
    // missing name. Verbs go in as base forms and come out inflected: "lock" becomes "locked", but
    // "delete" becomes "deleted", so simply appending "ed" would fail.
    const Expected cases[] = {
        { "removeParticipant empty", Alerts::removeParticipant ({}), "Remove Participant",
          "Are you sure you want to delete the participant?", "Remove", "Cancel", "" },
        { "removeParticipant named", Alerts::removeParticipant ("Ann Lee"), "Remove Participant",
          "Are you sure you want to delete Ann Lee?", "Remove", "Cancel", "" },
        { "loginFailed empty", Alerts::loginFailed ({}), "A problem occurred during login",
          "Make sure the Internet connection is active, and try again.", "OK", "Cancel", "" },
        { "loginFailed message", Alerts::loginFailed ("Wrong password"), "A problem occurred during login",
          "Wrong password", "OK", "Cancel", "" },
        { "entryUpdated", Alerts::entryUpdated ("recording", "delete"), "Completed",
          "The recording was successfully deleted", "OK", "Cancel", "" },
        { "entryUpdateFailed", Alerts::entryUpdateFailed ("release", "update"), "Could not update entry",
          "The release could not be updated.\nPlease try again later.", "OK", "Cancel", "" },
        { "entryUpdated lock", Alerts::entryUpdated ("release", "lock"), "Completed",
          "The release was successfully locked", "OK", "Cancel", "" },
        { "profilesTransferFailed", Alerts::profilesTransferFailed ("export"), "Profiles could not be exported",
          "Make sure the file is not open in another program, and try again.", "OK", "Cancel", "" },
        { "saveChanges", Alerts::saveChanges(), "Save changes", "Save changes to this file?", "Save", "Don't Save", "Cancel" },
        { "overwriteProfile", Alerts::overwriteProfile ("Drums"), "Proile exists",
          "A profile with the name \"Drums\" already exists. Do you want to overwrite it?", "Overwrite", "Cancel", "" },
        { "deleteProfile", Alerts::deleteProfile ("Drums"), "Delete profile",
          "Delete the profile \"Drums\" from this machine?", "Delete", "Cancel", "" },
        { "downloadComplete", Alerts::downloadComplete ("/home/me/Downloads"), "Completed",
          "The selected file(s) have been downloaded to the following location:\n\n    /home/me/Downloads", "OK", "Cancel", "" },
        { "conflictingTrackNumbers", Alerts::conflictingTrackNumbers ("a.rin, b.rin"), "Conflicting track numbers found",
          "a.rin, b.rin\nReturn to Zedaruv Edivuro and make sure all track numbers are correct.", "OK", "Cancel", "" },
        { "trackNumbersMissing", Alerts::trackNumbersMissing(), "Track Numbers Missing",
          "Add track numbers in Zedaruv Edivuro unless it is a release without track numbers.", "Go Back",
          "Continue Without Track Numbers", "" },
        { "maintenanceMode", Alerts::maintenanceMode(), "Service is temporarily unavailable",
          "The Orvane server is in maintenance mode. Some features are temporarily unavailable.", "OK", "Cancel", "" },
        { "sessionExpired", Alerts::sessionExpired(), "You have been logged out.",
          "Your session has expired.\n\nThis can happen if you log in on another machine while the Vellomar is still "
          "running.\n\nYou must re-enter your login credentials to continue.",
          "OK", "Cancel", "" },
    };

    for (auto& c : cases)
    {
        // The rows share the same five checks, so without this label a failure would not tell
        // which factory it belongs to.
        SCOPED_TRACE (c.factory);
        EXPECT_EQ (c.alert.title, c.title);
        EXPECT_EQ (c.alert.message, c.message);
        EXPECT_EQ (c.alert.button1, c.button1);
        EXPECT_EQ (c.alert.button2, c.button2);
        EXPECT_EQ (c.alert.button3, c.button3);
    }
}

TEST (Alerts, ContactAddressIsTheSiteDomainWithoutScheme)
{
    const auto address = Alerts::contactAddress();
    EXPECT_FALSE (address.contains ("://"));
    EXPECT_TRUE (address.endsWith ("/contact"));
    // Goes further than the scheme check: it also rejects a doubled slash where domain and path
    // are joined, as in "host//contact".
    EXPECT_FALSE (address.contains ("//"));
    // The leading space makes the address stand as a word of its own, and endsWith allows no full
    // stop after it.
    EXPECT_TRUE (Alerts::albumNotCreated().message.endsWith (" " + address));
    EXPECT_TRUE (Alerts::profileNotSaved().message.contains ("contact us at " + address + " to let us know"));
}
