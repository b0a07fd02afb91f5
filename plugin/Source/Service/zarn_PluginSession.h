#pragma once

#include "zarn_ApiClient.h"

/** Where the plug-in keeps the signed-in user: the session file in the plug-in's own
    application folder. */
namespace PluginSession
{
/** The application folder name of the plug-in's session file. */
inline constexpr const char* folderName = "QuenbrookPlus";

/** The plug-in's session file. */
inline juce::File file()
{
    return ApiClient::getSessionFile (folderName);
}
} // namespace PluginSession
