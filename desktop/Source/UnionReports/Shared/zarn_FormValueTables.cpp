/*
 * Supplies the fixed id, key and text rows of the union forms and the lookups on them. Choice
 * boxes can use the ids and texts, while the key functions turn a stored id text into its key. The
 * lookups go by id and not by position, and share one convention: an entry with id 0 means that no
 * row was found.
 */
#include "zarn_FormValueTables.h"

#include <zarn_widgets/zarn_widgets.h>

namespace zarn
{
const juce::Array<FormValueEntry>& sagRecordingTypeTable()
{
    static const juce::Array<FormValueEntry> table (std::initializer_list<FormValueEntry> {
        { 1, "single", "Single" },
        { 2, "album", "Album" },
        { 3, "classical", "Classical" },
        { 4, "conversion", "Conversion" },
        { 5, "music_video", "Music Video Move-Over" },
        { 6, "other", "Other" },
    });
    return table;
}

const juce::Array<FormValueEntry>& b9PaymentTypeTable()
{
    static const juce::Array<FormValueEntry> table (std::initializer_list<FormValueEntry> {
        { 1, "non_symphonic_regular", "Non-Symphonic (Regular)" },
        { 3, "symphonic_3_hours", "Symphonic" },
        { 7, "chamber", "Chamber" },
    });
    return table;
}

const juce::Array<FormValueEntry>& b4PaymentTypeTable()
{
    static const juce::Array<FormValueEntry> table (std::initializer_list<FormValueEntry> {
        { 1, "non_symphonic_regular", "Non-Symphonic (Regular)" },
        { 2, "non_symphonic_special", "Non-Symphonic (Special)" },
        { 3, "symphonic_3_hours", "Symphonic (3 hours)" },
        { 4, "symphonic_4_hours", "Symphonic (4 hours)" },
        { 5, "opera", "Opera" },
        { 6, "ballet", "Ballet" },
        { 7, "chamber", "Chamber" },
        { 8, "low_budget_recording", "Low Budget Recording" },
    });
    return table;
}

const juce::Array<FormValueEntry>& b4ProductionTypeTable()
{
    static const juce::Array<FormValueEntry> table (std::initializer_list<FormValueEntry> {
        { 1, "original_session", "Original Session" },
        { 2, "location_recording", "Location Recording" },
        { 3, "sound_sample", "Sound Sample" },
        { 4, "limited_pressing_upgrade", "Limited Pressing Upgrade" },
        { 5, "demo_record_conversion", "Demo Record Conversion" },
        { 6, "video_promo", "Video Promo" },
        { 7, "mp_soundtrack", "Motion Picture Soundtrack" },
        { 8, "sampling", "Sampling" },
        { 9, "other", "Other" },
    });
    return table;
}

FormValueEntry findFormValueEntry (const juce::Array<FormValueEntry>& table, int id)
{
    // The first match wins, so ids must be unique within a table. No table uses id 0, which keeps
    // the empty result distinguishable from a real row.
    for (const auto& entry : table)
        if (entry.id == id)
            return entry;

    return {};
}

FormValueEntry sagRecordingTypeEntry (int id)
{
    auto entry = findFormValueEntry (sagRecordingTypeTable(), id);
    // An unset id 0 or an unknown id such as 9 finds no row and falls back to row 6.
    return entry.id != 0 ? entry : findFormValueEntry (sagRecordingTypeTable(), 6);
}

namespace
{
juce::String keyForIdText (const juce::Array<FormValueEntry>& table, const juce::String& idText)
{
    // Nothing stored gives an empty key without a lookup, the same result as an id that has no
    // row.
    if (idText.isEmpty())
        return {};

    return findFormValueEntry (table, parseLeadingInteger (idText)).key;
}
} // namespace

juce::String unionPaymentTypeKey (int reportTypeId, const juce::String& idText)
{
    // The table decides which ids are valid: "5" gives "opera" for B4 but an empty key for B9,
    // while "3" gives "symphonic_3_hours" for both.
    return keyForIdText (reportTypeId == afmB4ReportTypeId ? b4PaymentTypeTable() : b9PaymentTypeTable(), idText);
}

juce::String unionProductionTypeKey (const juce::String& idText)
{
    return keyForIdText (b4ProductionTypeTable(), idText);
}
} // namespace zarn
