/*
 * Opens the plugin's editor on a real processor and checks what opening reads, shows and writes.
 * The processor's state tree carries the name of the current screen and the sign-in flag, while
 * the session itself lives in a file on disk. Each test sets one of these, opens an editor and
 * looks at which children are visible or what the state now holds. An editor reads them as it
 * opens, so a change made beforehand needs a new editor to show.
 */
#include "Editor/zarn_OrvaneAudioProcessorEditor.h"
#include "Frame/zarn_ScreenNavigator.h"
#include "Processor/zarn_OrvaneAudioProcessor.h"
#include "Processor/zarn_StateIds.h"
#include "Service/zarn_ApiClient.h"
#include "Service/zarn_PluginSession.h"
#include "zarn_HostNotifications.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
// Every test gets a fresh processor, but the session file outlives it, so it is cleared before
// each one.
struct EditorTest : public ::testing::Test
{
    void SetUp() override
    {
        sessionFile = PluginSession::file();
        ApiClient::clearSessionFile (sessionFile);
    }

    // The caller owns the editor and must let it go before the fixture's processor is destroyed; a
    // local variable does so.
    std::unique_ptr<juce::AudioProcessorEditor> openEditor()
    {
        return std::unique_ptr<juce::AudioProcessorEditor> (processor.createEditor());
    }

    static juce::StringArray visibleScreens (juce::Component& editor)
    {
        juce::StringArray names;

        for (auto* child : editor.getChildren())
            if (child->isVisible())
                names.add (child->getComponentID());

        return names;
    }

    juce::File sessionFile;
    OrvaneAudioProcessor processor;
};

TEST_F (EditorTest, OpensOnTheStoredScreenWithEveryScreenSizedAndTheMenuParked)
{
    {
        // The inner scope closes this editor before the stored name changes.
        auto editor = openEditor();
        EXPECT_EQ (visibleScreens (*editor), juce::StringArray ("CreditScreenComponent"));
        // Counts all children, hidden ones included, so adding or removing a screen changes this
        // number.
        EXPECT_EQ (editor->getNumChildComponents(), 23);
    }

    processor.getState().setProperty (StateIds::currentComponent, "SamplesComponent", nullptr);
    auto editor = openEditor();
    EXPECT_EQ (visibleScreens (*editor), juce::StringArray ("SamplesComponent"));
    EXPECT_EQ (editor->getWidth(), 451);
    EXPECT_EQ (editor->getHeight(), 700);

    for (auto* child : editor->getChildren())
    {
        SCOPED_TRACE (child->getComponentID());
        EXPECT_EQ (child->getWidth(), 451);
        EXPECT_EQ (child->getHeight(), 700);
        // The menu waits one full editor width to the left, at 0 - 451, while the other screens
        // lie at the origin.
        EXPECT_EQ (child->getX(), child->getComponentID() == "MenuComponent" ? -451 : 0);
    }
}

TEST_F (EditorTest, UnknownStoredScreenFallsBackAndUnknownScreenChangesNothing)
{
    processor.getState().setProperty (StateIds::currentComponent, "ScreenOfALaterVersion", nullptr);
    auto editor = openEditor();
    EXPECT_EQ (visibleScreens (*editor), juce::StringArray ("CreditScreenComponent"));

    auto& root = processor.getState();
    // Stores a known name first, so that a refused switch that still wrote to the state would be
    // noticed.
    root.setProperty (StateIds::currentComponent, "CreditScreenComponent", nullptr);
    EXPECT_FALSE (ScreenNavigator::showScreen (*editor, root, "NoSuchScreen"));
    EXPECT_FALSE (ScreenNavigator::showScreen (*editor, root, ""));
    EXPECT_EQ (visibleScreens (*editor), juce::StringArray ("CreditScreenComponent"));
    EXPECT_EQ (root[StateIds::currentComponent].toString(), "CreditScreenComponent");

    // A successful switch changes both the visible screen and the stored name.
    EXPECT_TRUE (ScreenNavigator::showScreen (*editor, root, "LyricsComponent"));
    EXPECT_EQ (visibleScreens (*editor), juce::StringArray ("LyricsComponent"));
    EXPECT_EQ (root[StateIds::currentComponent].toString(), "LyricsComponent");
}

TEST_F (EditorTest, OpeningReadsTheSignInFromTheSessionFile)
{
    ApiClient::saveSession (sessionFile, { "user@example.com", "" });
    // The returned editor is destroyed at the end of this statement; what it read stays in the
    // processor's state.
    openEditor();
    EXPECT_FALSE ((bool) processor.getState()[StateIds::isLoggedIn]);

    // Reading it is no edit of the project: the host hears nothing.
    ApiClient::saveSession (sessionFile, { "user@example.com", "secret-token" });
    {
        // Listens from just before the opening, so anything the editor reports to the host is
        // caught.
        zarn::test::HostNotifications notifications (processor);
        openEditor();
        EXPECT_TRUE ((bool) processor.getState()[StateIds::isLoggedIn]);
        EXPECT_FALSE ((bool) processor.getState()[StateIds::updatedSinceLastSend]);
        EXPECT_TRUE (notifications.values.empty());
        EXPECT_EQ (notifications.stateChanges, 0);
    }

    ApiClient::clearSessionFile (sessionFile);
    openEditor();
    // The flag was true from the opening before, so this one has to write false and not merely
    // skip a missing session.
    EXPECT_FALSE ((bool) processor.getState()[StateIds::isLoggedIn]);
}

TEST_F (EditorTest, DrawsTheStoredScreen)
{
    auto editor = openEditor();
    // Paints into an image without needing a window on screen.
    const auto image = editor->createComponentSnapshot (editor->getLocalBounds());
    EXPECT_EQ (image.getWidth(), 451);
    EXPECT_NE (image.getPixelAt (10, 10), image.getPixelAt (10, 690)); // the page's gradient, not an empty editor

    // ZARN_PLUGIN_SNAPSHOT=<file.png> keeps the picture for a look.
    if (const auto* path = std::getenv ("ZARN_PLUGIN_SNAPSHOT"))
    {
        juce::File file (path);
        // An output stream on an existing file appends to it, so an earlier picture has to go
        // first.
        file.deleteFile();
        juce::FileOutputStream out (file);
        juce::PNGImageFormat().writeImageToStream (image, out);
    }
}
} // namespace
