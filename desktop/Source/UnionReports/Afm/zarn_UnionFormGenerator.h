#pragma once

#include "zarn_SessionEditorContainer.h"
#include "zarn_UnionFormJson.h"
#include "zarn_UnionFormLoadedRinsComponent.h"
#include "zarn_UnionFormMenus.h"
#include "zarn_UnionFormParticipantsContainer.h"
#include "zarn_UnionFormProgressComponent.h"
#include "zarn_UnionLoadCheck.h"
#include "zarn_UnionRepProfileStore.h"
#include "Api/zarn_ReportType.h"

namespace zarn
{
/**
    The page of the "Exports" screen for the AFM union forms (kinds 18 "B4" and 19 "B9"). Loads
    up to five RIN files of one album, checks them, fills the form from them, imports the
    musicians of the studio the user picks and keeps the record company's representatives
    saved on this machine. Export hands over to the host (onGenerate) once the wizard is ready,
    else marks what is missing.

    The host reads the form with getFormJson() and, once a request has completed, has the
    contract number remembered with rememberContractNumber().
*/
class UnionFormGenerator : public ViewportChild, private juce::ValueTree::Listener
{
public:
    /** The scrolling content: the wizard's progress on top, one section below it. */
    class ContentComponent : public ViewportChild
    {
    public:
        explicit ContentComponent (UnionFormGeneratorState& state);
        ~ContentComponent() override;

        /** Called when the content's height may have changed. */
        std::function<void()> onContentChanged;

        /** Shows the section (owned by the page) below the progress in place of the last one. */
        void showSection (juce::Component& section);

        /** The section shown, or nullptr. */
        juce::Component* getSection() const noexcept { return section.getComponent(); }

        UnionFormProgressComponent& getProgress() const noexcept { return *progress; }

        /** Lays this out again, then whatever holds it. */
        void contentChanged();

        int getContentHeight() override;
        void paint (juce::Graphics& g) override;
        void resized() override;

    private:
        std::unique_ptr<UnionFormProgressComponent> progress;
        juce::Component::SafePointer<juce::Component> section;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ContentComponent)
    };

    /** Builds the page for the kind; loads the files given (without onFilesChanged). The
        representative profiles and the last contract number are read from the folder given (the
        program's data folder when none). */
    UnionFormGenerator (const ReportType& type, const juce::Array<juce::File>& files, Prompts& prompts,
                        const juce::File& dataFolder = {});
    ~UnionFormGenerator() override;

    /** Export was pressed with the form ready: the host requests the document. */
    std::function<void()> onGenerate;

    /** After each use of "Load RIN(s)": the files that loaded; empty after a cancel or a failed
        check. */
    std::function<void (const juce::Array<juce::File>&)> onFilesChanged;

    /** An empty form for a new report: no files, the wizard at its first step. */
    void reset();

    /** Loads at most five of the files into a new form; returns those that loaded, or none when
        the check failed (the page is then left empty). */
    juce::Array<juce::File> loadFiles (const juce::Array<juce::File>& files);

    /** Whether the form holds what the user entered since it was emptied or loaded (text still
        in a box counts): what a reset would discard. */
    bool holdsEnteredData();

    /** Asks for RIN files and loads them, then tells onFilesChanged. */
    void chooseAndLoadFiles();

    /** With the wizard at its last step: sets form_type and calls onGenerate. Else marks what is
        missing and says so. */
    void exportForm (const juce::String& formType);

    /** Fills the musicians, city, state and date from the files for the studio. */
    void importStudio (const juce::String& studioName);

    /** Offers the producers of the loaded files, each name once. */
    void collectProducers();

    /** The "union_form" object of the request. */
    juce::var getFormJson() const { return makeUnionFormJson (state, reportType.id); }

    /** Remembers the entered contract number as the last one sent from this machine. */
    void rememberContractNumber() { sessionDetails->rememberRpno(); }

    const ReportType reportType;
    UnionFormGeneratorState state;

    const juce::Array<LoadedUnionRin>& getLoadedRins() const noexcept { return loadedRins; }
    UnionRepProfileStore& getProfiles() noexcept { return profiles; }
    UnionFormNavigationMenu& getNavigationMenu() const noexcept { return *navigationMenu; }
    UnionFormOperationsMenu& getOperationsMenu() const noexcept { return *operationsMenu; }
    UnionFormLoadedRinsComponent& getLoadedRinsList() const noexcept { return *loadedRinsList; }
    SessionEditorContainer& getSessionDetails() const noexcept { return *sessionDetails; }
    UnionFormParticipantsContainer& getParticipants() const noexcept { return *participants; }
    ContentComponent& getContent() const noexcept { return *content; }
    ProfilePopover& getProfilePopover() const noexcept { return *popover; }
    Viewport& getViewport() noexcept { return viewport; }

    /** The wizard's current step. */
    UnionFormStep& currentStep() const { return content->getProgress().getManager().currentStep(); }

    int getContentHeight() override { return 0; }
    void paint (juce::Graphics& g) override;
    void resized() override;

    static constexpr int maxFiles = 5;

private:
    juce::Array<juce::File> loadFilesIntoForm (const juce::Array<juce::File>& files);
    void saveRepresentativeProfile();
    void refillProfileNames();
    void showProfilesResult (bool ok);
    void clearMarks();
    void setDot (LightMenuToggleButton& button, bool shown);

    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override;
    void valueTreeChildAdded (juce::ValueTree&, juce::ValueTree&) override;
    void valueTreeChildRemoved (juce::ValueTree&, juce::ValueTree&, int) override;

    Prompts& prompts;
    UnionRepProfileStore profiles;
    juce::Array<LoadedUnionRin> loadedRins;
    std::unique_ptr<UnionFormNavigationMenu> navigationMenu;
    std::unique_ptr<UnionFormOperationsMenu> operationsMenu;
    std::unique_ptr<UnionFormLoadedRinsComponent> loadedRinsList;
    Viewport viewport;
    std::unique_ptr<SessionEditorContainer> sessionDetails;
    std::unique_ptr<UnionFormParticipantsContainer> participants;
    std::unique_ptr<ContentComponent> content;
    std::unique_ptr<ProfilePopover> popover;

    // The form as the last reset or load left it.
    juce::ValueTree formAsLoaded;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (UnionFormGenerator)
};
} // namespace zarn
