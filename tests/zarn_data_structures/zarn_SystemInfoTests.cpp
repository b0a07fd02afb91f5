/*
 * Checks the operating system texts that SystemInfo derives from JUCE's system types. A table sets
 * the name and the version text of one type side by side, since the two are looked up separately
 * and can be known or unknown independently. Further tests add a kernel release and, on Linux, ask
 * about the running machine.
 */
#include <gtest/gtest.h>

#include <zarn_data_structures/zarn_data_structures.h>

using juce::SystemStats;

TEST (SystemInfo, OperatingSystemTable)
{
    struct Row
    {
        SystemStats::OperatingSystemType type;
        const char* name;
        const char* version;
    };

    // Windows 2000 has a name but no version text, while MacOS 10.14 has a version text but an
    // unknown name. An unknown name still carries the "x64" ending, whereas an unknown version is
    // empty.
    const Row rows[] = {
        { SystemStats::Win2000, "Windows 2000 x64", "" },
        { SystemStats::WinXP, "Windows XP x64", "Windows XP" },
        { SystemStats::WinVista, "Windows Vista x64", "Windows Vista" },
        { SystemStats::Windows7, "Windows 7 x64", "Windows 7" },
        { SystemStats::Windows8_0, "Windows 8.0 x64", "Windows 8.0" },
        { SystemStats::Windows8_1, "Windows 8.1 x64", "Windows 8.1" },
        { SystemStats::Windows10, "Windows 10 x64", "Windows 10" },
        { SystemStats::MacOSX_10_7, "Unknown OS x64", "MacOS 10.7" },
        { SystemStats::MacOSX_10_14, "Unknown OS x64", "MacOS 10.14" },
        { SystemStats::MacOSX_10_15, "Unknown OS x64", "" },
        { SystemStats::Android, "Unknown OS x64", "" },
        { SystemStats::Linux, "Linux x64", "Linux" },
    };

    for (auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        EXPECT_EQ (zarn::SystemInfo::getOperatingSystemName (row.type), juce::String (row.name));
        EXPECT_EQ (zarn::SystemInfo::getOperatingSystemVersionText (row.type), juce::String (row.version));
    }
}

TEST (SystemInfo, LinuxVersionCarriesTheKernelRelease)
{
    EXPECT_EQ (zarn::SystemInfo::getOperatingSystemVersionText (SystemStats::Linux, "6.1.0-18-amd64"),
               "Linux 6.1.0-18-amd64");
    // A release passed along with another system is ignored.
    EXPECT_EQ (zarn::SystemInfo::getOperatingSystemVersionText (SystemStats::Windows10, "6.1.0"), "Windows 10");
}

#if JUCE_LINUX
TEST (SystemInfo, RunningSystemIsNamed)
{
    EXPECT_EQ (zarn::SystemInfo::getOperatingSystemName(), "Linux x64");
    // Only the start is compared, because the kernel release depends on the machine.
    EXPECT_TRUE (zarn::SystemInfo::getOperatingSystemVersionText().startsWith ("Linux"));
}
#endif
