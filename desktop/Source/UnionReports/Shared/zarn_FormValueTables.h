#pragma once

#include <juce_core/juce_core.h>

namespace zarn
{
/** One row of a union form value table: the id stored in the form, the key sent to the service
    and the text shown in choice boxes. */
struct FormValueEntry
{
    int id = 0;
    juce::String key;
    juce::String display;
};

/** SAG-AFTRA recording types, ids 1 to 6. Built once on first use. */
const juce::Array<FormValueEntry>& sagRecordingTypeTable();

/** AFM B9 payment types, ids 1, 3 and 7. */
const juce::Array<FormValueEntry>& b9PaymentTypeTable();

/** AFM B4 payment types, ids 1 to 8. */
const juce::Array<FormValueEntry>& b4PaymentTypeTable();

/** AFM production types, ids 1 to 9 (B4 only). */
const juce::Array<FormValueEntry>& b4ProductionTypeTable();

/** The recording-type row with the id, or the row 6 "other" when there is none. */
FormValueEntry sagRecordingTypeEntry (int id);

/** The row of the table with the id, or an entry with id 0 and empty texts when there is none. */
FormValueEntry findFormValueEntry (const juce::Array<FormValueEntry>& table, int id);

/** The report kind ids of the two AFM union forms. */
enum UnionReportTypeId
{
    afmB4ReportTypeId = 18,
    afmB9ReportTypeId = 19
};

/** The payment-type key for a stored id text: looked up in the B4 table for report kind 18 and
    in the B9 table for any other kind. An empty text stays empty; an id without a row gives "". */
juce::String unionPaymentTypeKey (int reportTypeId, const juce::String& idText);

/** The production-type key for a stored id text, whatever the form variant; "" as above. */
juce::String unionProductionTypeKey (const juce::String& idText);
} // namespace zarn
