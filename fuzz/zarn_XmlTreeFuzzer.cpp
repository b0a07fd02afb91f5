// Parses arbitrary UTF-8 text with zarn::XmlTree and with XmlText::parseDocument (JUCE's parser
// behind the strict checks) and traps when they disagree: one takes a text the other refuses, or
// both take it and the trees differ. XmlTree alone refuses references to characters XML does not
// allow, which parseDocument lets through.
#include <zarn_rin/zarn_rin.h>

#include "../tests/support/zarn_XmlTreeComparison.h"

#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    // Only what the RIN reader passes on: UTF-8 text (checked strictly) without nulls.
    std::string bytes (reinterpret_cast<const char*> (data), size);

    if (size > (1 << 20) || zarn::RinDocumentReader::decodeToUtf8 (bytes).failed())
        return 0;

    const auto text = juce::String::fromUTF8 (bytes.data(), (int) bytes.size());

    // parseDocument's checks take "<!-->" and "<!--->" for whole comments; XML (and JUCE's parser,
    // and XmlTree) read on to the next "-->".
    if (text.contains ("<!-->") || text.contains ("<!--->"))
        return 0;
    std::unique_ptr<juce::XmlElement> expected;
    const auto juceResult = zarn::XmlText::parseDocument (text, expected);

    zarn::XmlTree tree;
    const auto result = tree.parse (bytes);

    if (result.failed() && result.getErrorMessage().contains ("XML does not allow"))
        return 0;

    if (result.wasOk() != juceResult.wasOk())
    {
        std::fprintf (stderr, "XmlTree: %s\nparseDocument: %s\n", result.getErrorMessage().toRawUTF8(),
                      juceResult.getErrorMessage().toRawUTF8());
        __builtin_trap();
    }

    if (result.wasOk())
    {
        if (const auto difference = zarn::test::firstDifference (*expected, *tree.getRoot()); difference.isNotEmpty())
        {
            std::fprintf (stderr, "%s\n", difference.toRawUTF8());
            __builtin_trap();
        }
    }

    return 0;
}
