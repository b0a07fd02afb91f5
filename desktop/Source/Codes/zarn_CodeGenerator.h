#pragma once

#include "zarn_CodeGenerationFileSelector.h"
#include "zarn_CodeGenerationLegalAgreement.h"
#include "zarn_CodeGenerationStatusComponent.h"
#include "zarn_CodeGenerationThread.h"
#include "zarn_CodeGenerationTypeSelector.h"

/**
    The "Generate Codes" page: the user picks RIN files, sees them checked, ticks the three
    certifications and the code type, and GENERATE asks the service for the codes, which are
    then written into the files. Files, questions and notices go through the prompts.
*/
class CodeGenerator final : public zarn::ViewportChild, private juce::AsyncUpdater, public CodeGenerationFileSelector::Listener, public CodeGenerationLegalAgreement::Listener, public CodeGenerationTypeSelector::Listener
{
public:
    explicit CodeGenerator (zarn::Prompts& prompts);
    ~CodeGenerator() override;

    /** Told after codes were written into a file (its path and the codes stored), so that a
        copy of the file open elsewhere can take them too. */
    std::function<void (const juce::String& path, const CodesToWrite& codes)> onCodesWritten;

    /** When set, each file's load and save of its codes runs inside it (the editor's
        EditorSessionState::writeListedFile, which keeps track of the file it shows). */
    std::function<juce::Result (const juce::String& path, const std::function<juce::Result()>& write)> writeFile;

    /** Empties the page for the next visit: no files, no ticks, "Generate GRid and ISRC(s)". */
    void reset();

    /** Sends the selection (the user id and token are read here, on the message thread). */
    void generate();

    //==============================================================================
    void selectFiles (bool wholeRelease) override;
    void clearFiles (bool layOut) override;
    void certificationsChanged (bool allTicked) override;
    void codeTypeChanged (int newCodeType) override;

    /** Runs the checks and, unless they sent the user to the chooser again, rebuilds the
        table; then enables GENERATE or not. */
    void refreshSelection();

    /** Whether every selected file already holds the codes asked for (for ISRCs only: a valid
        ISRC each), so that there is nothing to generate. */
    bool selectionHasItsCodes() const;

    int getContentHeight() override;

    /** The width that shows the sections' texts whole. */
    int getMinimumWidth();

    /** The least width the page reads whole at, its texts wrapped. */
    int getNarrowestWidth();

    void paint (juce::Graphics& g) override;
    void resized() override;

    //==============================================================================
    const juce::Array<SelectedRin>& getSelection() const noexcept { return selection; }
    zarn::ColouredButton& getGenerateButton() noexcept { return generateButton; }
    CodeGenerationFileSelector& getFileSelector() noexcept { return fileSelector; }
    CodeGenerationStatusComponent& getStatus() noexcept { return status; }
    CodeGenerationLegalAgreement& getAgreement() noexcept { return agreement; }
    CodeGenerationTypeSelector& getTypeSelector() noexcept { return typeSelector; }
    CodeGenerationThread& getThread() noexcept { return thread; }
    int getCodeType() const noexcept { return codeType; }
    bool isSequenced() const noexcept { return sequenced; }
    bool isReady() const noexcept { return ready; }
    bool isAccepted() const noexcept { return accepted; }

    /** The outcome of a request, as on the message thread after the thread finished (tests
        call it after running the thread themselves). */
    void handleAsyncUpdate() override;

private:
    int getMargin();
    struct WriteOutcome
    {
        bool allWritten = true;
        bool anyMalformed = false;
        bool anyKept = false; ///< a file already held another code, which stayed
    };

    void evaluateSelection (bool reEvaluation, std::function<void (bool)> done);
    void finishEvaluation (const ReleaseAnalysis& analysis, bool reEvaluation, std::function<void (bool)> done);
    void evaluateAndShow (bool reEvaluation);
    void addLine (const char* text, int level);
    void updateGenerateButton();
    void fillTable();
    void layOutAgain();
    WriteOutcome writeCodesToFiles (bool report);
    bool writeCodeToFile (const GeneratedCode& code, const CodesToWrite& codes, WriteOutcome& outcome);
    void showWhatTheFilesHold();
    void showErrorAlert();

    zarn::Prompts& prompts;
    zarn::ColouredButton generateButton { "GENERATE", zarn::Palette::accentPurple, juce::Colours::white };
    CodeGenerationFileSelector fileSelector { *this };
    CodeGenerationStatusComponent status;
    CodeGenerationLegalAgreement agreement { *this };
    CodeGenerationTypeSelector typeSelector { *this };
    juce::Array<SelectedRin> selection;
    bool sequenced = true;
    bool accepted = false;
    bool ready = false;
    CodeGenerationThread thread { *this, this };
    int codeType = 2;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CodeGenerator)
};
