/*
 * Checks the main menu's entries and the numeric values of the command ids. A target that owns the
 * commands is registered with a command manager, the menu model is built on that manager, and each
 * menu is flattened to a list of ids for comparison. The second test needs no menu and compares
 * constants with literals.
 */
#include "Main/zarn_Application.h"
#include "Application/zarn_CommandIds.h"

#include <gtest/gtest.h>

namespace
{
using namespace CommandIds;

/** Stands in for the editor and the main component: owns every command the menus name. */
class EveryCommand final : public juce::ApplicationCommandTarget
{
public:
    juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }

    void getAllCommands (juce::Array<juce::CommandID>& commands) override
    {
        // showGenerateCodes is registered too, though the test expects it in no menu.
        for (auto id : { newRin, saveRin, saveRinAs, loadRin, createAlbumFromRin, showEditor, showUpload,
                         showCloudProjects, showGenerateCodes, showExports, showSettings, showHelp })
            commands.add (id);
    }

    void getCommandInfo (juce::CommandID id, juce::ApplicationCommandInfo& info) override
    {
        info.setInfo ("Command " + juce::String::toHexString (id), {}, "View", 0);
    }

    bool perform (const InvocationInfo&) override { return true; }
};

/** The menu's entries: command ids, 0 for a separator. */
std::vector<int> entries (const juce::PopupMenu& menu)
{
    std::vector<int> ids;

    // The iterator starts before the first item, so next() has to succeed before getItem() is
    // used.
    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
        ids.push_back (it.getItem().isSeparator ? 0 : it.getItem().itemID);

    return ids;
}
} // namespace

TEST (MainMenuModel, MenusListTheirCommandsInOrder)
{
    juce::ApplicationCommandManager manager;
    EveryCommand target;
    // JUCE leaves out a menu item for a command its manager doesn't know, so registration must
    // come before the menus are built.
    manager.registerAllCommandsForTarget (&target);

    Application::MainMenuModel model (manager);
    EXPECT_EQ (model.getMenuBarNames(), juce::StringArray ({ "File", "Edit", "View", "Help" }));

    EXPECT_EQ (entries (model.getMenuForIndex (0, "File")), (std::vector<int> { newRin, 0, saveRin, saveRinAs, 0, loadRin, 0, createAlbumFromRin }));
    EXPECT_EQ (entries (model.getMenuForIndex (1, "Edit")), (std::vector<int> { showEditor }));
    EXPECT_EQ (entries (model.getMenuForIndex (2, "View")), (std::vector<int> { showEditor, showUpload, showCloudProjects, showExports, showSettings, showHelp }));
    EXPECT_EQ (entries (model.getMenuForIndex (3, "Help")), (std::vector<int> { showHelp }));
    // Index 4 lies past the four menu names and must give an empty menu.
    EXPECT_TRUE (entries (model.getMenuForIndex (4, "Window")).empty());
}

TEST (CommandIds, KeepTheValuesStoredKeyMappingsAndOtherTargetsUse)
{
    // The values are written out as literals, so renumbering a constant fails here; stored key
    // mappings refer to commands by number.
    const std::pair<int, int> table[] = {
        { login, 0x101 },
        { logout, 0x102 },
        { newRin, 0x300 },
        { saveRin, 0x301 },
        { saveRinAs, 0x302 },
        { loadRin, 0x303 },
        { createAlbumFromRin, 0x304 },
        { showLoginScreen, 0x504 },
        { showEditor, 0x505 },
        { showUpload, 0x506 },
        { showCloudProjects, 0x507 },
        { showGenerateCodes, 0x508 },
        { showExports, 0x509 },
        { showSettings, 0x511 },
        { showHelp, 0x512 },
        { setProfileImage, 0x600 },
    };

    for (auto [id, value] : table)
        EXPECT_EQ (id, value);
}
