#pragma once

#include <juce_data_structures/juce_data_structures.h>

namespace zarn
{
/**
    The last number sent with a union report on this machine (a SAG job number or an AFM
    contract number), kept in a one-element XML file in the program's data folder:

        <?xml version="1.0" encoding="UTF-8"?>
        (empty line)
        <LastJobNumber contract_number="..."/>

    The element's name differs per form; only its "contract_number" attribute is read.
*/
class RememberedNumber
{
public:
    /** The file, its root element and the texts of one form's number editor. */
    struct Kind
    {
        juce::String fileName;
        juce::Identifier rootTag;
        juce::String caption;
        juce::String firstHint;
        juce::String hintPrefix;
    };

    /** The SAG job number: "jobno.ovd", "LastJobNumber". */
    static const Kind& jobNumber();

    /** The AFM contract number (RPNo): "rpno.ovd", "LastRPNO". */
    static const Kind& rpno();

    /** Reads the file: a missing, empty or unusable file, or a root without the attribute, leaves
        the number empty (an unusable file is kept aside, see UnionFormFiles). */
    explicit RememberedNumber (const juce::File& file);

    /** The file of the kind in the program's data folder. */
    static juce::File getDefaultFile (const Kind& kind);

    /** The number with the run of digits at its end increased by one as a decimal text: carries
        go on to the left, zero padding is kept and the run never shrinks ("JOB0099" gives
        "JOB0100", "999" gives "1000", "R-12" gives "R-13"); without trailing digits "1" is
        appended. Runs of any length are exact. */
    static juce::String increment (const juce::String& number);

    /** increment of the remembered number. */
    juce::String nextNumber() const { return increment (number); }

    /** Writes the number into the file under the root tag. False when the file was not
        replaced, or was found damaged and could not be kept aside first. */
    bool save (const juce::Identifier& rootTag) const;

    const juce::File file;
    juce::String number;

private:
    bool mayReplace = true;
};

/** Writes the number into its file as the last SAG job number ("LastJobNumber"). */
bool saveLastJobNumber (const RememberedNumber& remembered);

/** Writes the number into its file as the last AFM contract number ("LastRPNO"). */
bool saveLastRpno (const RememberedNumber& remembered);
} // namespace zarn
