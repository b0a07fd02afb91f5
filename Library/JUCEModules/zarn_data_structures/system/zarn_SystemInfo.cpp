/*
 * Looks an operating-system type up in one fixed table to build the name and version texts. The
 * overloads without a type ask JUCE for the running system and pass it on to those that take one,
 * so the latter can be called for a system other than the current one. The kernel release comes
 * from uname and reaches the text only for Linux.
 */
#if JUCE_LINUX || JUCE_BSD || JUCE_MAC
    #include <sys/utsname.h>
#endif

namespace zarn
{
namespace
{
using OsType = juce::SystemStats::OperatingSystemType;

struct OsRow
{
    OsType type;
    const char* name; // nullptr: "Unknown OS"
    const char* versionText; // nullptr: empty
};

// Name and version are filled independently: the macOS rows give a version but yield "Unknown OS
// x64" as the name, while Windows 2000 has a name and an empty version. A type without a row gets
// both fallbacks.
constexpr OsRow osTable[] = {
    { juce::SystemStats::Win2000, "Windows 2000", nullptr },
    { juce::SystemStats::WinXP, "Windows XP", "Windows XP" },
    { juce::SystemStats::WinVista, "Windows Vista", "Windows Vista" },
    { juce::SystemStats::Windows7, "Windows 7", "Windows 7" },
    { juce::SystemStats::Windows8_0, "Windows 8.0", "Windows 8.0" },
    { juce::SystemStats::Windows8_1, "Windows 8.1", "Windows 8.1" },
    { juce::SystemStats::Windows10, "Windows 10", "Windows 10" },
    { juce::SystemStats::MacOSX_10_7, nullptr, "MacOS 10.7" },
    { juce::SystemStats::MacOSX_10_8, nullptr, "MacOS 10.8" },
    { juce::SystemStats::MacOSX_10_9, nullptr, "MacOS 10.9" },
    { juce::SystemStats::MacOSX_10_10, nullptr, "MacOS 10.10" },
    { juce::SystemStats::MacOSX_10_11, nullptr, "MacOS 10.11" },
    { juce::SystemStats::MacOSX_10_12, nullptr, "MacOS 10.12" },
    { juce::SystemStats::MacOSX_10_13, nullptr, "MacOS 10.13" },
    { juce::SystemStats::MacOSX_10_14, nullptr, "MacOS 10.14" },
    { juce::SystemStats::Linux, "Linux", "Linux" },
};

const OsRow* findRow (OsType type)
{
    for (auto& row : osTable)
        if (row.type == type)
            return &row;

    return nullptr;
}

juce::String kernelRelease()
{
#if JUCE_LINUX || JUCE_BSD || JUCE_MAC
    struct utsname info
    {};

    // uname returns 0 on success; on failure the result is empty and the version text stays plain
    // "Linux".
    if (uname (&info) == 0)
        return juce::String (juce::CharPointer_UTF8 (info.release)).trim();
#endif
    return {};
}
} // namespace

juce::String SystemInfo::getOperatingSystemName()
{
    return getOperatingSystemName (juce::SystemStats::getOperatingSystemType());
}

juce::String SystemInfo::getOperatingSystemName (OsType type)
{
    auto* row = findRow (type);
    const juce::String name = (row != nullptr && row->name != nullptr) ? row->name : "Unknown OS";
    return name + " x64";
}

juce::String SystemInfo::getOperatingSystemVersionText()
{
    return getOperatingSystemVersionText (juce::SystemStats::getOperatingSystemType(), kernelRelease());
}

juce::String SystemInfo::getOperatingSystemVersionText (OsType type, const juce::String& linuxKernelRelease)
{
    auto* row = findRow (type);

    if (row == nullptr || row->versionText == nullptr)
        return {};

    juce::String text (row->versionText);

    // Linux with "6.1.0" gives "Linux 6.1.0"; other types ignore the release given.
    if (type == juce::SystemStats::Linux && linuxKernelRelease.isNotEmpty())
        text << " " << linuxKernelRelease;

    return text;
}
} // namespace zarn
