/*
 * Turns selected RIN files into the JSON body of a code request, reads the reply and writes the
 * codes it carries into the files. CodeRequest::fromSelection copies each document into plain
 * texts through IsrcRequestItem::fromRin, and makeBody builds the JSON from those copies. On the
 * way back, CodeGenerationResult::parse collects the reply's codes, CodesToWrite::from checks and
 * normalises one of them, and writeCodesToRinFile stores the result without replacing a different
 * code already there. The request items and the reply's codes are both keyed objects, with
 * itemKeyForPath supplying the request's keys.
 */
#include "zarn_CodeRequests.h"

namespace
{
constexpr const char* issuerName = "Keltrowe, Inc.";

// The returned var holds a counted reference to the object, so a raw pointer from
// getDynamicObject() is good just as long as some var still refers to it.
juce::var newObject()
{
    return juce::var (new juce::DynamicObject());
}

// Neighbouring, leading and trailing separators give empty parts: "2021--7" splits into "2021", ""
// and "7". The part count therefore is the number of separators plus one, which
// normaliseRequestDate relies on.
juce::StringArray splitKeepingEmptyParts (const juce::String& text, juce::juce_wchar separator)
{
    juce::StringArray parts;
    auto start = text.getCharPointer();

    for (auto p = start;;)
    {
        const auto c = *p;

        if (c == 0 || c == separator)
        {
            parts.add (juce::String (start, p));

            if (c == 0)
                break;

            ++p;
            start = p;
        }
        else
        {
            ++p;
        }
    }

    return parts;
}

// Reply texts are read as text whatever JSON type they came in.
juce::String textOf (const juce::var& value)
{
    // An undefined var would turn into the word "undefined", so it is caught here along with void;
    // a property absent from a reply reads as "".
    return value.isVoid() || value.isUndefined() ? juce::String() : value.toString();
}
} // namespace

//==============================================================================
juce::String itemKeyForPath (const juce::String& path)
{
    juce::uint32 hash = 0;

    for (auto p = path.getCharPointer(); ! p.isEmpty();)
        hash = hash * 31u + (juce::uint32) p.getAndAdvance();

    // The sum wraps at 32 bits by unsigned arithmetic, and the cast can make the key negative.
    // "ab" gives 97 * 31 + 98 = "3105".
    return juce::String ((juce::int32) hash);
}

juce::String fileNameOfPath (const juce::String& path)
{
    // Both separators are searched and the later one wins, so "C:\music/a.rin" gives "a.rin". With
    // neither present both searches give -1 and the whole path is returned.
    const auto cut = juce::jmax (path.lastIndexOfChar ('\\'), path.lastIndexOfChar ('/'));
    return cut < 0 ? path : path.substring (cut + 1);
}

int readLeadingInteger (const juce::String& text)
{
    auto p = text.getCharPointer();

    while (juce::CharacterFunctions::isWhitespace (*p))
        ++p;

    bool negative = false;

    if (*p == '-' || *p == '+')
        negative = (p.getAndAdvance() == '-');

    juce::int64 value = 0;

    while (juce::CharacterFunctions::isDigit (*p))
    {
        // Capping at each digit keeps a long run of digits from overflowing 64 bits. The cap is
        // one above the int maximum so that "-2147483648" survives the negation; the final jlimit
        // brings a positive 2147483648 down to 2147483647.
        value = juce::jmin<juce::int64> (value * 10 + (p.getAndAdvance() - '0'), (juce::int64) std::numeric_limits<int>::max() + 1);
    }

    if (negative)
        value = -value;

    return (int) juce::jlimit<juce::int64> (std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), value);
}

//==============================================================================
IsrcRequestItem IsrcRequestItem::fromRin (const juce::String& path, const zarn::Rin& rin, const juce::String& userId)
{
    const auto& recording = rin.recording;

    IsrcRequestItem item;
    item.key = itemKeyForPath (path);
    item.title = recording.title.get();
    item.version = recording.version.get();
    item.main_artist = recording.artist_name.get();
    item.date = recording.release_date.get();
    item.duration = recording.duration.get();
    item.identifier = recording.isrc.get();
    item.work_identifier = recording.iswc.get();
    item.sequence_number = recording.albumRef.track_number.get();
    item.authorizing_user = userId;
    normaliseRequestDate (item);
    return item;
}

