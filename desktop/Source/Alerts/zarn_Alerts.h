#pragma once

#include <zarn_widgets/zarn_widgets.h>

/**
    The catalogue of the program's message boxes: one factory per message. Each returns a new
    alert record and does nothing else; the caller shows it with zarn::AlertWindow::showAsync
    (one button) or zarn::AlertWindow::showOkCancel (a question).
*/
namespace Alerts
{
/** The maker's contact page without a scheme: the web site's domain followed by "/contact". */
juce::String contactAddress();

/** The past form of an action: "delete" gives "deleted", "update" "updated", "lock" "locked". */
juce::String pastForm (const juce::String& action);

zarn::AlertWindow sendProblemReport();
zarn::AlertWindow uploadComplete();
zarn::AlertWindow lockNotAllowed();
zarn::AlertWindow conflictingReleaseDates (const juce::String& list);
zarn::AlertWindow conflictingTrackNumbers (const juce::String& list);
zarn::AlertWindow multipleReleases();
zarn::AlertWindow addImageCredits();
/** The upload failed for the reason given (the service's message). */
zarn::AlertWindow problemOccurred (const juce::String& text);
/** UPLOAD was pressed before any RIN file was chosen. */
zarn::AlertWindow noRinFilesChosen();
/** verb is "import" or "export"; "ed" is appended to it as it stands. */
zarn::AlertWindow profilesTransferFailed (const juce::String& verb);
zarn::AlertWindow profilesImported();
zarn::AlertWindow trackNumbersMissing();
zarn::AlertWindow singleFileSelected();
zarn::AlertWindow codesNotWritten();
zarn::AlertWindow codesGenerated();

/** A file already held another code than the one the service sent: its own code stayed. */
zarn::AlertWindow existingCodesKept();
zarn::AlertWindow codesNotRetrieved();
zarn::AlertWindow saveChanges();
/** The file was changed on disk since the editor read or wrote it: "Keep Mine", "Reload", "Save As". */
zarn::AlertWindow fileChangedOnDisk (const juce::String& fileName);
/** Leaving Exports with a union form holding what the user entered: "Discard" or "Stay". */
zarn::AlertWindow discardUnionForm();
/** "Open containing folder" could not show the folder of the file (gone, or no file browser). */
zarn::AlertWindow folderNotOpened (const juce::File& file);
/** An empty name asks about "the participant". */
zarn::AlertWindow removeParticipant (const juce::String& name);
zarn::AlertWindow invalidUrl();
/** Before "Load from URL" replaces a participant: what it holds that goes (e.g. "2 roles"). */
zarn::AlertWindow replaceParticipantDetails (const juce::StringArray& lost);
zarn::AlertWindow participantNotAdded();
zarn::AlertWindow detailsNotWritten();
zarn::AlertWindow requiredInformationMissing();
zarn::AlertWindow cancelAlbumCreation();
zarn::AlertWindow albumNotCreated();
/** Names the participant (or says it has no name) and its position in the list, from 1. */
zarn::AlertWindow participantMissingInfo (const juce::String& name, int position);
zarn::AlertWindow mainArtistRequired();
/** Files (their names, one a line) that could not be read as RIN documents. */
zarn::AlertWindow rinNotOpened (const juce::StringArray& fileNames);
/** entry is "recording" or "release", action "delete" or "update". */
zarn::AlertWindow entryUpdateFailed (const juce::String& entry, const juce::String& action);
zarn::AlertWindow entryUpdated (const juce::String& entry, const juce::String& action);
zarn::AlertWindow publishedCreditsFailed();
/** An empty server message asks the user to check the Internet connection. */
zarn::AlertWindow loginFailed (const juce::String& serverMessage);
zarn::AlertWindow profilesNotDeleted();
zarn::AlertWindow profilesDeleted();
zarn::AlertWindow deleteAllProfiles();
zarn::AlertWindow downloadFailed();
zarn::AlertWindow downloadComplete (const juce::String& folder);
zarn::AlertWindow maintenanceMode();
zarn::AlertWindow profileSaved();
zarn::AlertWindow profileNotSaved();
zarn::AlertWindow overwriteProfile (const juce::String& name);
zarn::AlertWindow deleteProfile (const juce::String& name);
/** Shown when the service answers a request with 401: the session has ended. */
zarn::AlertWindow sessionExpired();
} // namespace Alerts
