#pragma once

#include "zarn_SagFormLoadedRinsComponent.h"
#include "zarn_SagFormMenus.h"
#include "zarn_SagFormProgressComponent.h"
#include "zarn_SagParticipantEditor.h"
#include "zarn_SagSessionEditorContainer.h"

namespace zarn
{
/**
    The SAG-AFTRA session report page, a step of the Exports wizard. It loads up to eight RIN
    files of one album, imports the vocalists and producers of the studio the user chooses, and
    leads through the session details and the participants until "Export Session Report" hands
    the form over (onExport, then getFormJson).

    Left (above on a narrow page): the section menu, "Load RIN(s)" / "Export Session Report" and
    the loaded files; right (below): the wizard's progress over the section shown.
*/
class SagFormGenerator : public ViewportChild, private juce::ValueTree::Listener
{
public:
    /** One loaded file: its document and the recording row made from it. */
    struct LoadedRecording
    {
        Rin rin;
        SagRecording recording;
        juce::File file;
    };

    /** Problems of a set of loaded files (checkLoadedSagRecordings). */
    enum LoadProblem
    {
        missingArtistName = 1,
        missingAlbumTitle = 2,
        severalAlbums = 4,
        noVocalists = 8,
        noProducers = 16
    };

    static constexpr int maxFiles = 8;

    /** The section shown beside the menus. */
    class ContentComponent : public ViewportChild
    {
    public:
        explicit ContentComponent (SagFormGeneratorState& form);

        /** Shows the section (the previous one is taken away) and lays out around it. */
        void showSection (juce::Component* section);
        juce::Component* getShownSection() const { return shownSection.get(); }

        std::function<void()> heightChanged;
        SagFormProgressComponent progress;

        void paint (juce::Graphics& g) override;
        void resized() override;
        int getContentHeight() override;

    private:
        void layOutAround();

        juce::WeakReference<juce::Component> shownSection;
    };

    /** files: the wizard's selection, loaded at once when not empty. jobNumberFile: where the last
        job number is kept (empty: jobno.ovd in the program's data folder). */
    SagFormGenerator (Prompts& prompts, const juce::Array<juce::File>& files, const juce::File& jobNumberFile = {});
    ~SagFormGenerator() override;

    /** Called by "Export Session Report" once the wizard has reached its last step. */
    std::function<void()> onExport;

    /** Called after every use of "Load RIN(s)" with the files that loaded and passed the checks
        (an empty list after a cancel or a failed check). */
    std::function<void (const juce::Array<juce::File>&)> onFilesChosen;

    /** Back to the empty form: no files, no professionals, one empty session time. */
    void reset();

    /** The "sag_form" object of the report request. */
    juce::var getFormJson() const { return state.toJson(); }

    /** Remembers the entered job number (when not empty) once a report request has completed. */
    void rememberJobNumber() { sessionEditorContainer.jobNumberEditor.rememberEnteredNumber(); }

    /** Loads the first eight files (after a reset), checks them and fills the form. */
    void loadRinFiles (const juce::Array<juce::File>& files);

    /** Whether the form holds what the user entered since it was emptied or loaded (text still
        in a box counts): what a reset would discard. */
    bool holdsEnteredData();

    /** Takes the chosen studio's address, its vocalists as professionals and every producer. */
    void importFromStudio (const juce::String& studioName);

    /** Hands over when ready; otherwise marks what is missing and says so. */
    void exportSessionReport();

    /** Switches off the dots of what is complete again (and clears frames of filled fields). */
    void refreshNotificationDots();

    /** Frames the missing fields and shows the dots of their sections. */
    void markMissingInformation();

    /** The wizard is in its last step. */
    bool isReady() const;

    /** The problem bits of the loaded files (LoadProblem); 0 for none or nothing loaded. */
    static int checkLoadedSagRecordings (const juce::Array<LoadedRecording>& loaded);

    SagFormGeneratorState& getState() noexcept { return state; }
    const juce::Array<LoadedRecording>& getLoaded() const noexcept { return loaded; }
    SagFormNavigationMenu& getNavigationMenu() noexcept { return navigationMenu; }
    SagFormOperationsMenu& getOperationsMenu() noexcept { return operationsMenu; }
    SagFormLoadedRinsComponent& getLoadedRinsComponent() noexcept { return loadedRinsComponent; }
    SagSessionEditorContainer& getSessionEditorContainer() noexcept { return sessionEditorContainer; }
    SagParticipantEditor& getParticipantEditor() noexcept { return participantEditor; }
    ContentComponent& getContent() noexcept { return content; }
    Viewport& getViewport() noexcept { return viewport; }

    void paint (juce::Graphics& g) override;
    void resized() override;
    int getContentHeight() override { return 0; }

private:
    void loadRinFilesIntoForm (const juce::Array<juce::File>& files);
    void showLoadProblem (int problems);
    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override;
    void valueTreeChildAdded (juce::ValueTree&, juce::ValueTree&) override { formListsChanged(); }
    void valueTreeChildRemoved (juce::ValueTree&, juce::ValueTree&, int) override { formListsChanged(); }
    void formListsChanged();

    Prompts& prompts;
    SagFormGeneratorState state;
    juce::Array<LoadedRecording> loaded;
    SagFormNavigationMenu navigationMenu;
    SagFormOperationsMenu operationsMenu;
    SagFormLoadedRinsComponent loadedRinsComponent;
    Viewport viewport;
    SagSessionEditorContainer sessionEditorContainer;
    SagParticipantEditor participantEditor;
    ContentComponent content;

    // The form as the last reset or load left it.
    juce::ValueTree formAsLoaded;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SagFormGenerator)
};
} // namespace zarn
