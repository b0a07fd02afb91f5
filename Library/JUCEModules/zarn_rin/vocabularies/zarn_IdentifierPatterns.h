#pragma once

#include <algorithm>
#include <regex>
#include <string>

namespace zarn::detail
{
/** The UTF-8 bytes of the text with every one of the given separator characters removed. */
inline std::string withoutSeparators (const juce::String& text, const char* separators)
{
    auto bytes = text.toStdString();

    for (auto separator = separators; *separator != 0; ++separator)
        bytes.erase (std::remove (bytes.begin(), bytes.end(), *separator), bytes.end());

    return bytes;
}
} // namespace zarn::detail
