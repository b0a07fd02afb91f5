#pragma once

#include "zarn_PluginScreenSteps.h"
#include "zarn_ScriptedPrompts.h"
#include "zarn_TestSupport.h"

#include "Editor/zarn_OrvaneAudioProcessorEditor.h"
#include "Frame/zarn_ScreenNavigator.h"
#include "Processor/zarn_OrvaneAudioProcessor.h"
#include "Processor/zarn_StateIds.h"

#include <gtest/gtest.h>

namespace zarn::test
{
/** An editor in a window over its own processor, which a test can close and open again. */
struct SongScreensTest : public ::testing::Test
{
    SongScreensTest() { openEditor(); }
    ~SongScreensTest() override { closeEditor(); }

    void openEditor()
    {
        editor = std::make_unique<OrvaneAudioProcessorEditor> (processor, processor.getState(), processor.getCreditUndoManager(),
                                                               processor.getPageUndoManager(), prompts);
        window.setContentNonOwned (editor.get(), true);
        window.setVisible (true);
        runPostedMessages();
    }

    void closeEditor()
    {
        window.clearContentComponent();
        editor.reset();
        runPostedMessages();
    }

    void reopenEditor()
    {
        closeEditor();
        openEditor();
    }

    template <typename Screen>
    Screen& screen (const juce::String& id)
    {
        auto* found = dynamic_cast<Screen*> (editor->findChildWithID (id));

        if (found == nullptr)
            throw std::runtime_error (("no screen " + id).toStdString());

        return *found;
    }

    /** Shows the screen through the editor's screen switch. */
    template <typename Screen>
    Screen& show (const juce::String& id)
    {
        auto& found = screen<Screen> (id);
        ScreenNavigator::showScreen (*editor, state(), id);
        runPostedMessages();
        return found;
    }

    juce::String current() { return state()[StateIds::currentComponent].toString(); }

    bool showing (const juce::String& id)
    {
        auto* found = editor->findChildWithID (id);
        return found != nullptr && found->isVisible() && current() == id;
    }

    juce::ValueTree& state() { return processor.getState(); }
    juce::ValueTree credits() { return state().getChildWithName (StateIds::CreditGroup); }
    juce::ValueTree songInfo() { return state().getChildWithName (StateIds::EditSongInfoGroup); }
    juce::UndoManager& pageUndo() { return *processor.getPageUndoManager(); }

    OrvaneAudioProcessor processor;
    ScriptedPrompts prompts;
    std::unique_ptr<OrvaneAudioProcessorEditor> editor;
    juce::DocumentWindow window { "song screens", juce::Colours::black, 0, true };
};

/** Counts the times a property of the tree became true (the credit list puts some back at once). */
struct BecameTrue : private juce::ValueTree::Listener
{
    BecameTrue (juce::ValueTree treeToWatch, const juce::Identifier& propertyToWatch) : tree (treeToWatch), property (propertyToWatch)
    {
        tree.addListener (this);
    }

    ~BecameTrue() override { tree.removeListener (this); }

    void valueTreePropertyChanged (juce::ValueTree& changed, const juce::Identifier& changedProperty) override
    {
        if (changed == tree && changedProperty == property && (bool) changed[property])
            ++count;
    }

    juce::ValueTree tree;
    juce::Identifier property;
    int count = 0;
};

/** A button of a page's frame, found by its place: the frame's buttons have fixed bounds. */
inline juce::Button& frameButton (juce::Component& page, juce::Rectangle<int> bounds)
{
    for (auto* child : page.getChildren())
        if (auto* button = dynamic_cast<juce::ImageButton*> (child); button != nullptr && child->getBounds() == bounds)
            return *button;

    throw std::runtime_error ("no frame button there");
}

inline juce::Button& nextOf (juce::Component& page) { return frameButton (page, { 285, 633, 119, 55 }); }
inline juce::Button& backOf (juce::Component& page) { return frameButton (page, { 65, 645, 48, 28 }); }
inline juce::Button& exitOf (juce::Component& page) { return frameButton (page, { 57, 23, 36, 35 }); }

/** Clicks a button the user can see and lets the posted messages run. */
inline void clickShown (juce::Button& button)
{
    ASSERT_TRUE (button.isShowing());
    ASSERT_TRUE (button.isEnabled());
    button.triggerClick();
    runPostedMessages();
}

/** Chooses an item of a box as the user does. */
inline void choose (juce::ComboBox& box, int itemId)
{
    box.setSelectedId (itemId, juce::sendNotificationSync);
    runPostedMessages();
}

inline void typeInto (juce::TextEditor& box, const juce::String& text)
{
    box.setText (text, true);
    runPostedMessages();
}

/** Writes a picture of the component as name.png among the song screens' pictures. */
inline void saveSongShot (juce::Component& component, const juce::String& name)
{
    screens::saveShot (component, screens::shotsFolder ("songs"), name);
}
} // namespace zarn::test
