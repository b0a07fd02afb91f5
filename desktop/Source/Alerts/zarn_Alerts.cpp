/*
 * Builds message box records out of fixed texts and the values the caller passes in. Plain
 * messages go through notice, which supplies an OK button, and two-way choices go through
 * question; boxes with three labels or none, and the folder message, build zarn::AlertWindow
 * directly. pastForm and contactAddress supply wording that several messages share. The functions
 * keep no state between calls and change no file, profile or entry, so a question such as
 * deleteProfile has no effect until the caller acts on the answer.
 */
#include "zarn_Alerts.h"

namespace Alerts
{
namespace
{
// The empty second and third labels leave the user nothing to choose, so a factory built on this
// must not ask for a decision.
zarn::AlertWindow notice (const juce::String& title, const juce::String& message)
{
    return zarn::AlertWindow (title, message, "OK", {}, {});
}

// The order of the labels is part of the contract: first fills the slot that holds "OK" in notice,
// and second fills the next one. A caller that acts on the slot rather than the text would do the
// opposite of what the user chose if two labels were swapped.
zarn::AlertWindow question (const juce::String& title, const juce::String& message,
                            const juce::String& first, const juce::String& second)
{
    return zarn::AlertWindow (title, message, first, second, {});
}

// Shared by publishedCreditsFailed and loginFailed. It is built during static initialisation, so
// neither may be called from another file's static initialiser, where this string might not exist
// yet.
const juce::String checkConnection ("Make sure the Internet connection is active, and try again.");
} // namespace

// Used inside the sentences of albumNotCreated and profileNotSaved, so it returns bare text
// without punctuation or a line break.
juce::String contactAddress()
{
    // The base URL has to contain "://": without it fromFirstOccurrenceOf gives an empty string
    // and the result is just "/contact".
    auto site = juce::String (ZARN_WEBSITE_BASE_URL).fromFirstOccurrenceOf ("://", false, false);

    while (site.endsWithChar ('/'))
        site = site.dropLastCharacters (1);

    return site + "/contact";
}

juce::String pastForm (const juce::String& action)
{
    // Just the last letter is looked at, so the action must take a plain ending: "copy" would give
    // "copyed" and "send" would give "sended".
    return action + (action.endsWithChar ('e') ? "d" : "ed");
}

zarn::AlertWindow sendProblemReport()
{
    return question ("An unidentified problem occurred",
                     "Would you like to send information about this problem to Orvane?", "Send", "Don't Send");
}

zarn::AlertWindow uploadComplete() { return notice ("Upload complete", "The information was successfully uploaded"); }
zarn::AlertWindow lockNotAllowed() { return notice ("Editing cannot be locked", "Only authorized agents can lock an entry."); }

// The list follows a colon on the same line and is closed by the line break, so it should come
// without a break at its end.
zarn::AlertWindow conflictingReleaseDates (const juce::String& list)
{
    return notice ("Conflicting release dates found",
                   "Conflicting release dates have been entered for: " + list
                       + "\nReturn to Zedaruv Edivuro and make sure all release dates are correct.");
}

// Here the list opens the message with no words before it, so it has to make sense by itself.
zarn::AlertWindow conflictingTrackNumbers (const juce::String& list)
{
    return notice ("Conflicting track numbers found",
                   list + "\nReturn to Zedaruv Edivuro and make sure all track numbers are correct.");
}

zarn::AlertWindow multipleReleases()
{
    return question ("Multiple Releases Selected",
                     "Selected RIN files do not list the same release. Do you want to continue?", "Continue", "Go Back");
}

zarn::AlertWindow addImageCredits()
{
    return question ("Add Image Credits",
                     "If there are image credits (photography, graphic artist, etc.), add them now", "Add", "Skip");
}

// The text is shown unchanged under a fixed title, so it must already be fit for the user to read.
zarn::AlertWindow problemOccurred (const juce::String& text) { return notice ("A problem has occurred", text); }

zarn::AlertWindow noRinFilesChosen()
{
    return notice ("No RIN files selected", "Choose the RIN files to upload with SELECT RINS, then press UPLOAD again.");
}

zarn::AlertWindow profilesTransferFailed (const juce::String& verb)
{
    // pastForm is not used here, so a verb ending in "e" would not fit: "delete" would give
    // "deleteed". "import" gives "Profiles could not be imported".
    return notice ("Profiles could not be " + verb + "ed",
                   "Make sure the file is not open in another program, and try again.");
}

zarn::AlertWindow profilesImported() { return notice ("Completed", "The profiles were successfully imported"); }

zarn::AlertWindow trackNumbersMissing()
{
    // The cautious choice comes first here, the reverse of multipleReleases, where "Continue" is
    // first. The first button therefore means stop, and the second means go on.
    return question ("Track Numbers Missing",
                     "Add track numbers in Zedaruv Edivuro unless it is a release without track numbers.",
                     "Go Back", "Continue Without Track Numbers");
}

zarn::AlertWindow singleFileSelected()
{
    return question ("Only one file selected", "Does this release only contain one track?", "Yes", "No");
}

// For the case where the codes exist but the files lack them, so the user is sent to the View
// Codes tab. codesNotRetrieved covers the earlier failure, where there are no codes to copy by
// hand.
zarn::AlertWindow codesNotWritten()
{
    return notice ("Could not add codes to selected files",
                   "The codes were generated, but could not be added to the selected files.\n"
                   "Add the codes manually from the View Codes tab.");
}

zarn::AlertWindow codesGenerated()
{
    return notice ("Codes have been generated", "The codes were generated and written to the selected RIN files.");
}

zarn::AlertWindow existingCodesKept()
{
    return notice ("Existing codes kept",
                   "One or more selected RIN files already had a different code, which was not replaced.\n"
                   "Compare the codes with the View Codes tab.");
}

zarn::AlertWindow codesNotRetrieved()
{
    return notice ("Could not retrieve codes",
                   "A problem occurred while retrieving your generated codes. Please try again later.");
}

zarn::AlertWindow saveChanges()
{
    // Built directly because question leaves the third label empty. "Cancel" has to stay distinct
    // from "Don't Save": one keeps the user in the file, the other gives up the changes.
    return zarn::AlertWindow ("Save changes", "Save changes to this file?", "Save", "Don't Save", "Cancel");
}

zarn::AlertWindow fileChangedOnDisk (const juce::String& fileName)
{
    // The message explains the choices in the order of the buttons: replace, reload, save as
    // another file. Keep the two in step, since "Reload" is the choice that loses the user's
    // changes.
    return zarn::AlertWindow ("File changed on disk",
                              "\"" + fileName + "\" was changed by another program since it was opened or saved here. "
                                                "Replace it with your version, reload it as it is now (your changes are lost), or save your version as another file?",
                              "Keep Mine", "Reload", "Save As...");
}

zarn::AlertWindow discardUnionForm()
{
    return question ("Discard the union form?",
                     "The form holds what you entered. Exports starts a new report each time it is shown, so leaving it discards the form.",
                     "Discard", "Stay");
}

zarn::AlertWindow folderNotOpened (const juce::File& file)
{
    // The parent is worked out from the path alone, so this also gives a folder when the file
    // itself is gone.
    const auto folder = file.getParentDirectory();

    // Separates the two causes by looking at the disk when the message is built. A missing folder
    // needs no file name, while the other message gives the file name and folder so that the user
    // can find it by hand.
    if (! folder.isDirectory())
        return { "Could not open folder", "The folder \"" + folder.getFullPathName() + "\" no longer exists." };

    return { "Could not open folder", "The folder could not be shown: no file browser could be started. The file is \"" + file.getFileName() + "\" in \"" + folder.getFullPathName() + "\"." };
}

zarn::AlertWindow removeParticipant (const juce::String& name)
{
    return question ("Remove Participant",
                     "Are you sure you want to delete " + (name.isEmpty() ? juce::String ("the participant") : name) + "?",
                     "Remove", "Cancel");
}

zarn::AlertWindow invalidUrl() { return notice ("Invalid URL", "A valid Orvane URL must be entered."); }

zarn::AlertWindow replaceParticipantDetails (const juce::StringArray& lost)
{
    // With one entry this plain join is already the final text. An empty array would leave a gap
    // in the sentence, so the caller should pass at least one entry.
    auto list = lost.joinIntoString (", ");

    // The third argument of joinIntoString is a count, not an end index. For "a", "b", "c" it
    // joins 2 entries to "a, b", and the last is added to give "a, b and c".
    if (lost.size() > 1)
        list = lost.joinIntoString (", ", 0, lost.size() - 1) + " and " + lost[lost.size() - 1];

    return question ("Replace participant details?",
                     "The profile's name and identifiers will replace everything this participant holds. Its "
                         + list + " will be removed.",
                     "Replace", "Cancel");
}

zarn::AlertWindow participantNotAdded()
{
    return notice ("Participant could not be added", "Make sure the files are not open in another program and try again");
}

zarn::AlertWindow detailsNotWritten()
{
    return notice ("Details could not be written to loaded files",
                   "Make sure none of the files are open in another program and try again.");
}

zarn::AlertWindow requiredInformationMissing()
{
    return notice ("Required information missing",
                   "One or more required fields are empty.\nEnter all of the required information to continue.");
}

// "Close" is in the first slot, so the first button is the one that discards the entered
// information.
zarn::AlertWindow cancelAlbumCreation()
{
    return question ("Cancel album creation", "Closing this window will discard any information entered.", "Close", "Go Back");
}

zarn::AlertWindow albumNotCreated()
{
    return notice ("Album could not be created",
                   "Please try again, or let us know you are experiencing this issue " + contactAddress());
}

zarn::AlertWindow participantMissingInfo (const juce::String& name, int position)
{
    // Trimming makes a name of blanks count as no name and keeps stray blanks out of the quotes.
    // With name " X " and position 3 the message begins: "X" (number 3 in the list). The position
    // is printed as given and tells apart participants that share a name or have none.
    const auto who = name.trim().isNotEmpty() ? "\"" + name.trim() + "\"" : "The participant without a name";
    return question ("Participant is missing required info",
                     who + " (number " + juce::String (position) + " in the list) needs a name and, for each role, "
                         + "a category and a role.\nReturn to editing or remove the participant?",
                     "Return to Editing", "Remove");
}

zarn::AlertWindow mainArtistRequired()
{
    return notice ("Main Artist and Song Name required", "Enter Main Artist and Song Name in Recording Details.");
}

// One box covers several files, so the caller can collect the failures and report them together.
zarn::AlertWindow rinNotOpened (const juce::StringArray& fileNames)
{
    return notice ("Could not open file",
                   fileNames.joinIntoString ("\n")
                       + "\nThe file could not be read as a RIN file. Make sure it exists and is a RIN file, and try again.");
}

// Shares pastForm with entryUpdated, so success and failure use the same verb: "recording" and
// "delete" give "The recording could not be deleted."
zarn::AlertWindow entryUpdateFailed (const juce::String& entry, const juce::String& action)
{
    return notice ("Could not update entry",
                   "The " + entry + " could not be " + pastForm (action) + ".\nPlease try again later.");
}

zarn::AlertWindow entryUpdated (const juce::String& entry, const juce::String& action)
{
    return notice ("Completed", "The " + entry + " was successfully " + pastForm (action));
}

zarn::AlertWindow publishedCreditsFailed() { return notice ("Could not retrieve published credits", checkConnection); }

zarn::AlertWindow loginFailed (const juce::String& serverMessage)
{
    // A server message that is not empty is shown unchanged, so its wording reaches the user
    // directly.
    return notice ("A problem occurred during login", serverMessage.isEmpty() ? checkConnection : serverMessage);
}

zarn::AlertWindow profilesNotDeleted() { return notice ("Could not delete profiles", "Please try again later."); }

zarn::AlertWindow profilesDeleted()
{
    return notice ("Profiles have been deleted", "The profiles on this computer have been deleted.");
}

zarn::AlertWindow deleteAllProfiles()
{
    return question ("All profiles will be deleted", "Are you sure you want to continue?", "Delete", "Cancel");
}

// Has its own sentence about the connection, so a change to checkConnection does not reach this
// box.
zarn::AlertWindow downloadFailed()
{
    return notice ("Download failed", "Make sure you have an active internet connection, and try again.");
}

zarn::AlertWindow downloadComplete (const juce::String& folder)
{
    // The blank line and the indent set the folder apart, which keeps a long path readable.
    return notice ("Completed", "The selected file(s) have been downloaded to the following location:\n\n    " + folder);
}

zarn::AlertWindow maintenanceMode()
{
    return notice ("Service is temporarily unavailable",
                   "The Orvane server is in maintenance mode. Some features are temporarily unavailable.");
}

zarn::AlertWindow profileSaved() { return notice ("Profile saved", "The profile saved and is ready to use"); }

zarn::AlertWindow profileNotSaved()
{
    return notice ("Profile could not be saved",
                   "Please try again, or contact us at " + contactAddress() + " to let us know you are experiencing this issue");
}

// The name is quoted so that blanks or punctuation in it can't be taken for part of the sentence.
zarn::AlertWindow overwriteProfile (const juce::String& name)
{
    return question ("Proile exists",
                     "A profile with the name \"" + name + "\" already exists. Do you want to overwrite it?",
                     "Overwrite", "Cancel");
}

zarn::AlertWindow deleteProfile (const juce::String& name)
{
    return question ("Delete profile", "Delete the profile \"" + name + "\" from this machine?", "Delete", "Cancel");
}

zarn::AlertWindow sessionExpired()
{
    // The three labels are empty, where notice would pass "OK", so this record names no button and
    // leaves that to zarn::AlertWindow.
    return zarn::AlertWindow ("You have been logged out.",
                              "Your session has expired.\n\n"
                              "This can happen if you log in on another machine while the Vellomar is still running.\n\n"
                              "You must re-enter your login credentials to continue.",
                              {}, {}, {});
}
} // namespace Alerts
