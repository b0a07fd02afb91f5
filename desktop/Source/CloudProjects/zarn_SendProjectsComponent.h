#pragma once

#include "zarn_SendCloudProjectsThread.h"
#include "zarn_SendProjectsEmailEditor.h"
#include "zarn_SendProjectsFileSelector.h"

/**
    The send view of the "Cloud Projects" screen: RIN files are chosen, a recipient's address
    typed, and "SEND" sends every chosen document to that user as a cloud project. The choice
    and the address stay after sending.
*/
class SendProjectsComponent final : public zarn::ContentViewportChild<zarn::ViewportChild>
{
public:
    explicit SendProjectsComponent (zarn::Prompts& prompts);
    ~SendProjectsComponent() override;

    /** Sends the selection (what "SEND" does). */
    void send();

    SendSelection& getSelection() noexcept { return selection; }
    SendCloudProjectsThread& getThread() noexcept { return thread; }
    SendProjectsFileSelector& getFileSelector() noexcept { return fileSelector; }
    SendProjectsEmailEditor& getEmailEditor() noexcept { return emailEditor; }
    zarn::PrimaryActionButton& getSendButton() noexcept { return sendButton; }

    int getContentHeight() override;
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void updateSendButton();
    void showResult();

    zarn::Prompts& prompts;
    SendSelection selection;
    SendCloudProjectsThread thread { this };
    SendProjectsFileSelector fileSelector { selection, prompts };
    SendProjectsEmailEditor emailEditor { selection };
    zarn::PrimaryActionButton sendButton { "SEND" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SendProjectsComponent)
};
