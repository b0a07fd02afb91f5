/*
 * Draws the menu and runs the actions behind its buttons. EXPORT / SEND and LOG IN make a sibling
 * component in the editor visible, while ABOUT and the load popup are children of the menu itself.
 * LOAD goes through the popup: an optional export, then a file choice, then the import through the
 * base class, with the dialogs' answers arriving in callbacks. LOG OUT runs on a thread and ends
 * by changing isLoggedIn on the state root, whose change signal updates the two login buttons.
 */
#include "zarn_MenuComponent.h"
#include "Bridge/zarn_ImportNotice.h"

#include "Frame/zarn_Artwork.h"
#include "Processor/zarn_ScreenIds.h"
#include "Processor/zarn_StateIds.h"
#include "Service/zarn_PluginSession.h"

namespace
{
void setLettering (juce::ImageButton& button, const juce::String& text, int width, int height)
{
    // One picture serves the normal and the hovered button, with the overlay colour marking the
    // hover. The sizes passed in are twice the bounds set in resized(), for example 198 by 56 for
    // a button of 99 by 28, so change both together.
    const auto picture = Artwork::lettering (text, width, height);
    ScreenParts::setPictures (button, picture, picture, ScreenColours::hoverOverlay);
}

void setRimmedPill (juce::ImageButton& button, const juce::String& text)
{
    const auto picture = Artwork::pill (text, 552, 92, Artwork::Pill::whiteRimmed, false);
    ScreenParts::setPictures (button, picture, picture, ScreenColours::hoverOverlay);
}
} // namespace

MenuComponent::LoadConfirmationPopup::LoadConfirmationPopup (MenuComponent& owner, juce::ValueTree& stateRoot,
                                                             juce::UndoManager* creditUndo, juce::UndoManager* pageUndo)
    : PopupBaseComponent (stateRoot, creditUndo, pageUndo), menu (owner)
{
    // YES and NO take the place of the base popup's cancel button.
    cancelButton.setVisible (false);

    title.setText ("EXPORT CURRENT PROJECT", juce::dontSendNotification);
    title.setFont (secondFont.withHeight (32.0f));
    title.setColour (juce::Label::textColourId, juce::Colours::white);
    question.setText ("Do you want to export your current project before importing another? Importing will overwrite your "
                      "current project.",
                      juce::dontSendNotification);
    question.setFont (titleFont.withHeight (24.0f));
    question.setColour (juce::Label::textColourId, ScreenColours::grey);

    for (auto* label : { &title, &question })
    {
        label->setJustificationType (juce::Justification::centredTop);
        label->setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
        addAndMakeVisible (*label);
    }

    setLettering (yesButton, "YES", 52, 64);
    setLettering (noButton, "NO", 42, 64);
    addAndMakeVisible (yesButton);
    addAndMakeVisible (noButton);

    yesButton.onClick = [this] {
        // Two dialogs in a row: the save dialog first, and the open dialog from its callback. The
        // popup may be gone when a dialog answers, hence the SafePointer checks in both.
        exportProjectToFile ([safe = SafePointer (this)] (bool carryOn) {
            if (safe == nullptr)
                return;

            // Reached after a failed write: the popup closes without loading, so the project that
            // could not be exported is not overwritten.
            if (! carryOn)
                return safe->setVisible (false);

            safe->loadRinFromFile ([safe] { if (safe != nullptr) safe->setVisible (false); });
        });
    };
    noButton.onClick = [this] {
        loadRinFromFile ([safe = SafePointer (this)] { if (safe != nullptr) safe->setVisible (false); });
    };
}

void MenuComponent::LoadConfirmationPopup::resized()
{
    PopupBaseComponent::resized();
    title.setBounds (0, 23, getWidth(), 50);
    question.setBounds (58, 80, getWidth() - 116, 500);
    yesButton.setBounds (323, 647, 26, 32);
    noButton.setBounds (103, 647, 21, 32);
}

void MenuComponent::LoadConfirmationPopup::exportProjectToFile (std::function<void (bool)> then)
{
    // The document is made before the dialog opens, so the file holds the project as it was at the
    // click. The shared pointer keeps it alive until the callback has run.
    auto document = std::make_shared<zarn::Rin> (menu.exportStateToRin());

    menu.prompts.chooseFileToSave (rinSaveRequest (*document), [safe = SafePointer (this), document, then] (const juce::File& file) {
        if (safe == nullptr)
            return;

        // An empty file means that the dialog was cancelled, which counts as declining the export
        // and not as a failure.
        if (file == juce::File())
            return then (true);

        const auto written = zarn::saveRinFile (*document, file);

        if (written.wasOk())
            return then (true);

        safe->menu.prompts.tell ({ "Failed to export to .rin file", written.getErrorMessage() });
        then (false);
    });
}

void MenuComponent::LoadConfirmationPopup::loadRinFromFile (std::function<void()> then)
{
    menu.prompts.chooseFileToOpen (rinFileRequest(), [safe = SafePointer (this), then] (const juce::File& file) {
        if (safe == nullptr)
            return;

        // Every path past this check ends in then(), so the popup closes after a cancelled dialog,
        // a failed load, a refused import and a success alike.
        if (file != juce::File())
        {
            const auto result = StateRinBridge::loadForImport (file);

            if (! result.loaded)
            {
                safe->menu.prompts.tell ({ "Failed to import .rin file", result.error });
                return then();
            }

            // Loading and importing can fail separately: a file that reads well may still be
            // refused here for its size, with the state unchanged.
            const auto imported = safe->menu.importRinToState (result.rin);

            if (! imported.imported)
            {
                safe->menu.prompts.tell ({ "Failed to import .rin file", imported.error });
                return then();
            }

            safe->menu.showScreen (StateIds::defaultScreen);

            // What neither the document nor the plug-in could keep, in one notice.
            auto notKept = result.notKept;
            // The reader's omissions come first and the state's after them, which is also the
            // order of the kinds in the notice.
            notKept.addArray (imported.notKept);

            if (! notKept.isEmpty())
            {
                ImportNotice::log (notKept);
                safe->menu.prompts.tell ({ ImportNotice::title, ImportNotice::message (notKept) });
            }
        }

        then();
    });
}

