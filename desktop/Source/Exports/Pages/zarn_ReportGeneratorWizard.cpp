/*
 * Runs the export from the choice of a report kind to the saved file or sent request. The pages
 * share reportRequest with the wizard; onTypeChosen picks the page for the kind, and that page's
 * button starts a request thread whose completion shows the result. Threads are filled in before
 * launch, and an earlier one is destroyed before its successor is made. One page is visible at a
 * time, and showPage keeps currentPage in step with it, which the size methods rely on. Callbacks
 * of prompts can come late, so they test a SafePointer to the wizard first.
 */
#include "zarn_ReportGeneratorWizard.h"

#include "Alerts/zarn_Alerts.h"
#include "CloudProjects/zarn_CloudProjectAlerts.h"
#include "Exports/Files/zarn_ReportFolders.h"

namespace
{
const juce::Colour background (zarn::Palette::lightGrey);
constexpr auto requestPriority = juce::Thread::Priority::low;

juce::String defaultFailureText()
{
    return "The report could not be generated. Try again later, or contact " + CloudProjectAlerts::supportEmail()
        + " if the issue persists.";
}
} // namespace

// The prompts are held by reference and have to outlive the wizard and its pages.
ReportGeneratorWizard::ReportGeneratorWizard (zarn::Prompts& promptsToUse, UnionReportPages pages)
    : zarn::ViewportChild ("Exports"),
      openFolder ([] (const juce::File& folder) { return zarn::openFolder (folder); }),
      prompts (promptsToUse),
      unionPages (std::move (pages)),
      reportFolder (ReportFolders::defaultFolder())
{
    // The type and file pages get the address of reportRequest, so what the user picks there is
    // seen here without being passed back.
    typePage = std::make_unique<ReportTypeSelectionComponent> (&reportRequest);
    filePage = std::make_unique<ReportFileSelectionComponent> (&reportRequest, reportFolder, prompts);
    adminPrompt = std::make_unique<ReportAdminEntryPrompt>();
    adminNotFoundPrompt = std::make_unique<AdminNotFoundPrompt>();
    acknowledgementPrompt = std::make_unique<AdditionalEntryRequiredPrompt>();

    for (juce::Component* page : { (juce::Component*) typePage.get(), (juce::Component*) filePage.get(),
                                   (juce::Component*) adminPrompt.get(), (juce::Component*) adminNotFoundPrompt.get(),
                                   (juce::Component*) acknowledgementPrompt.get() })
        addChildComponent (page);

    const auto showFilePage = [this] {
        showPage (*filePage);
        scrollViewportTo (0);
    };

    typePage->getNextButton().onClick = [this] { onTypeChosen(); };
    adminPrompt->getNextButton().onClick = [this] { startAdminLookup(); };
    adminNotFoundPrompt->getNextButton().onClick = showFilePage;
    acknowledgementPrompt->getNextButton().onClick = showFilePage;
    filePage->getGenerateButton().onClick = [this] { startReportGeneration(); };

    // Comes last because it uses the pages and handlers set up above.
    reset();
}

ReportGeneratorWizard::~ReportGeneratorWizard() = default;

//==============================================================================
void ReportGeneratorWizard::titleChanged (const juce::String& title)
{
    if (onTitleChanged != nullptr)
        onTitleChanged (title);
}

void ReportGeneratorWizard::reset()
{
    typePage->clearSelection();
    // The notification makes the box's click handler run, which disables "I Understand" again; a
    // silent change would leave it enabled.
    acknowledgementPrompt->acknowledgement.setToggleState (false, juce::sendNotificationSync);

    // The split-sheet and social-media pages need no reset, as onTypeChosen builds them anew for
    // each choice.
    if (unionPage != nullptr)
        unionPage->reset();

    if (sagPage != nullptr)
        sagPage->reset();

    showPage (*typePage);
    scrollViewportTo (0);
    titleChanged ("Exports");
}

bool ReportGeneratorWizard::hasUnsavedInput() const
{
    // Both pages are asked, not just the visible one, since a hidden page can still hold entries.
    for (auto* page : { unionPage.get(), sagPage.get() })
        if (page != nullptr && page->holdsEnteredData())
            return true;

    return false;
}

void ReportGeneratorWizard::prepareToLeave (std::function<void (bool)> proceed)
{
    if (! hasUnsavedInput())
    {
        // With nothing to lose, proceed runs at once, before this method returns.
        proceed (true);
        return;
    }

    juce::Component::SafePointer<ReportGeneratorWizard> safe (this);
    // Only answer 1 lets the caller go on; a wizard deleted in the meantime counts as a no.
    prompts.ask (Alerts::discardUnionForm(), [safe, proceed] (int answer) { proceed (safe != nullptr && answer == 1); });
}

