/*
 * Takes the page from choosing files to reporting the upload's result. The upload button runs
 * checkAndVerify, which ends by showing the verification dialog; the confirmVerification command
 * then leads to startUpload, which fills the upload thread from the page and launches it.
 * handleAsyncUpdate reads the thread's outcome, tells the user and resets the page. Answers to
 * prompts arrive in callbacks that hold a SafePointer, because the page may be gone by then.
 */
#include "zarn_UploadContainer.h"

#include "zarn_UploadChecks.h"
#include "../Alerts/zarn_Alerts.h"
#include "../Application/zarn_CommandIds.h"
#include "../Config/zarn_LocalConfigStore.h"

juce::Font UploadContainer::UploadTheme::getTextButtonFont (juce::TextButton& button, int)
{
    if (dynamic_cast<zarn::ColouredButton*> (&button) != nullptr)
        return zarn::Fonts::getAlteDin1451().withHeight (20.0f);

    return zarn::Fonts::getMontserratSemiBold().withHeight (18.0f);
}

//==============================================================================
UploadContainer::UploadContainer (juce::ApplicationCommandManager& manager, zarn::Prompts& promptsToUse)
    : zarn::ViewportChild ("Indie Upload"),
      commandManager (manager),
      prompts (promptsToUse),
      selectFiles (manager, promptsToUse),
      verification (manager)
{
    setLookAndFeel (&theme);
    // Makes the manager call getAllCommands and getCommandInfo at once, so neither may depend on
    // the set-up further down.
    commandManager.registerAllCommandsForTarget (this);

    addAndMakeVisible (selectFiles);
    addAndMakeVisible (uploadButton);
    // Stays disabled until buttonClicked finds all three statements ticked.
    uploadButton.setEnabled (false);
    addAndMakeVisible (options);
    addAndMakeVisible (emails);
    addAndMakeVisible (terms);
    // The two overlays are added hidden; checkAndVerify and promptForAttribution show them.
    addChildComponent (verification);
    addChildComponent (attribution);

    uploadButton.onClick = [this] { checkAndVerify(); };
    selectFiles.selectButton.onClick = [this] { chooseRinFiles(); };
}

UploadContainer::~UploadContainer()
{
    // Drops an update already posted, before the members that handleAsyncUpdate reads are
    // destroyed.
    cancelPendingUpdate();
    // The theme is a member and is destroyed before the Component base, which must not keep a
    // pointer to it.
    setLookAndFeel (nullptr);
}

//==============================================================================
void UploadContainer::chooseRinFiles()
{
    juce::Component::SafePointer<UploadContainer> self (this);

    prompts.chooseFilesToOpen ({ "Select RIN Files...", {}, "*.rin" }, [self] (const juce::Array<juce::File>& files) {
        // An empty choice keeps the files selected earlier.
        if (self == nullptr || files.isEmpty())
            return;

        // A new choice replaces the old one; paths are not added to it.
        self->selectFiles.selectedFiles.clear();

        for (const auto& file : files)
            self->selectFiles.selectedFiles.add (file.getFullPathName());

        // The rows are rebuilt later from the message loop, so the release rows still show the old
        // files when this returns.
        self->selectFiles.triggerAsyncUpdate();
    });
}

void UploadContainer::checkAndVerify()
{
    if (selectFiles.selectedFiles.isEmpty())
    {
        prompts.tell (Alerts::noRinFilesChosen());
        return;
    }

    // The titles come from the row labels, in row order, while the facts below come from the files
    // themselves. The checks bring the two together by album title.
    juce::StringArray releaseTitles;

    for (auto* row : selectFiles.releaseEntries)
        releaseTitles.add (row->nameLabel.getText());

    juce::Array<UploadChecks::FileFacts> files;

    for (const auto& path : selectFiles.selectedFiles)
        files.add (UploadChecks::FileFacts::read (juce::File (path)));

    // Dates go first and end the check, so track conflicts are reported only once the dates agree.
    const auto dateConflict = UploadChecks::conflictingReleaseDate (releaseTitles, files);

    if (dateConflict.isNotEmpty())
    {
        prompts.tell (Alerts::conflictingReleaseDates (dateConflict));
        return;
    }

    const auto trackConflicts = UploadChecks::conflictingTrackNumbers (releaseTitles, files);

    if (trackConflicts.isNotEmpty())
    {
        prompts.tell (Alerts::conflictingTrackNumbers (trackConflicts));
        return;
    }

    // Nothing is uploaded yet: the upload goes on when the confirmVerification command reaches
    // perform.
    verification.setVisible (true);
    verification.toFront (true);
}

