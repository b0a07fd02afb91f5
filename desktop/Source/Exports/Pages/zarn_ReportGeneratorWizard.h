#pragma once

#include "zarn_AdditionalEntryRequiredPrompt.h"
#include "zarn_AdminNotFoundPrompt.h"
#include "zarn_ReportAdminEntryPrompt.h"
#include "zarn_ReportFileSelectionComponent.h"
#include "zarn_ReportTypeSelectionComponent.h"
#include "zarn_SocialMediaImageGenerator.h"
#include "zarn_SplitSheetGenerator.h"
#include "zarn_UnionReportPage.h"
#include "Exports/Threads/zarn_ARAdminThreads.h"
#include "Exports/Threads/zarn_FormReportGenerationThread.h"
#include "Exports/Threads/zarn_ReportGenerationThread.h"
#include "Exports/Threads/zarn_SocialMediaImageGeneratorThread.h"
#include "Exports/Threads/zarn_SplitSheetGeneratorThread.h"
#include "Navigation/zarn_ScreenWidth.h"

/**
    The "Exports" screen: a wizard that shows one page at a time. The type page leads, by the
    chosen kind, to the A&R administrator prompt, the spreadsheet acknowledgement, a generator
    page of its own (split sheet, AFM form, SAG-AFTRA report, social-media image) or the RIN
    file page; the final button starts the request thread of the route, and its completion tells
    the user the outcome. Each time the screen is shown it starts again at the type page; the
    chosen files, the administrator and the report folder stay. Leaving a union form that holds
    what the user entered asks first. The pages read whole narrower
    than the usual screen width and say so.
*/
class ReportGeneratorWizard final : public zarn::ViewportChild, public zarn::Screen, public ScreenWidth
{
public:
    explicit ReportGeneratorWizard (zarn::Prompts& prompts, UnionReportPages unionPages = UnionReportPages::placeholders());
    ~ReportGeneratorWizard() override;

    /** Told the text to show as the screen's title. */
    std::function<void (const juce::String&)> onTitleChanged;

    /** Shows a folder in the file manager ("Open containing folder"); tests replace it. */
    std::function<bool (const juce::File&)> openFolder;

    /** Back to the type page with nothing ticked. */
    void reset();

    /** True when a union form holds what the user entered: the next showing resets it. */
    bool hasUnsavedInput() const override;

    /** Asks before a union form holding what the user entered is left to its reset: "Discard"
        lets the screen go, "Stay" and Escape keep it. */
    void prepareToLeave (std::function<void (bool)> proceed) override;

    /** Hides every page but this one and lays the screen out for it. */
    void showPage (juce::Component& page);

    /** The narrowest the pages read whole at (the file page's table may need more). */
    static constexpr int narrowestPageWidth = 640;

    int getNarrowestWidth() override;

    //==============================================================================
    void onTypeChosen();
    void onFilesChanged (const juce::Array<juce::File>& files);
    void startAdminLookup();
    void onAdminLookupDone();
    void startReportGeneration();
    void startUnionFormGeneration();
    void startSagReportGeneration();
    void startSocialImageGeneration();
    void startSplitSheetGeneration();

    /** The outcome of a downloading thread: "Report generated" (with "Open containing folder")
        or "Could not generate report". whenClosed runs once the alert has been answered. */
    void showReportResult (const ReportDownloadThread& thread, std::function<void()> whenClosed = {});

    /** "Could not generate report" for a status and the thread's error text. */
    static zarn::AlertWindow failureAlert (int status, const juce::String& errorText);

    //==============================================================================
    ReportRequest& getRequest() noexcept { return reportRequest; }
    juce::File& getReportFolder() noexcept { return reportFolder; }
    juce::Component* getCurrentPage() const noexcept { return currentPage; }

    ReportTypeSelectionComponent& getTypePage() noexcept { return *typePage; }
    ReportFileSelectionComponent& getFilePage() noexcept { return *filePage; }
    ReportAdminEntryPrompt& getAdminPrompt() noexcept { return *adminPrompt; }
    AdminNotFoundPrompt& getAdminNotFoundPrompt() noexcept { return *adminNotFoundPrompt; }
    AdditionalEntryRequiredPrompt& getAcknowledgementPrompt() noexcept { return *acknowledgementPrompt; }
    UnionReportPage* getUnionPage() const noexcept { return unionPage.get(); }
    UnionReportPage* getSagPage() const noexcept { return sagPage.get(); }
    SocialMediaImageGenerator* getSocialPage() const noexcept { return socialPage.get(); }
    SplitSheetGenerator* getSplitSheetPage() const noexcept { return splitSheetPage.get(); }

    ARAdminLookupThread* getAdminLookupThread() const noexcept { return adminLookupThread.get(); }
    ARAdminInviteThread* getAdminInviteThread() const noexcept { return adminInviteThread.get(); }
    ReportGenerationThread* getReportThread() const noexcept { return reportThread.get(); }
    FormReportGenerationThread* getUnionThread() const noexcept { return unionThread.get(); }
    FormReportGenerationThread* getSagThread() const noexcept { return sagThread.get(); }
    SocialMediaImageGeneratorThread* getSocialThread() const noexcept { return socialThread.get(); }
    SplitSheetGeneratorThread* getSplitSheetThread() const noexcept { return splitSheetThread.get(); }

    //==============================================================================
    /** The current page's content height; 0 without one. */
    int getContentHeight() override;

    void parentHierarchyChanged() override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void titleChanged (const juce::String& title);
    void addPage (juce::Component& page);
    void chooseReportFolder (std::function<void (const juce::File&)> whenChosen);
    void startFormThread (FormReportGenerationThread& thread, UnionReportPage& page, int reportId, const juce::File& folder);
    template <typename Thread>
    void launch (Thread& thread);

    zarn::Prompts& prompts;
    UnionReportPages unionPages;

    ReportRequest reportRequest;
    juce::File reportFolder;

    std::unique_ptr<ReportTypeSelectionComponent> typePage;
    std::unique_ptr<ReportFileSelectionComponent> filePage;
    std::unique_ptr<ReportAdminEntryPrompt> adminPrompt;
    std::unique_ptr<AdminNotFoundPrompt> adminNotFoundPrompt;
    std::unique_ptr<AdditionalEntryRequiredPrompt> acknowledgementPrompt;
    std::unique_ptr<UnionReportPage> unionPage;
    std::unique_ptr<UnionReportPage> sagPage;
    std::unique_ptr<SocialMediaImageGenerator> socialPage;
    std::unique_ptr<SplitSheetGenerator> splitSheetPage;

    juce::Component* currentPage = nullptr;

    // Declared after the pages: they go first.
    std::unique_ptr<ARAdminLookupThread> adminLookupThread;
    std::unique_ptr<ARAdminInviteThread> adminInviteThread;
    std::unique_ptr<ReportGenerationThread> reportThread;
    std::unique_ptr<FormReportGenerationThread> unionThread;
    std::unique_ptr<FormReportGenerationThread> sagThread;
    std::unique_ptr<SocialMediaImageGeneratorThread> socialThread;
    std::unique_ptr<SplitSheetGeneratorThread> splitSheetThread;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ReportGeneratorWizard)
};
