#pragma once

#include <zarn_widgets/zarn_widgets.h>

/** The messages of the "Cloud Projects" screen. */
namespace CloudProjectAlerts
{
/** The address that the failure texts name for help; a setting of the build
    (ZARN_SUPPORT_EMAIL). */
juce::String supportEmail();

zarn::AlertWindow projectSent();
zarn::AlertWindow projectNotSent();
zarn::AlertWindow downloadFailed();
/** A question: button 1 "Open containing folder", button 2 "Close". */
zarn::AlertWindow projectDownloaded();
zarn::AlertWindow projectDeleted();
zarn::AlertWindow projectNotDeleted();
} // namespace CloudProjectAlerts
