#pragma once

#include "Album/zarn_AlbumBuilder.h"
#include "Album/zarn_NewAlbumWizard.h"
#include "zarn_EditorCommandTarget.h"
#include "zarn_EditorContentComponent.h"
#include "zarn_EditorLoadedRinsComponent.h"
#include "zarn_EditorNavigationMenu.h"
#include "zarn_EditorOperationsMenu.h"

/**
    The "Zedaruv Edivuro" screen: a dark left column with the page menu, the file menu and the
    list of open files, and the shown page of the selected file beside it. A thin layer over
    the editor's state and commands.
*/
class EditorContainer : public EditorCommandTarget, public NewAlbumWizard::Listener
{
public:
    /** New files are named in the folder of the saved-profile file. */
    EditorContainer (juce::ApplicationCommandManager& commandManager, zarn::LocalProfileManager& savedProfiles,
                     zarn::Prompts& prompts);
    ~EditorContainer() override;

    /** After the required-information check, lays the album wizard over the whole window,
        filled from the shown document. */
    /** The participants page, with the participant's editor opened and scrolled to. */
    void showParticipant (const juce::ValueTree& participant) override;

    void showNewAlbumWizard() override;
    void closeNewAlbumWizard() override;

    /** The album wizard, or nullptr. */
    NewAlbumWizard* getNewAlbumWizard() const noexcept { return albumWizard.get(); }

    /** Asks for a folder, asks once before replacing files there, writes one file per track
        from the shown document and opens them; tells the user when a file is not written. */
    void createAlbum (const juce::String& artistName, const juce::String& albumTitle,
                      const juce::StringArray& trackNames) override;

    EditorNavigationMenu& getNavigationMenu() noexcept { return *navigationMenu; }
    EditorOperationsMenu& getOperationsMenu() noexcept { return *operationsMenu; }
    EditorLoadedRinsComponent& getLoadedRins() noexcept { return *loadedRins; }
    EditorContentComponent& getContent() noexcept { return *content; }

    void paint (juce::Graphics& g) override;
    void resized() override;

    static constexpr int leftColumnWidth = 240;

protected:
    /** The screen and its five pages, also those not shown. */
    juce::Array<juce::Component*> getEditingAreas() override;

private:
    void rinFileSelected (const juce::String& path);
    void writeAlbum (AlbumBuilder builder, const juce::File& folder);

    std::unique_ptr<EditorNavigationMenu> navigationMenu;
    std::unique_ptr<EditorOperationsMenu> operationsMenu;
    std::unique_ptr<EditorLoadedRinsComponent> loadedRins;
    std::unique_ptr<EditorContentComponent> content;
    std::unique_ptr<NewAlbumWizard> albumWizard;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditorContainer)
};
