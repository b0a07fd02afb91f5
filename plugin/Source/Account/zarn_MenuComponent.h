#pragma once

#include "zarn_AboutComponent.h"
#include "zarn_ImportExportComponentBase.h"
#include "Frame/zarn_ScreenBases.h"
#include "Service/zarn_LogoutThread.h"

#include <zarn_widgets/zarn_widgets.h>

/**
    The editor's overlay menu: rests beyond the left edge, slides in over the page and out again
    through its close button. EXPORT / SEND, LOAD (a RIN file, after offering to export the
    current project), ABOUT, and LOG IN or LOG OUT as the root's isLoggedIn says.
*/
class MenuComponent : public ImportExportComponentBase
{
public:
    /** Asks whether to export the project before a RIN file replaces it. */
    class LoadConfirmationPopup : public PopupBaseComponent
    {
    public:
        LoadConfirmationPopup (MenuComponent& owner, juce::ValueTree& stateRoot, juce::UndoManager* creditUndo,
                               juce::UndoManager* pageUndo);

        void cancelButtonClicked() override {}
        void resized() override;

        /** Writes the project to a chosen file; then runs with true unless the write failed
            (which the user is told). A cancelled dialog writes nothing and carries on. */
        void exportProjectToFile (std::function<void (bool carryOn)> then);

        /** Replaces the project by a chosen RIN file and shows the credit list; a file that
            does not load is reported and changes nothing. Then runs once the flow is over. */
        void loadRinFromFile (std::function<void()> then);

        juce::Label title, question;
        juce::ImageButton yesButton, noButton;

    private:
        MenuComponent& menu;
    };

    MenuComponent (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo,
                   zarn::Prompts& prompts);

    void paint (juce::Graphics& g) override;
    void resized() override;
    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override;

    void refreshLoginButtons();
    void logout();

    static constexpr int slideMilliseconds = 150;

    /** The file dialogs' title and pattern. */
    static zarn::Prompts::FileRequest rinFileRequest();

    /** The request of a save of the document: a RIN file named after its song (or artist), in
        the home folder. */
    static zarn::Prompts::FileRequest rinSaveRequest (const zarn::Rin& document);

    zarn::LogoutThread logoutThread;
    juce::ImageButton exportSendButton, loadButton, aboutButton, logoutButton, loginButton, closeButton;
    AboutComponent aboutComponent;
    LoadConfirmationPopup loadPopup;

private:
    void showEditorChild (const juce::String& componentID);

    zarn::Prompts& prompts;
    juce::File sessionFile;
    juce::Image wordmark;
    juce::ComponentAnimator animator;
};
