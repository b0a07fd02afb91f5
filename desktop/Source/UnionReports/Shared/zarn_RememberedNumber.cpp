/*
 * Reads a number from a small XML file on construction, counts it up as text and writes it back on
 * request. The read also settles whether the file may be replaced, and saving obeys that answer
 * for as long as the object lives.
 */
#include "zarn_RememberedNumber.h"

#include "zarn_UnionFormFiles.h"

namespace zarn
{
namespace
{
const juce::Identifier contractNumberAttribute ("contract_number");
} // namespace

const RememberedNumber::Kind& RememberedNumber::jobNumber()
{
    // Built on first use and kept until the program ends, so callers may hold the returned
    // reference.
    static const Kind kind { "jobno.ovd", "LastJobNumber", "Job Number", "Enter Session Report Number.",
                             "The last job number entered on this device was " };
    return kind;
}

const RememberedNumber::Kind& RememberedNumber::rpno()
{
    static const Kind kind { "rpno.ovd", "LastRPNO", "Contract Number (RPNo)",
                             "Contact your union to get a prefix and begin entering RPNos.",
                             "The last RPNo entered on this device was " };
    return kind;
}

RememberedNumber::RememberedNumber (const juce::File& fileToUse)
    : file (fileToUse)
{
    auto read = UnionFormFiles::readXml (file);
    mayReplace = read.mayReplace;

    if (read.xml != nullptr)
        number = read.xml->getStringAttribute (contractNumberAttribute);
}

juce::File RememberedNumber::getDefaultFile (const Kind& kind)
{
    return UnionFormFiles::getDataFile (kind.fileName);
}

juce::String RememberedNumber::increment (const juce::String& number)
{
    // Whole code points, so a digit can be changed or inserted by index whatever characters
    // precede it.
    std::vector<juce::juce_wchar> characters;

    for (auto c : number)
        characters.push_back (c);

    // Ends as the index where the trailing digits start: 3 for "JOB0099", or the full length when
    // the text ends in no digit.
    auto firstDigit = characters.size();

    while (firstDigit > 0 && characters[firstDigit - 1] >= '0' && characters[firstDigit - 1] <= '9')
        --firstDigit;

    auto position = characters.size();

    // Each 9 from the right becomes 0 and carries on; the first other digit takes the one and
    // stops the loop. In "0099" both nines turn to 0 and the digit before them to 1, giving
    // "0100".
    for (; position > firstDigit; --position)
    {
        auto& digit = characters[position - 1];

        if (digit != '9')
        {
            ++digit;
            break;
        }

        digit = '0';
    }

    // Every digit carried (or there were none): the run grows by one place.
    if (position == firstDigit)
        characters.insert (characters.begin() + static_cast<std::ptrdiff_t> (firstDigit), '1');

    // The string is read up to a zero, so the characters must end in one.
    characters.push_back (0);
    return juce::String (juce::CharPointer_UTF32 (characters.data()));
}

bool RememberedNumber::save (const juce::Identifier& rootTag) const
{
    if (! mayReplace)
        return false;

    juce::XmlElement xml (rootTag);
    xml.setAttribute (contractNumberAttribute, number);
    return UnionFormFiles::writeXml (xml, file);
}

bool saveLastJobNumber (const RememberedNumber& remembered)
{
    return remembered.save (RememberedNumber::jobNumber().rootTag);
}

bool saveLastRpno (const RememberedNumber& remembered)
{
    return remembered.save (RememberedNumber::rpno().rootTag);
}
} // namespace zarn
