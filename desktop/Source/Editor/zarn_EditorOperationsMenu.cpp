#include "zarn_EditorOperationsMenu.h"

#include "zarn_EditorCommandTarget.h"

EditorOperationsMenu::EditorOperationsMenu (juce::ApplicationCommandManager& commandManager)
{
    struct Entry
    {
        const char* caption;
        int commandId;
    };

    static const Entry entries[] = { { "New", EditorCommandTarget::newRinCommand },
                                     { "Load", EditorCommandTarget::loadRinCommand },
                                     { "Save", EditorCommandTarget::saveRinCommand },
                                     { "Save As...", EditorCommandTarget::saveRinAsCommand },
                                     { "Create from Template...", EditorCommandTarget::createAlbumFromRinCommand } };

    for (auto& entry : entries)
    {
        auto* button = buttons.add (new zarn::LightTextButton (entry.caption));
        button->setCommandToTrigger (&commandManager, entry.commandId, true);
        addAndMakeVisible (button);
    }
}

EditorOperationsMenu::~EditorOperationsMenu() = default;

void EditorOperationsMenu::resized()
{
    auto area = getLocalBounds();

    for (auto* button : buttons)
        button->setBounds (area.removeFromTop (juce::jmin (area.getHeight(), rowHeight)));
}
