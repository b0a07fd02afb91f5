/*
 * Answers prompts from three first-in, first-out queues: single files, file lists and answers. A
 * call logs what was asked, takes its answer off the queue and runs the callback before it
 * returns. A callback that opens another prompt therefore re-enters this object with the log and
 * queues already up to date.
 */
#include "zarn_ScriptedPrompts.h"

#include <gtest/gtest.h>

namespace zarn::test
{
ScriptedPrompts::~ScriptedPrompts()
{
    // A non-fatal check, since googletest's fatal assertions cannot be used in a destructor. The
    // object has to be destroyed while its test is still running.
    EXPECT_TRUE (isScriptUsedUp()) << "queued prompts were never asked for";
}

void ScriptedPrompts::queueFile (const juce::File& file) { files.push_back (file); }
void ScriptedPrompts::queueFiles (const juce::Array<juce::File>& chosen) { fileLists.push_back (chosen); }
void ScriptedPrompts::queueAnswer (int answer) { answers.push_back (answer); }

// Open, save and folder choosers share one queue, so files have to be queued in the order the flow
// asks for them, whatever the kind.
void ScriptedPrompts::chooseOne (const juce::String& kind, const FileRequest& request, FileCallback onChosen)
{
    filesAsked.add ({ kind, request });
    juce::File chosen;

    if (files.empty())
    {
        ADD_FAILURE() << "unscripted " << kind << " chooser \"" << request.title << "\"";
    }
    else
    {
        chosen = files.front();
        files.pop_front();
    }

    onChosen (chosen);
}

void ScriptedPrompts::chooseFileToOpen (const FileRequest& request, FileCallback onChosen)
{
    chooseOne ("open", request, std::move (onChosen));
}

void ScriptedPrompts::chooseFileToSave (const FileRequest& request, FileCallback onChosen)
{
    chooseOne ("save", request, std::move (onChosen));
}

void ScriptedPrompts::chooseFolder (const FileRequest& request, FileCallback onChosen)
{
    chooseOne ("folder", request, std::move (onChosen));
}

void ScriptedPrompts::chooseFilesToOpen (const FileRequest& request, FilesCallback onChosen)
{
    filesAsked.add ({ "open many", request });
    juce::Array<juce::File> chosen;

    if (fileLists.empty())
    {
        ADD_FAILURE() << "unscripted open many chooser \"" << request.title << "\"";
    }
    else
    {
        chosen = fileLists.front();
        fileLists.pop_front();
    }

    onChosen (chosen);
}

void ScriptedPrompts::ask (const AlertWindow& question, AnswerCallback onAnswer)
{
    questions.add (question.title);
    questionMessages.add (question.message);
    auto answer = 0;

    if (answers.empty())
    {
        ADD_FAILURE() << "unscripted question \"" << question.title << "\"";
    }
    else
    {
        answer = answers.front();
        answers.pop_front();
    }

    // A question may come without a callback; its queued answer is used up all the same.
    if (onAnswer != nullptr)
        onAnswer (answer);
}

void ScriptedPrompts::tell (const AlertWindow& notice, std::function<void()> onClosed)
{
    notices.add (notice.title);
    noticeMessages.add (notice.message);

    if (onClosed != nullptr)
        onClosed();
}
} // namespace zarn::test
