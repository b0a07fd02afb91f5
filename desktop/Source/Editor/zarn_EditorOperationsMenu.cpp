/*
 * Builds one button per table entry, each bound to a command identifier and invoking it directly
 * on the editor. The editor is held by reference and must outlive the buttons.
 */
#include "zarn_EditorOperationsMenu.h"

#include "zarn_EditorCommandTarget.h"

EditorOperationsMenu::EditorOperationsMenu (juce::ApplicationCommandManager& commandManager, juce::ApplicationCommandTarget& editor)
{
    struct Entry
    {
        const char* caption;
        int commandId;
    };

    static const Entry entries[] = { { "New", CommandIds::newRin },
                                     { "Load", CommandIds::loadRin },
                                     { "Save", CommandIds::saveRin },
                                     { "Save As...", CommandIds::saveRinAs },
                                     { "Create from Template...", CommandIds::createAlbumFromRin } };

    for (auto& entry : entries)
    {
        auto* button = buttons.add (new zarn::LightTextButton (entry.caption));
        const auto id = entry.commandId;
        // The second argument makes the call asynchronous, so the command runs after the click
        // handler has returned.
        button->onClick = [&editor, id] { editor.invoke (juce::ApplicationCommandTarget::InvocationInfo (id), true); };

        // A command the manager does not know yet leaves its button without a tooltip, so commands
        // need to be registered before this menu is built.
        if (auto* info = commandManager.getCommandForID (id))
        {
            auto tooltip = info->description;

            // Adds one bracketed part for each assigned key, such as " [F5]" after the
            // description.
            for (auto& key : commandManager.getKeyMappings()->getKeyPressesAssignedToCommand (id))
                tooltip << " [" << key.getTextDescription() << "]";

            button->setTooltip (tooltip);
        }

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
