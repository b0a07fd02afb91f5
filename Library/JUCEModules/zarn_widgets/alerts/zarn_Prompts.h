#pragma once

namespace zarn
{
/**
    Everything a screen asks of a person: file choosers, questions and notices. The main
    component owns one (the native form) and hands it to its screens; tests hand them a
    scripted one instead, so flows run without anybody clicking.

    Every call returns at once and answers through its callback on the message thread.
*/
class Prompts
{
public:
    virtual ~Prompts() = default;

    /** What a file chooser shows: its title, the folder or file it starts at, and the file
        patterns it offers ("*.rin", "*.png;*.jpg"; empty means every file). */
    struct FileRequest
    {
        juce::String title;
        juce::File initialLocation;
        juce::String patterns;
    };

    /** Called with the chosen file; a default-constructed file means cancelled. */
    using FileCallback = std::function<void (const juce::File&)>;

    /** Called with the chosen files; an empty array means cancelled. */
    using FilesCallback = std::function<void (const juce::Array<juce::File>&)>;

    /** The answer to a question: 1, 2 or 3 for the alert's button1, button2 or button3, 0 when
        it was closed without a choice (Escape). */
    using AnswerCallback = std::function<void (int)>;

    virtual void chooseFileToOpen (const FileRequest& request, FileCallback onChosen) = 0;
    virtual void chooseFilesToOpen (const FileRequest& request, FilesCallback onChosen) = 0;
    virtual void chooseFileToSave (const FileRequest& request, FileCallback onChosen) = 0;
    virtual void chooseFolder (const FileRequest& request, FileCallback onChosen) = 0;

    /** Shows the alert with its buttons (two or three) and answers with the one chosen. */
    virtual void ask (const AlertWindow& question, AnswerCallback onAnswer) = 0;

    /** Shows the alert with its first button only; onClosed (may be empty) runs when it closes. */
    virtual void tell (const AlertWindow& notice, std::function<void()> onClosed = {}) = 0;
};
} // namespace zarn