void ReportGeneratorWizard::showPage (juce::Component& page)
{
    for (auto* child : getChildren())
        child->setVisible (false);

    page.setVisible (true);
    // Set before the container lays itself out, because getContentHeight and getNarrowestWidth
    // answer for currentPage.
    currentPage = &page;

    if (auto* container = zarn::findViewportParent (this))
        container->resized();

    // If the container left the wizard's size as it was, resized is not called, so the new page
    // gets its bounds here.
    page.setBounds (getLocalBounds());

    // A component that is not on screen can't take the keyboard focus.
    if (page.isShowing())
        page.grabKeyboardFocus();
}

void ReportGeneratorWizard::addPage (juce::Component& page)
{
    addChildComponent (page);
}

//==============================================================================
void ReportGeneratorWizard::onTypeChosen()
{
    const auto type = reportRequest.reportType;

    if (! type.labelReport && ! type.sessionForm && reportRequest.files.size() > 1)
    {
        // Kinds that are neither label reports nor session forms keep just the first file: of four
        // files, the last three go.
        reportRequest.files.removeRange (1, reportRequest.files.size() - 1);
        reportRequest.files.minimiseStorageOverheads();
        filePage->getFileSelector().refresh();
    }

    titleChanged (type.title);

    // The first list that holds the kind decides the page, so the order of these tests matters if
    // a kind is in more than one; a kind in none goes straight to the file page.
    if (isReportTypeIn (getAdminReportTypes(), type))
    {
        showPage (*adminPrompt);
    }
    else if (isReportTypeIn (getSpreadsheetReportTypes(), type))
    {
        showPage (*acknowledgementPrompt);
    }
    else if (isReportTypeIn (getSplitSheetReportTypes(), type))
    {
        auto page = std::make_unique<SplitSheetGenerator> (type, reportRequest.files, prompts);
        // The assignment deletes the page of an earlier choice, and a deleted component leaves its
        // parent by itself, so it needs no removal.
        splitSheetPage = std::move (page);
        addPage (*splitSheetPage);
        splitSheetPage->onGenerate = [this] { startSplitSheetGeneration(); };
        showPage (*splitSheetPage);
    }
    else if (isReportTypeIn (getUnionReportTypes(), type))
    {
        // A new form page is made for each choice, so its handlers have to be set again below.
        unionPage = unionPages.makeAfmPage (type, reportRequest.files);
        addPage (*unionPage);
        unionPage->onGenerate = [this] { startUnionFormGeneration(); };
        unionPage->onFilesChanged = [this] (const juce::Array<juce::File>& files) { onFilesChanged (files); };
        showPage (*unionPage);
    }
    else if (isReportTypeIn (getSagReportTypes(), type))
    {
        // Unlike the other pages built here, this one is made once and reused, so its handlers are
        // set only then.
        if (sagPage == nullptr)
        {
            sagPage = unionPages.makeSagPage (reportRequest.files);
            addPage (*sagPage);
            sagPage->onGenerate = [this] { startSagReportGeneration(); };
            sagPage->onFilesChanged = [this] (const juce::Array<juce::File>& files) { onFilesChanged (files); };
        }

        showPage (*sagPage);
    }
    else if (isReportTypeIn (getSocialImageReportTypes(), type))
    {
        socialPage = std::make_unique<SocialMediaImageGenerator> (type, reportRequest.files, prompts);
        addPage (*socialPage);
        socialPage->onGenerate = [this] { startSocialImageGeneration(); };
        showPage (*socialPage);
    }
    else
    {
        showPage (*filePage);
    }

    scrollViewportTo (0);
}

void ReportGeneratorWizard::onFilesChanged (const juce::Array<juce::File>& files)
{
    // Stored before the refresh, as the selector works on this same request.
    reportRequest.files = files;
    filePage->getFileSelector().refresh();
}

//==============================================================================
template <typename Thread>
void ReportGeneratorWizard::launch (Thread& thread)
{
    thread.launchThread (requestPriority);
}

void ReportGeneratorWizard::startAdminLookup()
{
    // The id stays empty until the lookup answers.
    reportRequest.admin = { {}, adminPrompt->nameEditor.getText(), adminPrompt->emailEditor.getText(), adminPrompt->labelEditor.getText() };

    // The old thread goes first; assigning over it would build the new one while the old still
    // exists.
    adminLookupThread.reset();
    adminLookupThread = std::make_unique<ARAdminLookupThread> (this);
    adminLookupThread->admin = reportRequest.admin;
    adminLookupThread->completion = [this] { onAdminLookupDone(); };
    launch (*adminLookupThread);
    scrollViewportTo (0);
}

