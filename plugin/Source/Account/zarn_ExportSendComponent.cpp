/*
 * Exports the current project to a .rin file, or sends it to an email address from a panel that
 * slides up over the screen. The panel is a child of the screen and waits below its bottom edge
 * until opened. Both convert the plug-in state to a document when their button is clicked, the
 * export writing it after a file is chosen and the panel handing it to a background thread.
 * Outcomes are shown as bubbles, and that of a send is also stored in the state.
 */
#include "zarn_ExportSendComponent.h"

#include <zarn_cloud/zarn_cloud.h>

#include "zarn_MenuComponent.h"
#include "Frame/zarn_Artwork.h"
#include "Processor/zarn_ScreenIds.h"
#include "Processor/zarn_StateIds.h"
#include "Service/zarn_PluginSession.h"

namespace
{
// Looks only at the direct children of the screen's parent, so it finds sibling screens. Gives
// null when the screen has no parent or no sibling has the ID, which callers must check.
juce::Component* findEditorChild (juce::Component& screen, const juce::String& componentID)
{
    if (auto* editor = screen.getParentComponent())
        for (auto* child : editor->getChildren())
            if (child->getComponentID() == componentID)
                return child;

    return nullptr;
}

void setPill (juce::ImageButton& button, const juce::String& text, int width)
{
    ScreenParts::setPictures (button, Artwork::pill (text, width, 128, Artwork::Pill::purple, false),
                              Artwork::pill (text, width, 128, Artwork::Pill::purple, true), {}, ScreenParts::pillHitThreshold);
}
} // namespace

ExportSendPopupComponent::ExportSendPopupComponent (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo,
                                                    juce::UndoManager* pageUndo)
    : ImportExportComponentBase (stateRoot, creditUndo, pageUndo),
      sendThread ("Sending project...", this),
      picture (Artwork::sendPanel())
{
    const auto cross = Artwork::cross (27);
    ScreenParts::setPictures (closeButton, cross, cross, ScreenColours::hoverOverlay);
    setPill (sendButton, "SEND", 290);
    // The box starts empty, so the button starts disabled; onTextChange then enables it for any
    // text, and the address itself is checked in sendProject.
    sendButton.setEnabled (false);

    ScreenColours::styleTextBox (emailBox, textBoxLAF, bubbleFont.withHeight (30.0f), "Enter");
    emailBox.onTextChange = [this] { sendButton.setEnabled (emailBox.getText().isNotEmpty()); };

    addAndMakeVisible (closeButton);
    addAndMakeVisible (sendButton);
    addAndMakeVisible (emailBox);

    sendButton.onClick = [this] { sendProject(); };
    closeButton.onClick = [this] {
        // Slides the panel until its top edge meets the parent's bottom edge. The final alpha of 1
        // means it is moved out of sight, not hidden.
        if (auto* parent = getParentComponent())
            animator.animateComponent (this, { 38, parent->getHeight(), 375, 318 }, 1.0f,
                                       ExportSendComponent::slideMilliseconds, false, 1.0, 1.0);
    };
}

ExportSendPopupComponent::~ExportSendPopupComponent()
{
    // Detached before the members are destroyed, as JUCE asserts when a look-and-feel is deleted
    // while a component still uses it.
    emailBox.setLookAndFeel (nullptr);
}

void ExportSendPopupComponent::paint (juce::Graphics& g)
{
    // Draws at half size: 786 by 674 picture pixels go into 393 by 337, starting 18 pixels in from
    // the picture's left edge. The panel is 375 by 318, so the rightmost 18 and lowest 19 drawn
    // pixels are clipped.
    g.drawImage (picture, 0, 0, 393, 337, 18, 0, 786, 674);
}

void ExportSendPopupComponent::resized()
{
    closeButton.setBounds (343, 43, 11, 11);
    sendButton.setBounds (114, 200, 137, 56);
    emailBox.setBounds (31, 110, 313, 58);
}