void UploadContainer::promptForAttribution()
{
    juce::Component::SafePointer<UploadContainer> self (this);

    prompts.ask (Alerts::addImageCredits(), [self] (int answer) {
        if (self == nullptr)
            return;

        if (answer == 1)
        {
            // The images stay pending while the overlay is open; its OK button, handled in
            // buttonClicked, turns them into credits.
            self->attribution.setVisible (true);
            self->attribution.toFront (true);
            return;
        }

        // Any other answer forgets the pending images of every row, so a later OK cannot credit
        // them.
        for (auto* rows : { &self->selectFiles.rinEntries, &self->selectFiles.releaseEntries })
            for (auto* row : *rows)
                row->pendingImages.clear();
    });
}

void UploadContainer::buttonClicked (juce::Button* button)
{
    // The page listens to the attribution overlay as well as to the terms, so the sender decides
    // which case this is.
    if (button == &attribution.okButton)
    {
        const auto text = attribution.attributionField.editor->getText();
        const auto link = attribution.attributionLinkField.editor->getText();

        for (auto* rows : { &selectFiles.rinEntries, &selectFiles.releaseEntries })
        {
            for (auto* row : *rows)
            {
                if (row->pendingImages.isEmpty())
                    continue;

                for (const auto& path : row->pendingImages)
                    imageCredits.add ({ path, text, link });

                // Clearing keeps the next OK from crediting the same images again. The return ends
                // the search at the first row with pending images, file rows coming before release
                // rows.
                row->pendingImages.clear();
                return;
            }
        }

        return;
    }

    // Worked out from all three statements, not from the button clicked, so unticking one disables
    // the upload again.
    uploadButton.setEnabled (terms.allAccepted());
}

void UploadContainer::confirmVerification()
{
    // Locking is accepted only with the "authorizing_agent" method. The test comes before the
    // question about several releases, so a refused lock asks nothing more.
    if (options.lockEditing.toggle.getToggleState() && verification.method != "authorizing_agent")
    {
        prompts.tell (Alerts::lockNotAllowed());
        return;
    }

    // With two or more release rows the upload starts only from the callback, on answer 1; the
    // return keeps it from starting here as well.
    if (selectFiles.releaseEntries.size() > 1)
    {
        juce::Component::SafePointer<UploadContainer> self (this);

        prompts.ask (Alerts::multipleReleases(), [self] (int answer) {
            if (self != nullptr && answer == 1)
                self->startUpload();
        });
        return;
    }

    startUpload();
}

void UploadContainer::prepareUploadThread()
{
    uploadThread.setRinPaths (selectFiles.selectedFiles);
    uploadThread.setRecordingImages (selectFiles.rinEntries);
    uploadThread.setReleaseImages (selectFiles.releaseEntries);
    uploadThread.setImageCredits (imageCredits);
    uploadThread.setUserId (LocalConfigStore().getSessionId());
    uploadThread.setVerification (oneMemberJson (verification.method, "1"));
    uploadThread.setReleaseNotes (selectFiles.releaseNotes);
    // Inverted, as the option says private and the thread is told public: ticked gives "0". The
    // lock below is passed on as it is, ticked giving "1".
    uploadThread.setPublic (options.makePrivate.toggle.getToggleState() ? "0" : "1");
    uploadThread.setLocked (options.lockEditing.toggle.getToggleState() ? "1" : "0");
    uploadThread.setEmails (emails.getEmailsJson());
}

void UploadContainer::startUpload()
{
    // A second start during an upload is ignored without a message. This also keeps
    // prepareUploadThread from changing the thread's settings while it runs.
    if (uploadThread.isThreadRunning())
        return;

    prepareUploadThread();
    uploadThread.launchThread (juce::Thread::Priority::normal);
}

void UploadContainer::handleAsyncUpdate()
{
    // Both are read before anything is asked, and the message goes into the callback by value, so
    // the answer does not depend on what the thread holds later. A server error or a failure
    // without a message offers a problem report; any other failure just shows its message.
    const auto failed = uploadThread.hasFailed();
    const auto message = uploadThread.getMessage();

    if (! failed)
    {
        prompts.tell (Alerts::uploadComplete());
    }
    else if (uploadThread.isServerError() || message.isEmpty())
    {
        juce::Component::SafePointer<UploadContainer> self (this);

        prompts.ask (Alerts::sendProblemReport(), [self, message] (int answer) {
            if (self == nullptr)
                return;

            if (answer == 1)
            {
                // A report still being sent is left to finish instead of being started twice.
                if (! self->logSender.isThreadRunning())
                    self->logSender.launchThread (juce::Thread::Priority::normal);
            }
            else
            {
                self->prompts.tell (Alerts::problemOccurred (message));
            }
        });
    }
    else
    {
        prompts.tell (Alerts::problemOccurred (message));
    }

    // After a failure the files, options and e-mail addresses stay for another try, but the terms
    // must be ticked again.
    reset (! failed);
}

