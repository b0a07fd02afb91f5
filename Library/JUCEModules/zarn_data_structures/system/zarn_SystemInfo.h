#pragma once

namespace zarn
{
/**
    The running operating system's name and version, as written into RIN file headers.
*/
struct SystemInfo
{
    /** The name of the running operating system followed by " x64", for example
        "Windows 10 x64" or "Linux x64"; "Unknown OS x64" for a system that has no name here.
    */
    static juce::String getOperatingSystemName();

    /** The name for the given operating-system type, followed by " x64". */
    static juce::String getOperatingSystemName (juce::SystemStats::OperatingSystemType type);

    /** The version text of the running operating system, for example "Windows 10",
        "MacOS 10.14" or "Linux 6.1.0"; empty for a system that has none here.
    */
    static juce::String getOperatingSystemVersionText();

    /** The version text for the given operating-system type. On Linux the kernel release
        given is appended after a blank when it is not empty.
    */
    static juce::String getOperatingSystemVersionText (juce::SystemStats::OperatingSystemType type,
                                                       const juce::String& linuxKernelRelease = {});
};
} // namespace zarn