// Checks the address, fills the thread's request fields and starts it; the outcome arrives later
// in sendCompleted.
void ExportSendPopupComponent::sendProject()
{
    const auto recipient = emailBox.getText();

    if (! juce::URL::isProbablyAnEmailAddress (recipient))
        return showBubbleMessage ("Not an email", emailBox, 3000, juce::BubbleComponent::below);

    // The fields below belong to the one thread object, so they must not be changed while a send
    // is using them.
    if (sendThread.isThreadRunning())
        return;

    const auto credits = state.getChildWithName (StateIds::CreditGroup);
    sendThread.title = credits[StateIds::song].toString();
    sendThread.artistName = credits[StateIds::artist].toString();
    sendThread.albumTitle = {};
    // Converted before the launch, so edits made during the send don't reach the document being
    // sent.
    sendThread.recording = zarn::CloudJson::projectToJson (exportStateToRin());
    sendThread.receivingEmail = recipient;
    sendThread.user = ApiClient::readSession (PluginSession::file());
    // Must be set before the launch, like the fields above, since the thread can finish at any
    // time after it.
    sendThread.onComplete = [this] { sendCompleted(); };
    sendThread.launchThread();
}

// Shows the outcome and records it in the state. The writes pass no undo manager, so undoing an
// edit can't bring back an earlier sent status.
void ExportSendPopupComponent::sendCompleted()
{
    if (sendThread.isSuccess())
    {
        showBubbleMessage ("Project sent", sendButton, 3000, juce::BubbleComponent::above);
        // The first change marks the project changed again; the second undoes that.
        state.setProperty (StateIds::hasBeenSent, true, nullptr);
        state.setProperty (StateIds::updatedSinceLastSend, false, nullptr);
        return;
    }

    auto text = ApiClient::connectionErrorText (sendThread.response.status);

    // A status without a text of its own gets the one for 400, so that the bubble has something to
    // say.
    if (text.isEmpty())
        text = ApiClient::connectionErrorText (400);

    showBubbleMessage (text, sendButton, 6000, juce::BubbleComponent::above);
    // Cleared even when an earlier send had succeeded: the flag follows the latest attempt.
    state.setProperty (StateIds::hasBeenSent, false, nullptr);
}

void ExportSendPopupComponent::showBubbleMessage (const juce::String& text, juce::Component& target, int milliseconds,
                                                  juce::BubbleComponent::BubblePlacement placement)
{
    ScreenParts::showBubble (*this, text, bubbleFont.withHeight (30.0f), target, milliseconds, placement);
}

ExportSendComponent::ExportSendComponent (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo,
                                          juce::UndoManager* pageUndo, zarn::Prompts& promptsToUse)
    : ImportExportComponentBase (stateRoot, creditUndo, pageUndo),
      sendPopup (stateRoot, creditUndo, pageUndo),
      prompts (promptsToUse)
{
    addAndMakeVisible (background);

    titleLabel.setText ("EXPORT / SEND", juce::dontSendNotification);
    titleLabel.setFont (semiBoldFont.withHeight (32.0f));
    titleLabel.setJustificationType (juce::Justification::centred);
    captionLabel.setText ("Current Recording", juce::dontSendNotification);
    captionLabel.setColour (juce::Label::textColourId, ScreenColours::captionBlue);
    projectLabel.setColour (juce::Label::textColourId, ScreenColours::mutedGrey);

    for (auto* label : { &captionLabel, &projectLabel })
    {
        label->setFont (bubbleFont.withHeight (28.0f));
        label->setJustificationType (juce::Justification::centredLeft);
    }

    setPill (exportButton, "EXPORT TO FILE", 688);
    setPill (sendButton, "SEND TO USER / CLOUD", 688);
    ScreenParts::setPictures (menuButton, Artwork::menuIcon (false), Artwork::menuIcon (true));
    ScreenParts::setPictures (logoButton, Artwork::logo (73, 70), Artwork::logo (73, 70), ScreenColours::hoverOverlay);

    // The element type is spelled out because labels and image buttons have no common pointer type
    // that a plain braced list could deduce.
    for (juce::Component* child : std::initializer_list<juce::Component*> { &titleLabel, &captionLabel, &projectLabel, &exportButton,
                                                                            &sendButton, &menuButton, &logoButton })
        addAndMakeVisible (child);

    // Added last so it lies above the buttons it slides over, and without being made visible;
    // openSendPopup does that.
    addChildComponent (sendPopup);

    exportButton.onClick = [this] { exportToFile(); };
    sendButton.onClick = [this] { openSendPopup(); };
    menuButton.onClick = [this] { setVisible (false); };
    logoButton.onClick = [this] {
        setVisible (false);

        // The menu is a sibling of this screen, not its parent, so it is looked up by ID.
        if (auto* menu = findEditorChild (*this, ScreenIds::MenuComponent))
            menu->setVisible (false);
    };

    // Fills the line for the first time, as the property callback reports only later changes.
    refreshProjectLine();
}

