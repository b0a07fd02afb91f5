/*
 * Runs an upload as a chain of requests on the worker thread. run takes a batch id, passes each
 * RIN path to uploadRecording and ends with uploadReleaseImage; one status variable travels
 * through them by reference, and a false return means the failure is already recorded. Progress is
 * kept in publishedFiles, createdReleases and releaseImageUploaded, which outlive a failed run so
 * that the next one can resume. The order of the paths matters: each reply supplies release and
 * professional hashids that postRecording looks up for the recordings after it.
 */
#include "zarn_UploadThread.h"

#include "zarn_RinListEntry.h"
#include "../Api/zarn_ApiWrapper.h"

namespace
{
// Starting value of run's status: being neither 200 nor 400 or 500, it makes a run that sent
// nothing fail without counting as a server error.
constexpr int statusNotSent = 304;

juce::String orDefault (const juce::String& text, const juce::String& fallback)
{
    return text.isNotEmpty() ? text : fallback;
}

/** Whether the file is a regular file that can be opened for reading (a FIFO would block). */
bool isReadable (const juce::String& path)
{
    const juce::File file (path);
    // The regular-file test has to stay first: && then keeps the stream from opening a FIFO.
    return zarn::RegularFile::isRegular (file) && juce::FileInputStream (file).openedOk();
}

// A row hands over its images before their digests may be ready; the rest are made here.
juce::String digestOf (const juce::String& path, const juce::String& digest)
{
    return digest.isNotEmpty() ? digest : RinListEntry::imageDigest (path);
}
} // namespace

UploadThread::UploadThread (juce::AsyncUpdater* ownerToNotify, juce::Component* centreAround)
    : ProgressWindowThread ("Uploading", centreAround),
      owner (ownerToNotify),
      curl (zarn::CurlRequest::create())
{
}

UploadThread::~UploadThread()
{
    // Waits without a timeout, since the worker uses this object's members until run returns.
    stopThread (-1);
}

//==============================================================================
void UploadThread::setRecordingImages (const juce::OwnedArray<RinListEntry>& fileRows)
{
    recordingImages.clearQuick();

    // The label text must equal what uploadFileNameOf gives for the row's RIN path, or
    // uploadRecording will not find the image.
    for (auto* row : fileRows)
        if (! row->images.isEmpty())
            recordingImages.add ({ row->images.getReference (0).path, row->images.getReference (0).digest,
                                   row->nameLabel.getText() });
}

void UploadThread::setReleaseImages (const juce::OwnedArray<RinListEntry>& releaseRows)
{
    releaseImages.clearQuick();

    for (auto* row : releaseRows)
        if (! row->images.isEmpty())
            releaseImages.add ({ row->images, row->nameLabel.getText() });
}

//==============================================================================
void UploadThread::run()
{
    setProgress (-1.0);
    failed = false;
    message = {};
    lastReply = {};
    int status = statusNotSent;

    const zarn::JsonObject batchReply (ApiWrapper::getFromModel ("batch", {}, false, {}, nullptr, true));
    batchId = batchReply.getString ("batch_id").getIntValue();

    for (const auto& path : rinPaths)
        if (! uploadRecording (path, status))
            return;

    if (! uploadReleaseImage (status))
        return;

    // A refused release image arrives here too, because uploadReleaseImage returns true whatever
    // status its request got. With no RIN paths and no release image, status is still 304 and the
    // run fails.
    if (status != 200)
    {
        fail (status, lastReply);
        return;
    }

    notifyOwner();
    // The early returns above skip this, which keeps the state for a retry. The public and locked
    // flags, verification, emails and user id are not cleared and carry over to the next upload.
    rinPaths.clear();
    recordingImages.clear();
    releaseImages.clear();
    createdReleases.clear();
    publishedFiles.clear();
    releaseImageUploaded = false;
    releaseNotes.clear();
    imageCredits.clear();
    professionalHashids.clear();
}