void ReportGeneratorWizard::onAdminLookupDone()
{
    // Copied whatever the status, so the request does not keep an id from an earlier lookup.
    reportRequest.admin.id = adminLookupThread->admin.id;
    const auto status = adminLookupThread->getHttpStatus();

    if (status == 200)
    {
        showPage (*filePage);
        return;
    }

    // The wizard stays on the entry page without a message of its own; any status other than 200
    // and 401 leads to the invitation.
    if (status == 401)
        return;

    adminInviteThread.reset();
    adminInviteThread = std::make_unique<ARAdminInviteThread> (this);
    adminInviteThread->admin = reportRequest.admin;
    // No completion is set: the prompt below shows at once and does not wait for the invitation.
    adminInviteThread->startThread();
    showPage (*adminNotFoundPrompt);
}

void ReportGeneratorWizard::startReportGeneration()
{
    // A folder that can't take the file is refused before anything is asked of the service.
    if (! ReportFolders::checkWritable (reportFolder, prompts))
        return;

    reportThread.reset();
    reportThread = std::make_unique<ReportGenerationThread> (this);
    reportThread->reportId = reportRequest.reportType.id;
    reportThread->reportFolder = reportFolder;
    reportThread->adminId = reportRequest.admin.id;
    reportThread->rinFiles = reportRequest.files;
    // The completion reads the thread through the member, so reportThread must still hold the
    // thread that finished.
    reportThread->completion = [this] { showReportResult (*reportThread); };
    launch (*reportThread);
}

void ReportGeneratorWizard::chooseReportFolder (std::function<void (const juce::File&)> whenChosen)
{
    // The dialog opens at the default folder, and the choice goes only to whenChosen; reportFolder
    // stays as it was.
    prompts.chooseFolder ({ "Select report folder", ReportFolders::defaultFolder(), "*" },
                          [safe = juce::Component::SafePointer<ReportGeneratorWizard> (this), whenChosen] (const juce::File& folder) {
                              // An empty file means no folder was chosen. The wizard is tested
                              // first because the callers' whenChosen holds a plain this.
                              if (safe == nullptr || folder == juce::File())
                                  return;

                              if (ReportFolders::checkWritable (folder, safe->prompts))
                                  whenChosen (folder);
                          });
}

void ReportGeneratorWizard::startFormThread (FormReportGenerationThread& thread, UnionReportPage& page, int reportId,
                                             const juce::File& folder)
{
    thread.reportId = reportId;
    thread.reportFolder = folder;
    // The form is read here, before the launch, so the request carries the entries as they were at
    // this moment.
    thread.form = page.getFormJson();
    // The completion is stored in the thread it refers to, so that reference is good while it
    // runs; the page can go earlier and is held by a SafePointer.
    thread.completion = [this, &thread, safePage = juce::Component::SafePointer<UnionReportPage> (&page)] {
        // A completed request has its page keep the number it carried; a 401 ended the session instead.
        const auto status = thread.status;
        // The status is copied because the result prompt may close after this thread has been
        // replaced.
        showReportResult (thread, [safePage, status] {
            if (safePage != nullptr && status != 401)
                safePage->rememberEnteredNumber();
        });
    };
    launch (thread);
}

void ReportGeneratorWizard::startUnionFormGeneration()
{
    chooseReportFolder ([this] (const juce::File& folder) {
        // The folder is chosen before this runs, so the page is tested now and not when the button
        // was clicked.
        if (unionPage == nullptr)
            return;

        unionThread.reset();
        unionThread = std::make_unique<UnionFormGenerationThread> (this);
        startFormThread (*unionThread, *unionPage, reportRequest.reportType.id, folder);
    });
}

void ReportGeneratorWizard::startSagReportGeneration()
{
    chooseReportFolder ([this] (const juce::File& folder) {
        if (sagPage == nullptr)
            return;

        sagThread.reset();
        sagThread = std::make_unique<SagReportGenerationThread> (this);
        // The id comes from the first entry of the SAG list, which must not be empty, and not from
        // the chosen kind.
        startFormThread (*sagThread, *sagPage, getSagReportTypes().getFirst().id, folder);
    });
}

void ReportGeneratorWizard::startSocialImageGeneration()
{
    // The folder is the one chosen on the page, not reportFolder; the null test has to come first
    // because the page is asked for it.
    if (socialPage == nullptr || ! ReportFolders::checkWritable (socialPage->getImageFolder(), prompts))
        return;

    socialThread.reset();
    socialThread = std::make_unique<SocialMediaImageGeneratorThread> (this);
    socialThread->reportId = reportRequest.reportType.id;
    socialThread->reportFolder = socialPage->getImageFolder();
    socialThread->item = socialPage->getFirstItem();
    socialThread->completion = [this] { showReportResult (*socialThread); };
    launch (*socialThread);
}

