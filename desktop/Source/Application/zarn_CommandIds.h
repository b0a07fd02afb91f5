#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/**
    Every application command id of the program, in one place: the sign-in and sign-out
    commands, the editor's file commands, the screen switches and the profile picture. Menus,
    targets, threads and tests all use these names; the values are fixed.
*/
namespace CommandIds
{
enum : juce::CommandID
{
    login = 0x101,
    logout = 0x102,

    displayUserEntries = 0x201,
    updateRecording = 0x202,
    displayUpdateResult = 0x203,
    displayDeleteResult = 0x205,
    updateRelease = 0x206,

    newRin = 0x300,
    saveRin = 0x301,
    saveRinAs = 0x302,
    loadRin = 0x303,
    createAlbumFromRin = 0x304,

    promptForAttribution = 0x400,
    confirmVerification = 0x401,

    showLoginScreen = 0x504,
    showEditor = 0x505,
    showUpload = 0x506,
    showCloudProjects = 0x507,
    showGenerateCodes = 0x508,
    showExports = 0x509,
    showSettings = 0x511,
    showHelp = 0x512,

    setProfileImage = 0x600
};
} // namespace CommandIds