// Finds the path's record or appends a blank one with every step undone. Appending may move the
// array's storage, so a reference from an earlier call must not be used after a new path is added.
PublishedFile& UploadThread::publishedFileFor (const juce::String& rinPath)
{
    for (auto& file : publishedFiles)
        if (file.rinPath == rinPath)
            return file;

    publishedFiles.add ({ rinPath, {}, {} });
    return publishedFiles.getReference (publishedFiles.size() - 1);
}

bool UploadThread::uploadRecording (const juce::String& rinPath, int& status)
{
    const auto fileName = uploadFileNameOf (rinPath);
    auto& done = publishedFileFor (rinPath);

    // Steps an earlier, failed run completed are not sent again; they stand as succeeded.
    status = 200;

    if (! done.entryPosted && ! postRecording (rinPath, done, status))
        return false;

    if (! done.rinUploaded)
    {
        // Zeroed before the request, so that a call which never sets it counts as failed rather
        // than keeping the earlier 200.
        status = 0;
        lastReply = ApiWrapper::uploadRin (curl, rinPath, "recording", done.id, &status);

        if (status != 200)
            return fail (status, lastReply);

        done.rinUploaded = true;
    }

    // An image chosen for a release is sent only as the release's image.
    recordingImages.removeIf ([this] (const RecordingImage& image) {
        for (const auto& release : releaseImages)
            for (const auto& attached : release.images)
                if (attached.path == image.imagePath)
                    return true;

        return false;
    });

    for (const auto& image : recordingImages)
    {
        if (image.rinFileName != fileName || done.imageUploaded)
            continue;

        if (! isReadable (image.imagePath))
            return failLocally ("The image " + uploadFileNameOf (image.imagePath) + " could not be read.");

        const auto credit = creditFor (image.imagePath);
        status = 0;
        lastReply = ApiWrapper::uploadImage (curl, image.imagePath, "recording", done.hashid, digestOf (image.imagePath, image.digest),
                                             { credit.imagePath, credit.attribution, credit.attributionLink }, &status);

        if (status != 200)
            return fail (status, lastReply);

        break;
    }

    done.imageUploaded = true;
    return true;
}

// Loads the RIN file, overlays the upload's settings and a hashid already known for its release,
// and posts it as entry JSON. The record in done changes only after a 200 reply, so each earlier
// return leaves the entry to be posted again.
bool UploadThread::postRecording (const juce::String& rinPath, PublishedFile& done, int& status)
{
    const auto fileName = uploadFileNameOf (rinPath);
    auto loaded = zarn::loadRinFile (juce::File (rinPath));

    // An unreadable file would publish a blank entry: stop before anything is sent for it.
    if (! loaded.loaded)
        return failLocally ("The RIN file " + fileName + " could not be read."
                            + (loaded.error.isNotEmpty() ? "\n" + loaded.error : juce::String()));

    auto& rin = loaded.rin;
    auto& recording = rin.recording;
    recording.verification = verification;
    // One public flag drives three fields. When the flags are empty, the recording goes out
    // public, searchable, viewable and unlocked.
    recording.is_public = orDefault (isPublic, "1");
    recording.is_searchable = orDefault (isPublic, "1");
    recording.is_viewable = orDefault (isPublic, "1");
    recording.is_locked = orDefault (isLocked, "0");
    recording.emails = emails;

    auto& album = recording.albumRef.album;
    album.is_public = orDefault (isPublic, "1");
    album.is_searchable = orDefault (isPublic, "1");
    album.is_viewable = orDefault (isPublic, "1");
    album.is_locked = orDefault (isLocked, "0");

    for (auto participant : rin.getParticipants())
        if (professionalHashids.containsKey (participant.name.get()))
            participant.hashid = professionalHashids[participant.name.get()];

    const auto artist = album.artist_name.get();
    const auto title = album.album_title.get();

    // Artist and title must both match exactly. For two recordings of one album, the second is
    // sent with the hashid from the first one's reply. With several matches the last wins.
    for (const auto& release : createdReleases)
        if (release.artistName == artist && release.albumTitle == title)
            album.hashid = release.hashid;

    for (const auto& notes : releaseNotes)
        if (notes.artistName == artist && notes.albumTitle == title)
            album.notes = notes.notes;

    const auto entry = zarn::RinJson::rinToEntryJson (rin, true, true, userId);

    // The conversion drops the album's hashid with the other server fields; the link to a
    // release created earlier in the run must reach the service.
    if (album.hashid.get().isNotEmpty())
        if (auto* albums = entry.getProperty ("albums", {}).getArray(); albums != nullptr && ! albums->isEmpty())
            if (auto* object = albums->getReference (0).getDynamicObject())
                object->setProperty ("hashid", album.hashid.get());

    status = 0;
    const auto reply = ApiWrapper::sendJson ("surge/recordings", juce::JSON::toString (entry, false), false,
                                             &status, batchId);

    // An empty reply fails even at status 200: the id and hashid that the later steps need would
    // be missing.
    if (reply.isEmpty())
        return fail (status, {});

    const zarn::JsonObject recordingReply (reply);

    // Read before the status check, so names from a refused reply are kept as well. The keys
    // ignore case, so names differing only in case share one entry.
    if (auto* professionals = recordingReply.getArray ("professionals"))
    {
        for (const auto& element : *professionals)
        {
            const auto participant = zarn::RinJson::participantFromEntryJson (element);
            professionalHashids.set (participant.name.get(), participant.hashid.get());
        }
    }

    if (status != 200)
        return fail (status, reply);

    done.entryPosted = true;
    done.id = recordingReply.getString ("id");
    done.hashid = recordingReply.getString ("hashid");

    // The release exists from now on, whatever happens to the file's other requests.
    CreatedRelease created { recordingReply.getString ("artist_name"), {}, {} };

    if (auto* albums = recordingReply.getArray ("albums"); albums != nullptr && ! albums->isEmpty())
    {
        const auto& first = albums->getReference (0);
        created.albumTitle = first.getProperty ("album_title", {}).toString();
        created.hashid = first.getProperty ("hashid", {}).toString();
    }

    createdReleases.add (created);
    return true;
}

