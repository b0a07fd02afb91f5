#pragma once

#include <zarn_widgets/zarn_widgets.h>

/** Asks for one or more existing "*.rin" files with the given title, starting in the system's
    default folder; onChosen hears the files, or an empty array when the user cancelled. */
void chooseRinFiles (zarn::Prompts& prompts, const juce::String& title, zarn::Prompts::FilesCallback onChosen);
