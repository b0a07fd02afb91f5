#pragma once

#include <zarn_rin/zarn_rin.h>

/** One RIN file chosen for code generation, with the statuses the checks gave it. */
struct SelectedRin
{
    juce::String path;
    juce::String fileName;
    juce::String missingDetails;
    juce::String gridStatus;
    juce::String isrcStatus;
    zarn::Rin rin;
};

/** What the service is told of one recording. Plain texts, so a request thread never touches
    the document's trees. */
struct IsrcRequestItem
{
    juce::String key, title, version, main_artist, date, duration, identifier, work_identifier,
        sequence_number, authorizing_user;

    /** The item of a selected file's document. */
    static IsrcRequestItem fromRin (const juce::String& path, const zarn::Rin& rin, const juce::String& userId);

    /** title, version, main_artist, date, duration, medium, work_identifier, authorizing_user,
        then identifier when there is an ISRC and sequence_number when asked for. */
    juce::var toJson (bool withSequenceNumber) const;
};

/** Pads the month and day of a "year-month-day" date to two digits; any other date stays. */
void normaliseRequestDate (IsrcRequestItem& item);

/** Everything one generation request sends, taken on the message thread at GENERATE. */
struct CodeRequest
{
    int codeType = 2; ///< 1: ISRCs only, 2: GRid and ISRCs
    bool sequenced = true;
    juce::Array<IsrcRequestItem> items;
    juce::String title, main_artist, version, authorizing_user; ///< the release (GRid only)

    /** The request for the selection, in its order; the last file names the release. */
    static CodeRequest fromSelection (const juce::Array<SelectedRin>& selection, int codeType, bool sequenced,
                                      const juce::String& userId);

    /** "codes/isrc/batch" for ISRCs only, else "codes/grid". */
    juce::String modelPath() const;

    /** The JSON body in multi-line layout; empty for an unknown code type. */
    juce::String makeBody() const;
};

/** The key of a path towards the service: its 32-bit text hash (h = h * 31 + code point),
    read as a signed number, in decimal. */
juce::String itemKeyForPath (const juce::String& path);

/** The file name part of a path: what follows its last backslash (or slash). */
juce::String fileNameOfPath (const juce::String& path);

/** A decimal number at the start of the text (white space and a sign allowed); 0 without
    digits; held to the int range. */
int readLeadingInteger (const juce::String& text);

/** One code of a reply. */
struct GeneratedCode
{
    juce::String key, isrc, grid;
};

/** What the service answered to a generation request. */
struct CodeGenerationResult
{
    int responseCode = 0;
    juce::String responseText;
    juce::Array<GeneratedCode> codes;
    bool readable = false; ///< the body was a JSON object

    /** Reads a reply body; an empty or damaged body gives code 0, no text, no codes. */
    void parse (const juce::String& body);
};

/** The response code as bits: 2, 4 (some failed), 8 (some had codes already), 16 (aborted). */
int decodeCodeResponseFlags (int responseCode);

/** The warning lines for the bits 4, 8 and 16, each ending in a line break. */
juce::String describeCodeResponseFlags (int flags);

/** The code of a reply text: what follows its first "found:", else the text. */
juce::String codeFromReplyText (const juce::String& text);

/** What one reply code asks to be stored: "" when nothing, else the checked code in the form
    it is stored in (no hyphens, capitals), never the text of the reply. */
struct CodesToWrite
{
    juce::String isrc, grid;
    bool malformed = false; ///< a code was sent that is no well-formed ISRC or GRid

    static CodesToWrite from (const GeneratedCode& code);
    bool isEmpty() const { return isrc.isEmpty() && grid.isEmpty(); }
};

/** Whether two codes are the same code, whatever their hyphens and case. */
bool isSameCode (const juce::String& a, const juce::String& b);

/** Reads the file afresh, sets the codes given and replaces it as RIN 1.1 (atomically). A code
    the file already holds another one of is not replaced: it goes into kept (when given). */
juce::Result writeCodesToRinFile (const juce::File& file, const CodesToWrite& codes, CodesToWrite* kept = nullptr);
