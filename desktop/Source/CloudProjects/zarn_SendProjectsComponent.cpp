/*
 * Joins the file box, the address box and the send button around one shared selection. Both boxes
 * write to the selection, whose onChanged decides whether the button is enabled. A click hands the
 * selection to the thread, and its completion comes back here to tell the user the result.
 */
#include "zarn_SendProjectsComponent.h"

#include "zarn_CloudProjectAlerts.h"

namespace
{
constexpr int margin = 50;
constexpr int sectionGap = 10;
constexpr int emailHeight = 135;
constexpr int buttonGap = 25;
constexpr int buttonWidth = 120;
constexpr int buttonHeight = 40;
} // namespace

SendProjectsComponent::SendProjectsComponent (zarn::Prompts& promptsToUse) : prompts (promptsToUse)
{
    addAndMakeVisible (fileSelector);
    addAndMakeVisible (emailEditor);
    addAndMakeVisible (sendButton);
    sendButton.setEnabled (false);

    sendButton.onClick = [this] { send(); };
    selection.onChanged = [this] { updateSendButton(); };
    fileSelector.onFilesChosen = [this] { notifyContentSizeChanged(); };
}

SendProjectsComponent::~SendProjectsComponent()
{
    // The completion captures this component, so it is dropped before the members are destroyed.
    thread.completion = nullptr;
}

void SendProjectsComponent::updateSendButton()
{
    // Asks the editor, not the selection, because the selection keeps the last valid address while
    // the typed text is invalid.
    sendButton.setEnabled (! selection.rins.isEmpty() && emailEditor.hasValidAddress());
}

void SendProjectsComponent::send()
{
    // A click during a running send is ignored. Selection and completion are set before the
    // launch.
    if (thread.isThreadRunning())
        return;

    thread.setSelection (selection);
    thread.completion = [this] { showResult(); };
    thread.launchThread (juce::Thread::Priority::high);
}

void SendProjectsComponent::showResult()
{
    prompts.tell (thread.getHttpStatus() == 200 ? CloudProjectAlerts::projectSent() : CloudProjectAlerts::projectNotSent());
}

int SendProjectsComponent::getContentHeight()
{
    const auto recordings = fileSelector.getRecordingTable().getContentHeight();
    const auto releases = fileSelector.getAlbumTable().getContentHeight();

    // 410 is two margins (100), the file box's own 100, the gap (10), the address box (135), the
    // button gap (25) and the button (40). With releases the file box adds 200 instead, which
    // gives 510.
    if (releases == 0)
        return recordings + 410;

    return recordings + releases + 510;
}

void SendProjectsComponent::paint (juce::Graphics& g)
{
    g.fillAll (zarn::Palette::lightGrey);
}

void SendProjectsComponent::resized()
{
    auto area = getLocalBounds().reduced (margin);
    fileSelector.setBounds (area.removeFromTop (fileSelector.getContentHeight()));
    area.removeFromTop (sectionGap);
    emailEditor.setBounds (area.removeFromTop (emailHeight));
    area.removeFromTop (buttonGap);
    sendButton.setBounds (area.removeFromTop (buttonHeight).removeFromRight (buttonWidth));
}
