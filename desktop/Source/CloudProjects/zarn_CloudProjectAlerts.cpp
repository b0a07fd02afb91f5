/*
 * Builds each message box as a value for the caller to show, with the failure wording shared in
 * one helper.
 */
#include "zarn_CloudProjectAlerts.h"

#ifndef ZARN_SUPPORT_EMAIL
    // Used only when the build does not define an address itself.
    #define ZARN_SUPPORT_EMAIL "support@orvane.com"
#endif

namespace CloudProjectAlerts
{
namespace
{
juce::String failureText (const juce::String& what)
{
    // Takes the middle of a sentence, without capital or full stop: "project could not be sent"
    // becomes "The project could not be sent. Make sure...".
    return "The " + what + ". Make sure you have an active network connection, or contact " + supportEmail()
        + " if the issue persists.";
}
} // namespace

juce::String supportEmail()
{
    return ZARN_SUPPORT_EMAIL;
}

zarn::AlertWindow projectSent()
{
    return { "Project Sent", "The project was sent successfully.", "OK" };
}

zarn::AlertWindow projectNotSent()
{
    return { "Operation Failed", failureText ("project could not be sent"), "OK" };
}

zarn::AlertWindow downloadFailed()
{
    return { "Download Failed", failureText ("cloud project could not be downloaded"), "OK" };
}

zarn::AlertWindow projectDownloaded()
{
    // The order of the buttons matters: the project list opens the folder on answer 1.
    return { "Project Downloaded", "The cloud project was successfully downloaded.", "Open containing folder", "Close" };
}

zarn::AlertWindow projectDeleted()
{
    return { "Project Deleted", "The project was successfully deleted.", "OK" };
}

zarn::AlertWindow projectNotDeleted()
{
    return { "Operation Failed", failureText ("project could not be deleted"), "OK" };
}
} // namespace CloudProjectAlerts
