// What the desktop benchmarks share.
#pragma once

#include <zarn_widgets/zarn_widgets.h>

/** Answers nothing: the benchmark's flows ask no question. */
struct SilentPrompts final : public zarn::Prompts
{
    // The choosers call done before they return, with a value-initialised result, so the caller's
    // continuation runs inside its own call.
    void chooseFileToOpen (const FileRequest&, FileCallback done) override { done ({}); }
    void chooseFilesToOpen (const FileRequest&, FilesCallback done) override { done ({}); }
    void chooseFileToSave (const FileRequest&, FileCallback done) override { done ({}); }
    void chooseFolder (const FileRequest&, FileCallback done) override { done ({}); }
    // Answers 0 whatever the window offers.
    void ask (const zarn::AlertWindow&, AnswerCallback done) override { done (0); }
    void tell (const zarn::AlertWindow&, std::function<void()> done) override
    {
        // Calling an empty std::function throws std::bad_function_call, so a caller may pass none
        // here.
        if (done != nullptr)
            done();
    }
};