void UploadContainer::reset (bool full)
{
    if (full)
    {
        selectFiles.selectedFiles.clear();
        selectFiles.rebuildEntries();
        options.makePrivate.toggle.setToggleState (false, juce::dontSendNotification);
        options.lockEditing.toggle.setToggleState (false, juce::dontSendNotification);
        emails.emailsEditor.clear();
    }

    terms.reset();
    // terms.reset() notifies nobody, so buttonClicked does not run and the button has to be
    // disabled here.
    uploadButton.setEnabled (false);
    resized();

    // resized() above can make the page taller but never shorter, so the surrounding container is
    // laid out again too.
    if (auto* container = zarn::findViewportParent (this))
        container->resized();
}

//==============================================================================
juce::ApplicationCommandTarget* UploadContainer::getNextCommandTarget()
{
    return findFirstTargetParentComponent();
}

void UploadContainer::getAllCommands (juce::Array<juce::CommandID>& commands)
{
    // A command added here also needs a branch in getCommandInfo and in perform.
    commands.addArray ({ CommandIds::confirmVerification, CommandIds::promptForAttribution });
}

void UploadContainer::getCommandInfo (juce::CommandID commandID, juce::ApplicationCommandInfo& result)
{
    if (commandID == CommandIds::promptForAttribution)
        result.setInfo ("Prompt For Attribution", "Prompts the user for image credit attribution", "General", 0);
    else if (commandID == CommandIds::confirmVerification)
        result.setInfo ("Confirm Verification", "Starts the upload once the verification method is confirmed", "General", 0);
}

bool UploadContainer::perform (const juce::ApplicationCommandTarget::InvocationInfo& info)
{
    if (info.commandID == CommandIds::promptForAttribution)
    {
        promptForAttribution();
        return true;
    }

    if (info.commandID == CommandIds::confirmVerification)
    {
        confirmVerification();
        return true;
    }

    // Tells JUCE that the command was not handled here, so it can try the target from
    // getNextCommandTarget.
    return false;
}

//==============================================================================
void UploadContainer::parentHierarchyChanged()
{
    zarn::ViewportChild::parentHierarchyChanged();

    // Taken off its parent, the page is reset in full, so it does not come back with the old files
    // or ticks. A change further up, with the parent still there, leaves it alone.
    if (getParentComponent() == nullptr)
        reset (true);
}

int UploadContainer::getContentHeight()
{
    // The options and the statements wrap: their heights follow the page's width.
    const auto width = juce::jmax (0, getWidth() - 2 * margin);
    // Swaps the nominal heights for the measured ones: 825 - 200 - 275 leaves 350 for the fixed
    // parts, so options of 180 and terms of 300 give 830 below the file section.
    return selectFiles.getContentHeight() + detailsHeight - optionsHeight - termsHeight + options.getHeightForWidth (width)
        + terms.getHeightForWidth (width);
}

void UploadContainer::paint (juce::Graphics& g)
{
    g.fillAll (zarn::Palette::lightGrey);
}

void UploadContainer::resized()
{
    if (getHeight() < getContentHeight())
    {
        // The width does not change, so the second pass finds the same content height, now
        // reached, and goes on to the layout.
        setSize (getWidth(), getContentHeight()); // runs resized() again
        return;
    }

    auto area = getLocalBounds().withTrimmedLeft (margin).withTrimmedRight (margin).withTrimmedTop (margin);

    selectFiles.setBounds (area.removeFromTop (selectFiles.getContentHeight()));
    area.removeFromTop (gap);
    emails.setBounds (area.removeFromTop (emailsHeight));
    area.removeFromTop (gap);
    // The width left here is the page's less both margins, as in getContentHeight; if the two
    // differed, the texts would wrap differently and the sums would not match.
    options.setBounds (area.removeFromTop (options.getHeightForWidth (area.getWidth())));
    area.removeFromTop (gap);
    terms.setBounds (area.removeFromTop (terms.getHeightForWidth (area.getWidth())));

    // At exactly the content height 350 - 50 - 30 - 150 = 120 is left, giving a gap of 50 and a
    // button of 40. With 60 left the button shrinks to 10, and with 30 the gap takes it all and
    // the button gets 0.
    const auto left = area.getHeight();
    const auto bottomGap = left < 250 ? juce::jmin (50, left) : 50;
    const auto height = left < 250 ? juce::jmin (40, left - bottomGap) : 40;
    const auto width = juce::jmin (120, area.getWidth());
    // Placed from the page's bottom edge, so on a taller page the spare room falls between the
    // terms and the button.
    uploadButton.setBounds (area.getRight() - width, getHeight() - bottomGap - height, width, juce::jmax (0, height));

    // The overlays cover the whole page, margins included, and are sized even while hidden so that
    // they fit when shown.
    verification.setBounds (getLocalBounds());
    attribution.setBounds (getLocalBounds());
}