void ExportSendComponent::resized()
{
    background.setBounds (getLocalBounds());
    titleLabel.setBounds (0, 84, getWidth(), 32);
    captionLabel.setBounds (80, 144, 271, 36);
    projectLabel.setBounds (80, 184, 271, 36);
    exportButton.setBounds (48, 234, 366, 56);
    sendButton.setBounds (48, 305, 366, 56);
    menuButton.setBounds (362, 29, 28, 26);
    logoButton.setBounds (57, 23, 36, 35);

    // Parks the hidden panel just below the bottom edge, where its first slide starts. A visible
    // panel is left alone, so a resize doesn't throw an open one out of view.
    if (! sendPopup.isVisible())
        sendPopup.setBounds (38, getHeight(), 375, 318);
}

void ExportSendComponent::valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier& property)
{
    // The changed tree isn't checked, so these properties trigger a refresh wherever they change;
    // the refresh reads the credit group itself.
    if (property == StateIds::loadFromRINRefreshToggle || property == StateIds::artist || property == StateIds::song)
        refreshProjectLine();
}

juce::String ExportSendComponent::projectLine (const juce::String& song, const juce::String& artist)
{
    // The fixed line needs both to be empty. Song Rain and artist Ada give "Rain" shared by Ada.
    if (song.isEmpty() && artist.isEmpty())
        return "\"Untitled\" shared by Unknown";

    return "\"" + song + "\" shared by " + artist;
}

void ExportSendComponent::refreshProjectLine()
{
    // Without a credit group this is an invalid tree, whose properties read as empty text, so the
    // untitled line is shown.
    const auto credits = state.getChildWithName (StateIds::CreditGroup);
    projectLabel.setText (projectLine (credits[StateIds::song].toString(), credits[StateIds::artist].toString()),
                          juce::dontSendNotification);
}

void ExportSendComponent::exportToFile()
{
    // Taken before the prompt, so the file holds the project as it was at the click. The callback
    // shares ownership, which keeps the document alive until a file is chosen.
    auto document = std::make_shared<zarn::Rin> (exportStateToRin());

    prompts.chooseFileToSave (MenuComponent::rinSaveRequest (*document), [safe = SafePointer (this), document] (const juce::File& file) {
        // The screen may be deleted while the prompt is open, and an empty file means none was
        // chosen; nothing is written in either case.
        if (safe == nullptr || file == juce::File())
            return;

        const auto written = zarn::saveRinFile (*document, file);
        ScreenParts::showBubble (*safe,
                                 written.wasOk() ? "Export to .rin file successful!"
                                                 : "Failed to export to .rin file",
                                 safe->bubbleFont, safe->exportButton, bubbleMilliseconds,
                                 juce::BubbleComponent::below);
    });
}

void ExportSendComponent::openSendPopup()
{
    // The animator also makes the panel visible, so there is no setVisible call here. Speeds 0 and
    // 1 let it start gently.
    animator.animateComponent (&sendPopup, { 38, 397, 375, 318 }, 1.0f, slideMilliseconds, false, 0.0, 1.0);

    // The panel opens either way; the login screen is shown as well when needed. A missing
    // property reads as false, so it counts as logged out.
    if (! (bool) state[StateIds::isLoggedIn])
        if (auto* login = findEditorChild (*this, ScreenIds::LoginComponent))
            login->setVisible (true);
}
