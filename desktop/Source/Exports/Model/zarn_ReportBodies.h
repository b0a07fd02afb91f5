#pragma once

#include <zarn_rin/zarn_rin.h>

/** The pieces the report request bodies are made of, and how their replies are read. */
namespace ReportBodies
{
/** The entry JSON of a document as reports take it: no server fields dropped, the nested role
    form, no user id. */
juce::var entryJson (const zarn::Rin& rin);

/** The entry JSON of a RIN file's document; the entry of an empty document when the file can't
    be read. */
juce::var entryJsonOf (const juce::File& rinFile);

/** An administrator id as the decimal integer the body sends: blanks skipped, an optional sign,
    the digits up to the first other character, clamped to the int range; 0 when there are none. */
int adminIdNumber (const juce::String& adminId);

/** The split-sheet kind the gateway knows: 1 for 101, 2 for 102, -1 for any other id. */
int splitSheetKind (int reportId);

/** A member of a parsed reply as text: strings and numbers; empty for anything else (objects,
    arrays, a missing member, a reply that is no object). */
juce::String replyText (const juce::var& reply, const juce::Identifier& key);

/** The text parsed as JSON through the bounded parse; void when it is no JSON. */
juce::var parseReply (const juce::String& body);
} // namespace ReportBodies
