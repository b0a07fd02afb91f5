#pragma once

#include "Editor/zarn_EditorContainer.h"

#include "zarn_ShellTestHelpers.h"
#include "zarn_TestSupport.h"

#include <gtest/gtest.h>

#include <deque>

namespace zarn::test
{
/** Prompts that answer from a script at once and record what was asked and told. An answer
    missing from the script fails the test and answers as Escape / a cancelled chooser. */
class EditorScriptedPrompts final : public zarn::Prompts
{
public:
    std::deque<int> answers;
    std::deque<juce::Array<juce::File>> chosenFiles;

    juce::StringArray asked, askedMessages, told, toldMessages, chooserTitles;

    /** Where each chooser started (the file a save proposes). */
    juce::Array<juce::File> chooserStarts;

    void chooseFileToOpen (const FileRequest& request, FileCallback onChosen) override
    {
        const auto files = nextFiles (request);
        onChosen (files.isEmpty() ? juce::File() : files.getFirst());
    }

    void chooseFilesToOpen (const FileRequest& request, FilesCallback onChosen) override { onChosen (nextFiles (request)); }

    void chooseFileToSave (const FileRequest& request, FileCallback onChosen) override { chooseFileToOpen (request, onChosen); }

    void chooseFolder (const FileRequest& request, FileCallback onChosen) override { chooseFileToOpen (request, onChosen); }

    void ask (const zarn::AlertWindow& question, AnswerCallback onAnswer) override
    {
        asked.add (question.title);
        askedMessages.add (question.message);
        int answer = 0;

        if (answers.empty())
            ADD_FAILURE() << "unexpected question: " << question.title;
        else
        {
            answer = answers.front();
            answers.pop_front();
        }

        onAnswer (answer);
    }

    void tell (const zarn::AlertWindow& notice, std::function<void()> onClosed) override
    {
        told.add (notice.title);
        toldMessages.add (notice.message);

        if (onClosed != nullptr)
            onClosed();
    }

private:
    juce::Array<juce::File> nextFiles (const FileRequest& request)
    {
        chooserTitles.add (request.title);
        chooserStarts.add (request.initialLocation);

        if (chosenFiles.empty())
        {
            ADD_FAILURE() << "unexpected file chooser: " << request.title;
            return {};
        }

        auto files = chosenFiles.front();
        chosenFiles.pop_front();
        return files;
    }
};

/** Answers of the two questions the editor asks. */
enum SaveChangesAnswer
{
    answerSave = 1,
    answerDontSave = 2,
    answerCancel = 3,
    answerEscape = 0
};
enum MissingInfoAnswer
{
    answerReturnToEditing = 1,
    answerRemove = 2
};

/** Writes a document with the given main artist, song name, album title and track number. */
inline juce::File writeSong (const juce::File& file, const juce::String& artist, const juce::String& title,
                             const juce::String& albumTitle = {}, const juce::String& trackNumber = {})
{
    zarn::Rin document;
    document.recording.artist_name = artist;
    document.recording.title = title;
    document.recording.albumRef.album.album_title = albumTitle;
    document.recording.albumRef.track_number = trackNumber;
    EXPECT_TRUE (zarn::saveRinFile (document, file));
    return file;
}

/** The song name stored in a file. */
inline juce::String titleOnDisk (const juce::File& file)
{
    return zarn::loadRinFile (file).rin.recording.title.get();
}

/** The editor screen on its own, with scripted prompts and a command manager of its own. */
struct EditorFixture : public ::testing::Test
{
    EditorFixture()
    {
        editor = std::make_unique<EditorContainer> (commandManager, profiles, prompts);
        editor->setSize (1200, 900);
        commandManager.setFirstCommandTarget (editor.get());
    }

    ~EditorFixture() override
    {
        commandManager.setFirstCommandTarget (nullptr);
        editor.reset();
    }

    EditorSessionState& state() { return editor->getState(); }
    zarn::Rin& shown() { return state().editorRin.rin; }
    bool modified() { return state().editorRin.hasBeenModified.get(); }

    juce::StringArray listedPaths()
    {
        juce::StringArray paths;

        for (const auto& file : state().rinFileList)
            paths.add (file.getProperty (zarn::IDs::path).toString());

        return paths;
    }

    void open (const juce::File& file, bool select = true)
    {
        editor->openRinFile (file.getFullPathName(), select, true);
    }

    TemporaryFolder folder;
    EditorScriptedPrompts prompts;
    juce::ApplicationCommandManager commandManager;
    zarn::LocalProfileManager profiles { folder.getChildFile ("profiles.ovd"), folder.getChildFile ("legacy.ovd") };
    std::unique_ptr<EditorContainer> editor;
};
/** The component in a shown window of 1400 x 1000 with the main component's theme, as in the
    program, for a screenshot; both go when this does. */
struct ScreenshotWindow
{
    explicit ScreenshotWindow (juce::Component& shown) : content (shown)
    {
        juce::LookAndFeel::setDefaultLookAndFeel (&theme);
        window.setUsingNativeTitleBar (true);
        // A window sized to its content takes the content's size: never an empty one.
        content.setSize (1400, 1000);
        window.setContentNonOwned (&content, true);
        window.setSize (1400, 1000);
        window.setVisible (true);
    }

    ~ScreenshotWindow()
    {
        window.clearContentComponent();
        // A window shown inside another's lifetime gives the outer one its theme back.
        juce::LookAndFeel::setDefaultLookAndFeel (previousDefault);
        // The content outlives the theme: what took the theme as its own takes the default now.
        forgetTheme (content);
    }

    void forgetTheme (juce::Component& component)
    {
        if (&component.getLookAndFeel() == &theme)
            component.setLookAndFeel (nullptr);

        for (auto* child : component.getChildren())
            forgetTheme (*child);
    }

    /** Writes the component's snapshot beside the test program as the named PNG. */
    static juce::Image write (juce::Component& component, const juce::String& fileName)
    {
        juce::Image image;
        EXPECT_TRUE (writeSnapshot (component, fileName, &image));
        return image;
    }

    juce::Component& content;
    juce::WeakReference<juce::LookAndFeel> previousDefault { &juce::LookAndFeel::getDefaultLookAndFeel() };
    zarn::LightTheme theme;
    juce::DocumentWindow window { "Editor", juce::Colours::white, 0 };
};
} // namespace zarn::test
