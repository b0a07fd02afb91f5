/*
 * Passes the title and the "*.rin" filter to the file prompt.
 */
#include "zarn_ChooseRinFiles.h"

void chooseRinFiles (zarn::Prompts& prompts, const juce::String& title, zarn::Prompts::FilesCallback onChosen)
{
    prompts.chooseFilesToOpen ({ title, {}, "*.rin" }, std::move (onChosen));
}
