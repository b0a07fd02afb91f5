/*
 * Turns the lines that describe dropped data into a short notice for the user and a full entry for
 * the log. kindOf sorts a line by the first table word it contains, and message gathers the
 * distinct kinds and caps their number. The words are matched against lines written by the RIN
 * reader and by the state bridge, so rewording a line there can move it to another kind.
 */
#include "zarn_ImportNotice.h"

#include <zarn_data_structures/zarn_data_structures.h>

namespace
{
const juce::String otherDetails ("other details");

// The kinds by a word of the line, first match first: the reader's lines name the file's
// elements, the state's lines are sentences of their own.
struct KindWord
{
    const char* word;
    const char* kind;
};

// Matching is case-sensitive and order decides. "Session types of union sessions are not kept"
// must meet "union session" before "Session", and "no union session" has to stand before "union
// session", which it contains.
const KindWord kindWords[] = {
    { "PartyName", "second names" },
    { "DateAndPlaceOfBirth", "places of birth" },
    { "ProprietaryId", "identifiers from other systems" },
    { "Affiliation", "territories of publishers and rights societies" },
    { "Rights societies", "some rights societies" },
    { "Gender", "personal details such as gender and nationality" },
    { "Nationality", "personal details such as gender and nationality" },
    { "TerritoryOfResidency", "personal details such as gender and nationality" },
    { "DateAndPlaceOfDeath", "personal details such as gender and nationality" },
    { "RelatedParty", "personal details such as gender and nationality" },
    { "PostalAddress", "second addresses, phone numbers and emails" },
    { "PhoneNumber", "second addresses, phone numbers and emails" },
    { "EmailAddress", "second addresses, phone numbers and emails" },
    { "no union session", "details of sessions" },
    { "union session", "dates and types of union sessions" },
    { "credited", "some roles and credits" },
    { "Role", "some roles and credits" },
    { "role", "some roles and credits" },
    { "Contributor", "some roles and credits" },
    { "Session", "details of sessions" },
    { "session", "details of sessions" },
    { "Venue", "details of sessions" },
    { "Equipment", "equipment and files" },
    { "File", "equipment and files" },
    { "Genre", "genres" },
    { "image", "the recording's image" },
    { "performance", "dates and countries of performance" },
};
} // namespace

juce::String ImportNotice::kindOf (const juce::String& detail)
{
    // A linear search that returns at the first hit, so a line counts for one kind even when it
    // contains several of the words.
    for (const auto& entry : kindWords)
        if (detail.contains (entry.word))
            return entry.kind;

    return otherDetails;
}

juce::String ImportNotice::message (const juce::StringArray& details)
{
    juce::StringArray kinds;

    for (const auto& detail : details)
        kinds.addIfNotAlreadyThere (kindOf (detail));

    // "other details" last, and in place of the kinds past the bound.
    const auto hadOthers = kinds.contains (otherDetails);
    // Taken out first so that the size compared with maxKinds counts the named kinds alone.
    kinds.removeString (otherDetails);

    if (hadOthers || kinds.size() > maxKinds)
    {
        // With seven named kinds, four stay and "other details" makes the fifth line. With two
        // named kinds and some others, nothing is removed and three lines result. Exactly five
        // named kinds without others are listed in full.
        kinds.removeRange (maxKinds - 1, kinds.size());
        kinds.add (otherDetails);
    }

    juce::String text ("The plug-in has no place for some of what this RIN file holds:\n\n");

    for (const auto& kind : kinds)
        text << "- " << kind << "\n";

    return text + "\nThe details are in the log. Please verify that all of your data is present.";
}

void ImportNotice::log (const juce::StringArray& details)
{
    const auto text = details.joinIntoString ("\n");

    // Without a current AppLogger the lines go to JUCE's logger, so the details the notice points
    // to are still written.
    if (zarn::AppLogger::getCurrent() != nullptr)
        zarn::AppLogger::write (zarn::AppLogger::warn, "RIN import: data not kept", text);
    else
        juce::Logger::writeToLog ("RIN import: data not kept\n" + text);
}
