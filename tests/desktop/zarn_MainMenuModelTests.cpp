/*
 * Checks the menu bar model against written-out lists of command ids. A stub target registers its
 * commands with a manager, the model builds each menu from that manager, and a helper flattens the
 * menu into numbers that can be compared in order.
 */
#include "Application/zarn_Application.h"

#include <gtest/gtest.h>

namespace
{
/** Stands in for the editor and the main component: owns every command the menus name. */
class EveryCommand final : public juce::ApplicationCommandTarget
{
public:
    juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }

    void getAllCommands (juce::Array<juce::CommandID>& commands) override
    {
        for (auto id : { 0x300, 0x301, 0x302, 0x303, 0x304, 0x505, 0x506, 0x507, 0x508, 0x509, 0x511, 0x512 })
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

    // The iterator stays on the top level unless told to recurse, so the items of a submenu would
    // not be listed.
    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
        ids.push_back (it.getItem().isSeparator ? 0 : it.getItem().itemID);

    return ids;
}
} // namespace

TEST (MainMenuModel, MenusListTheirCommandsInOrder)
{
    juce::ApplicationCommandManager manager;
    EveryCommand target;
    // Registration comes first so that the manager knows the ids when a menu is asked for. 0x508
    // is registered too, yet no list below has it.
    manager.registerAllCommandsForTarget (&target);

    Application::MainMenuModel model (manager);
    EXPECT_EQ (model.getMenuBarNames(), juce::StringArray ({ "File", "Edit", "View", "Help" }));

    EXPECT_EQ (entries (model.getMenuForIndex (0, "File")), (std::vector<int> { 0x300, 0, 0x301, 0x302, 0, 0x303, 0, 0x304 }));
    EXPECT_EQ (entries (model.getMenuForIndex (1, "Edit")), (std::vector<int> { 0x505 }));
    EXPECT_EQ (entries (model.getMenuForIndex (2, "View")), (std::vector<int> { 0x505, 0x506, 0x507, 0x509, 0x511, 0x512 }));
    EXPECT_EQ (entries (model.getMenuForIndex (3, "Help")), (std::vector<int> { 0x512 }));
    // An index past the last menu gives an empty menu.
    EXPECT_TRUE (entries (model.getMenuForIndex (4, "Window")).empty());
}