bool UploadThread::uploadReleaseImage (int& status)
{
    if (releaseImageUploaded)
    {
        status = 200;
        return true;
    }

    // Sends the first image whose release title was created, matching by title alone since
    // ReleaseImages holds no artist. If titles A and B have images and only B was created, A is
    // passed over and B's first image goes out. If none match, status keeps the value the
    // recordings left.
    for (const auto& release : releaseImages)
    {
        for (const auto& image : release.images)
        {
            const auto* created = std::find_if (createdReleases.begin(), createdReleases.end(),
                                                [&] (const CreatedRelease& r) { return r.albumTitle == release.albumTitle; });

            if (created == createdReleases.end())
                continue;

            if (! isReadable (image.path))
                return failLocally ("The image " + uploadFileNameOf (image.path) + " could not be read.");

            const auto credit = creditFor (image.path);
            status = 0;
            lastReply = ApiWrapper::uploadImage (curl, image.path, "album", created->hashid, digestOf (image.path, image.digest),
                                                 { credit.imagePath, credit.attribution, credit.attributionLink }, &status);
            releaseImageUploaded = (status == 200);
            return true;
        }
    }

    return true;
}

ImageCredit UploadThread::creditFor (const juce::String& imagePath) const
{
    ImageCredit found;

    // There is no break, so the last credit for a path wins; without one, all three fields go out
    // empty.
    for (const auto& credit : imageCredits)
        if (credit.imagePath == imagePath)
            found = credit;

    return found;
}

bool UploadThread::fail (int status, const juce::String& reply)
{
    failed = true;
    // A status of 0 or 404 therefore fails without counting as a server error.
    serverError = (status == 400 || status == 500);
    message = zarn::JsonObject (reply).getString ("message");
    // Comes last, because the owner may read the results as soon as it is notified.
    notifyOwner();
    return false;
}

bool UploadThread::failLocally (const juce::String& text)
{
    failed = true;
    serverError = false;
    message = text;
    notifyOwner();
    return false;
}

void UploadThread::notifyOwner()
{
    // Cancelled: the run decided nothing the page could show.
    if (owner != nullptr && ! threadShouldExit())
        owner->triggerAsyncUpdate();
}