MenuComponent::MenuComponent (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo,
                              zarn::Prompts& promptsToUse)
    : ImportExportComponentBase (stateRoot, creditUndo, pageUndo),
      logoutThread ("Logging out...", this),
      aboutComponent (stateRoot),
      loadPopup (*this, stateRoot, creditUndo, pageUndo),
      prompts (promptsToUse),
      sessionFile (PluginSession::file()),
      wordmark (Artwork::wordmark (386, 67, true))
{
    setLettering (exportSendButton, "EXPORT / SEND", 198, 56);
    setLettering (loadButton, "LOAD", 70, 56);
    setLettering (aboutButton, "ABOUT", 88, 56);
    setRimmedPill (logoutButton, "LOG OUT");
    setRimmedPill (loginButton, "LOG IN");
    const auto cross = Artwork::cross (34);
    ScreenParts::setPictures (closeButton, cross, cross, ScreenColours::hoverOverlay);

    for (auto* button : { &exportSendButton, &loadButton, &aboutButton, &loginButton, &closeButton })
        addAndMakeVisible (button);

    // Added hidden; refreshLoginButtons at the end of the constructor decides between the two
    // login buttons.
    addChildComponent (logoutButton);
    addChildComponent (aboutComponent);
    addChildComponent (loadPopup);

    exportSendButton.onClick = [this] { showEditorChild (ScreenIds::ExportSendComponent); };
    loadButton.onClick = [this] { loadPopup.setVisible (true); };
    aboutButton.onClick = [this] { aboutComponent.setVisible (true); };
    logoutButton.onClick = [this] { logout(); };
    loginButton.onClick = [this] { showEditorChild (ScreenIds::LoginComponent); };
    closeButton.onClick = [this] {
        // Slides the menu left by the parent's width: with a parent 450 wide it ends at x = -450.
        // It stays a visible component there, just outside the editor.
        if (auto* parent = getParentComponent())
            animator.animateComponent (this, { -parent->getWidth(), 0, parent->getWidth(), parent->getHeight() }, 1.0f,
                                       slideMilliseconds, false, 0.0, 1.0);
    };

    // No property change has been signalled yet, so the first state of the buttons is read
    // directly.
    refreshLoginButtons();
}

zarn::Prompts::FileRequest MenuComponent::rinFileRequest()
{
    return { "Select RIN File(s)", {}, "*.rin" };
}

zarn::Prompts::FileRequest MenuComponent::rinSaveRequest (const zarn::Rin& document)
{
    auto name = zarn::SafeFileName::make (document.recording.title.get());

    // The first name that survives SafeFileName is used: the title, then the artist, then "song".
    // A title that becomes empty there is treated like a missing one.
    if (name.isEmpty())
        name = zarn::SafeFileName::make (document.recording.artist_name.get());

    if (name.isEmpty())
        name = "song";

    auto request = rinFileRequest();
    request.initialLocation = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile (name + ".rin");
    return request;
}

void MenuComponent::paint (juce::Graphics& g)
{
    g.fillAll (ScreenColours::purple);
    g.drawImage (wordmark, 118, 28, 193, 33, 0, 0, wordmark.getWidth(), wordmark.getHeight());
}

void MenuComponent::resized()
{
    exportSendButton.setBounds (58, 130, 99, 28);
    loadButton.setBounds (58, 186, 35, 28);
    aboutButton.setBounds (58, 241, 44, 28);
    // Both login buttons share one place, as refreshLoginButtons shows just one of them at a time.
    logoutButton.setBounds (88, 612, 276, 46);
    loginButton.setBounds (88, 612, 276, 46);
    closeButton.setBounds (377, 38, 17, 17);
}

void MenuComponent::valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier& property)
{
    // An import flips loadFromRINRefreshToggle, so the buttons are also read afresh after the
    // state's content has been replaced.
    if (property == StateIds::loadFromRINRefreshToggle || property == StateIds::isLoggedIn)
        refreshLoginButtons();
}

void MenuComponent::refreshLoginButtons()
{
    const bool loggedIn = state[StateIds::isLoggedIn];
    logoutButton.setVisible (loggedIn);
    loginButton.setVisible (! loggedIn);
}

void MenuComponent::logout()
{
    if (logoutThread.isThreadRunning())
        return;

    // The stored session is read before the launch because the completion callback empties the
    // file.
    logoutThread.user = ApiClient::readSession (sessionFile);
    // Signed out here whatever the service answered, or when the user would not wait.
    logoutThread.completesWhenCancelled = true;
    logoutThread.onComplete = [this] {
        ApiClient::clearSessionFile (sessionFile);
        state.setProperty (StateIds::isLoggedIn, false, nullptr);
        resized();
    };
    logoutThread.launchThread();
}

void MenuComponent::showEditorChild (const juce::String& componentID)
{
    // Unlike showScreen, this hides nothing and stores no screen name: the component appears over
    // the current page. The search stops at the first match, and an unknown ID does nothing.
    if (auto* editor = getParentComponent())
        for (auto* child : editor->getChildren())
            if (child->getComponentID() == componentID)
                return child->setVisible (true);
}