void ReportGeneratorWizard::startSplitSheetGeneration()
{
    if (splitSheetPage == nullptr)
        return;

    const auto request = splitSheetPage->getRequest();
    const auto user = zarn::SignedInUser::getUser();

    splitSheetThread.reset();
    splitSheetThread = std::make_unique<SplitSheetGeneratorThread> (this);
    splitSheetThread->reportId = request.reportTypeId;
    splitSheetThread->setRecording (request.rin);
    splitSheetThread->leadWriterName = request.leadWriterName;
    splitSheetThread->requesterName = user.name + " " + user.lastName;
    splitSheetThread->requesterEmail = user.email;
    // This request leaves no file to show, so its result is told here and not through
    // showReportResult.
    splitSheetThread->completion = [this] {
        const auto status = splitSheetThread->getHttpStatus();

        if (status == 200)
            prompts.tell ({ "Signature request created",
                            "The split sheet agreement was created and an e-signature request has been sent to the listed songwriters." });
        else
            prompts.tell (failureAlert (status, splitSheetThread->errorText));
    };
    launch (*splitSheetThread);
}

//==============================================================================
zarn::AlertWindow ReportGeneratorWizard::failureAlert (int status, const juce::String& errorText)
{
    // Status 0 wins over any error text. Status 500 with a text shows that text, and without one
    // the default sentence.
    const auto message = status == 0 ? juce::String ("No internet connection detected. Check the connection, and try again.")
        : errorText.isNotEmpty()     ? errorText
                                     : defaultFailureText();
    return { "Could not generate report", message, "Close" };
}

void ReportGeneratorWizard::showReportResult (const ReportDownloadThread& thread, std::function<void()> whenClosed)
{
    if (thread.status != 200)
    {
        prompts.tell (failureAlert (thread.status, thread.errorText));

        // On failure whenClosed runs as soon as tell returns; after a success it waits for the
        // answer.
        if (whenClosed != nullptr)
            whenClosed();

        return;
    }

    // Copied because the answer can come after the thread is gone.
    const auto written = thread.targetFile;

    prompts.ask ({ "Report generated", "The report was succesfully generated.", "Open containing folder", "Close" },
                 [safe = juce::Component::SafePointer<ReportGeneratorWizard> (this), written, whenClosed] (int answer) {
                     // Only the folder of the file that was written, and only while it is there;
                     // a folder that can't be shown is said so.
                     if (safe != nullptr && answer == 1)
                     {
                         // The tests run left to right, so openFolder is called only for a named
                         // file that exists.
                         const auto opened = written != juce::File() && written.exists() && safe->openFolder != nullptr
                             && safe->openFolder (written.getParentDirectory());

                         if (! opened)
                         {
                             // whenClosed is handed on with this second message, and the return
                             // keeps it from also running below.
                             safe->prompts.tell (Alerts::folderNotOpened (written), whenClosed);
                             return;
                         }
                     }

                     // Reached even when the wizard has been deleted, so whenClosed has to guard
                     // what it touches, as startFormThread does with its page pointer.
                     if (whenClosed != nullptr)
                         whenClosed();
                 });
}

//==============================================================================
int ReportGeneratorWizard::getContentHeight()
{
    // No current page, or one that is not a ViewportChild, gives a height of 0.
    if (auto* page = dynamic_cast<zarn::ViewportChild*> (currentPage))
    {
        // A page's texts wrap: its height is asked at the width it will have.
        if (page->getWidth() != getWidth())
            page->setSize (getWidth(), page->getHeight());

        return page->getContentHeight();
    }

    return 0;
}

int ReportGeneratorWizard::getNarrowestWidth()
{
    // Only the file page can ask for more than the common least width, because of its table.
    if (currentPage != nullptr && currentPage == filePage.get())
        return juce::jmax (narrowestPageWidth, filePage->getNarrowestWidth());

    return narrowestPageWidth;
}

void ReportGeneratorWizard::parentHierarchyChanged()
{
    zarn::ViewportChild::parentHierarchyChanged();

    // Being added to a parent starts the wizard over at the type page; being removed from one does
    // not.
    if (getParentComponent() != nullptr)
        reset();
}

void ReportGeneratorWizard::paint (juce::Graphics& g)
{
    g.fillAll (background);
}

void ReportGeneratorWizard::resized()
{
    if (currentPage != nullptr)
        currentPage->setBounds (getLocalBounds());
}