juce::var IsrcRequestItem::toJson (bool withSequenceNumber) const
{
    auto json = newObject();
    auto* object = json.getDynamicObject();
    object->setProperty ("title", title);
    object->setProperty ("version", version);
    object->setProperty ("main_artist", main_artist);
    object->setProperty ("date", date);
    object->setProperty ("duration", duration);
    object->setProperty ("medium", "SoundRecording");
    object->setProperty ("work_identifier", work_identifier);
    object->setProperty ("authorizing_user", authorizing_user);

    if (identifier.isNotEmpty())
        object->setProperty ("identifier", identifier);

    if (withSequenceNumber)
        object->setProperty ("sequence_number", sequence_number);

    return json;
}

void normaliseRequestDate (IsrcRequestItem& item)
{
    if (item.date.isEmpty())
        return;

    auto parts = splitKeepingEmptyParts (item.date, '-');

    if (parts.size() != 3)
        return;

    // The year is left as it is: "2021-3-7" becomes "2021-03-07". Parts already two or more
    // characters long do not change.
    for (int i = 1; i < 3; ++i)
        parts.set (i, parts[i].paddedLeft ('0', 2));

    item.date = parts.joinIntoString ("-");
}

//==============================================================================
CodeRequest CodeRequest::fromSelection (const juce::Array<SelectedRin>& selection, int type, bool isSequenced,
                                        const juce::String& userId)
{
    CodeRequest request;
    request.codeType = type;
    request.sequenced = isSequenced;
    request.authorizing_user = userId;

    for (const auto& file : selection)
    {
        request.items.add (IsrcRequestItem::fromRin (file.path, file.rin, userId));

        const auto& album = file.rin.recording.albumRef.album;
        // These three are overwritten on each pass, which is why the last file names the release.
        // When its album has no artist, the recording's artist stands in.
        request.title = album.album_title.get();
        request.main_artist = album.artist_name.get().isNotEmpty() ? album.artist_name.get()
                                                                   : file.rin.recording.artist_name.get();
        request.version = album.version.get();
    }

    return request;
}

juce::String CodeRequest::modelPath() const
{
    // Any type other than 1 gets the GRid path; makeBody is what turns an unknown type away, by
    // returning an empty body.
    return codeType == 1 ? "codes/isrc/batch" : "codes/grid";
}

juce::String CodeRequest::makeBody() const
{
    if (codeType != 1 && codeType != 2)
        return {};

    // Sequence numbers go out just for a sequenced GRid request; an ISRC request leaves them out
    // even when sequenced is true.
    const auto withSequence = codeType == 2 && sequenced;
    auto resources = newObject();

    // Setting a property that exists replaces it, so two items with the same key would leave one
    // entry, the later.
    for (const auto& item : items)
        resources.getDynamicObject()->setProperty (item.key, item.toJson (withSequence));

    if (codeType == 1)
        return juce::JSON::toString (resources);

    auto body = newObject();
    auto* object = body.getDynamicObject();
    object->setProperty ("title", title);
    object->setProperty ("main_artist", main_artist);
    // Sent as the text "true" or "false", not as a JSON boolean.
    object->setProperty ("sequenced_release", sequenced ? "true" : "false");
    object->setProperty ("issuer_name", issuerName);
    object->setProperty ("version", version);
    object->setProperty ("authorizing_user", authorizing_user);

    // All recordings form a single group. A sequenced release wraps this array in an object under
    // "resource_groups"; an unsequenced one carries the array directly.
    juce::Array<juce::var> groups { resources };

    if (sequenced)
    {
        auto sequencedResources = newObject();
        sequencedResources.getDynamicObject()->setProperty ("resource_groups", groups);
        object->setProperty ("sequenced_resources", sequencedResources);
    }
    else
    {
        object->setProperty ("unsequenced_resources", groups);
    }

    return juce::JSON::toString (body);
}

//==============================================================================
void CodeGenerationResult::parse (const juce::String& body)
{
    // Everything is reset before the body is looked at, so a reused result keeps nothing of an
    // earlier reply when the new one cannot be read.
    responseCode = 0;
    responseText = {};
    codes.clear();
    readable = false;

    juce::var json;

    if (body.isEmpty() || ! zarn::JsonText::parse (body, json).wasOk() || ! json.isObject())
        return;

    readable = true;
    responseCode = readLeadingInteger (textOf (json["response_code"]));
    responseText = textOf (json["response_text"]);

    // The property name is the code's key. A "codes" value that is no object adds nothing, and an
    // entry lacking "isrc" or "grid" gets an empty text for it.
    if (auto* replyCodes = json["codes"].getDynamicObject())
        for (const auto& property : replyCodes->getProperties())
            codes.add ({ property.name.toString(), textOf (property.value["isrc"]), textOf (property.value["grid"]) });
}

