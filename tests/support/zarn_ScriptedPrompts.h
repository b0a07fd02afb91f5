#pragma once

#include <zarn_widgets/zarn_widgets.h>

#include <deque>

namespace zarn::test
{
/**
    Prompts answered from a script: queue the files and answers a flow will need, run it, then
    check what was asked. Every call answers at once. A chooser or question with nothing queued
    fails the running test, naming what was asked, and answers as cancelled; notices need no
    script and close at once.
*/
class ScriptedPrompts final : public zarn::Prompts
{
public:
    /** One file chooser that was opened, in order. */
    struct FileAsked
    {
        juce::String kind; // "open", "open many", "save" or "folder"
        FileRequest request;
    };

    ~ScriptedPrompts() override;

    /** Queues the file the next open, save or folder chooser answers (an empty file cancels). */
    void queueFile (const juce::File& file);

    /** Queues the files the next multiple-file chooser answers (empty cancels). */
    void queueFiles (const juce::Array<juce::File>& files);

    /** Queues the answer to the next question: 1, 2 or 3 for its button, 0 for Escape. */
    void queueAnswer (int answer);

    /** Whether every queued file and answer was taken. */
    bool isScriptUsedUp() const noexcept { return files.empty() && fileLists.empty() && answers.empty(); }

    juce::Array<FileAsked> filesAsked;

    /** The titles of the questions and notices, in order. */
    juce::StringArray questions, notices;

    /** The messages of the notices and of the questions, in order. */
    juce::StringArray noticeMessages, questionMessages;

    void chooseFileToOpen (const FileRequest& request, FileCallback onChosen) override;
    void chooseFilesToOpen (const FileRequest& request, FilesCallback onChosen) override;
    void chooseFileToSave (const FileRequest& request, FileCallback onChosen) override;
    void chooseFolder (const FileRequest& request, FileCallback onChosen) override;
    void ask (const AlertWindow& question, AnswerCallback onAnswer) override;
    void tell (const AlertWindow& notice, std::function<void()> onClosed = {}) override;

private:
    void chooseOne (const juce::String& kind, const FileRequest& request, FileCallback onChosen);

    std::deque<juce::File> files;
    std::deque<juce::Array<juce::File>> fileLists;
    std::deque<int> answers;
};
} // namespace zarn::test
