#pragma once

#include "zarn_ImportExportComponentBase.h"
#include "Frame/zarn_ScreenBases.h"
#include "Service/zarn_SendProjectThread.h"

#include <zarn_widgets/zarn_widgets.h>

/** The send form: a recipient's e-mail address and SEND; slides up from the screen's bottom. */
class ExportSendPopupComponent : public ImportExportComponentBase
{
public:
    ExportSendPopupComponent (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo);
    ~ExportSendPopupComponent() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void parentSizeChanged() override {}

    void sendProject();
    void sendCompleted();
    void showBubbleMessage (const juce::String& text, juce::Component& target, int milliseconds,
                            juce::BubbleComponent::BubblePlacement placement);

    zarn::SendProjectThread sendThread;
    juce::ImageButton closeButton, sendButton;
    juce::TextEditor emailBox;

private:
    TextBoxLAF textBoxLAF;
    juce::Image picture;
    juce::ComponentAnimator animator;
};

/** EXPORT TO FILE writes the project as a RIN file; SEND TO USER / CLOUD opens the send form. */
class ExportSendComponent : public ImportExportComponentBase
{
public:
    ExportSendComponent (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo,
                         zarn::Prompts& prompts);

    void resized() override;
    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override;

    void exportToFile();
    void openSendPopup();
    void refreshProjectLine();

    /** The project line for a song and an artist. */
    static juce::String projectLine (const juce::String& song, const juce::String& artist);

    static constexpr int slideMilliseconds = 150;

    juce::Label titleLabel, captionLabel, projectLabel;
    juce::ImageButton exportButton, sendButton, menuButton, logoButton;
    ExportSendPopupComponent sendPopup;

private:
    zarn::Prompts& prompts;
    OVBaseBackground background;
    juce::ComponentAnimator animator;
};