// The offset above 200 is a sum of 17 (bit 2), 15 (bit 8) and 13 (bit 4), taken apart by
// subtraction; a remainder of 1 sets bit 16. For 228, 28 - 15 = 13 and 13 - 13 = 0, giving 8 + 4 =
// 12. For 230, 30 - 17 = 13 and 13 - 13 = 0, giving 2 + 4 = 6. Codes outside 201 to 299 give 0.
int decodeCodeResponseFlags (int responseCode)
{
    if (responseCode < 201 || responseCode > 299)
        return 0;

    auto r = responseCode - 200;
    int flags = 0;

    if (r == 17 || r == 18 || r >= 30)
    {
        r -= 17;
        flags |= 2;
    }

    // 15 has to be tried before 13: otherwise 215 would lose 13 first and be read as bit 4 with 2
    // left over.
    if (r >= 15 && ! (r >= 30 && r <= 44))
    {
        r -= 15;
        flags |= 8;
    }

    if (r >= 13 && ! (r >= 32 && r <= 44))
    {
        r -= 13;
        flags |= 4;
    }

    if (r == 1)
        flags |= 16;

    return flags;
}

juce::String describeCodeResponseFlags (int flags)
{
    // Bit 2 adds no line, so flags of 0 or 2 give an empty text, while 12 gives both the failed
    // and the already assigned warnings.
    juce::String text;

    if ((flags & 4) != 0)
        text << "- One or more codes failed to generate. Please try again later.\n";

    if ((flags & 8) != 0)
        text << "- One or more selections appear to already have codes assigned. Existing codes have been written to the selected RINs. \n"
                "Check your email for the report, and correct your RINs if there is an error.\n";

    if ((flags & 16) != 0)
        text << "- The server aborted. Please try again later.\n";

    return text;
}

juce::String codeFromReplyText (const juce::String& text)
{
    // The contains() test is needed because fromFirstOccurrenceOf gives an empty text when the
    // marker is absent. The match is case-sensitive.
    return text.contains ("found:") ? text.fromFirstOccurrenceOf ("found:", false, false) : text;
}

//==============================================================================
CodesToWrite CodesToWrite::from (const GeneratedCode& code)
{
    // An empty text or "confirmed" leaves that field empty without counting as malformed, so there
    // is nothing to store for it.
    CodesToWrite result;

    if (code.isrc.isNotEmpty() && code.isrc != "confirmed")
    {
        // The checked code itself is written, never the text it came in.
        result.isrc = zarn::IsrcValidator::normalise (codeFromReplyText (code.isrc), false);
        result.malformed = result.isrc.isEmpty();
    }

    if (code.grid.isNotEmpty() && code.grid != "confirmed")
    {
        result.grid = zarn::GridValidator::normalise (codeFromReplyText (code.grid));
        // Joined with the earlier value so that a good GRid does not hide a malformed ISRC. The
        // well-formed one of the two is still returned for storing.
        result.malformed = result.malformed || result.grid.isEmpty();
    }

    return result;
}

bool isSameCode (const juce::String& a, const juce::String& b)
{
    return a.removeCharacters ("-").equalsIgnoreCase (b.removeCharacters ("-"));
}

// When loading fails, neither the file nor kept is touched.
juce::Result writeCodesToRinFile (const juce::File& file, const CodesToWrite& codes, CodesToWrite* kept)
{
    auto loaded = zarn::loadRinFile (file);

    if (! loaded.loaded)
        return juce::Result::fail (loaded.error.isNotEmpty() ? loaded.error : "The file could not be read.");

    CodesToWrite notWritten;

    // A code already written stays: a code is given once.
    const auto store = [] (juce::CachedValue<juce::String>& field, const juce::String& code, juce::String& keptCode) {
        if (code.isEmpty() || isSameCode (field.get(), code))
            return;

        // Reached just when the new code differs from the field's. The code noted as kept is the
        // new one that was turned down, not the one in the file.
        if (field.get().isNotEmpty())
            keptCode = code;
        else
            field = code;
    };

    store (loaded.rin.recording.isrc, codes.isrc, notWritten.isrc);
    store (loaded.rin.recording.albumRef.album.grid, codes.grid, notWritten.grid);

    // Set before the save, so the caller gets it even if saving fails; both codes are empty when
    // nothing was turned down.
    if (kept != nullptr)
        *kept = notWritten;

    return zarn::saveRinFile (loaded.rin, file);
}
