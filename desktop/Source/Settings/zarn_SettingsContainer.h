#pragma once

#include "Profiles/zarn_LocalProfileManager.h"
#include "zarn_DefaultFolderComponent.h"
#include "zarn_ProfilesComponent.h"

/**
    The "Settings" screen: the "Role Profiles" box (export, import and delete the saved profiles)
    and the "Default Folder" box, with the program's name and version at the bottom.
*/
class SettingsContainer : public zarn::ViewportChild, public zarn::Screen
{
public:
    /** The light theme with DIN 20 for coloured buttons and Montserrat SemiBold 18 for other
        text buttons. */
    class SettingsTheme : public zarn::LightTheme
    {
    public:
        juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
    };

    /** Files, questions and notices go through the prompts. */
    SettingsContainer (zarn::LocalProfileManager& profileManager, zarn::Prompts& prompts);
    ~SettingsContainer() override;

    /** "Orvane Trellisk - Version 4.1.2 - " followed by the rights notice. */
    static juce::String getTitleLine();

    ProfilesComponent& getProfilesComponent() noexcept { return profiles; }
    DefaultFolderComponent& getDefaultFolderComponent() noexcept { return defaultFolder; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void exportProfiles();
    void importProfiles();
    void deleteProfiles();
    void removeAllProfiles();

    zarn::LocalProfileManager& profileManager;
    zarn::Prompts& prompts;
    ProfilesComponent profiles;
    DefaultFolderComponent defaultFolder;
    std::unique_ptr<SettingsTheme> theme;
    zarn::LocalProfileManager::Completion exportCompletion, importCompletion, deleteCompletion;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SettingsContainer)
};
