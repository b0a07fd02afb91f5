/*
 * Stacks the two settings boxes and carries out the profile actions behind the first one's
 * buttons. A click runs a method here that hands the work to the profile manager, and the
 * completion passed along reports the outcome through the prompts. Deletion has one step more,
 * since the answer to a question decides whether removeAllProfiles runs. The completions and that
 * question's callback hold a SafePointer because they may be called after this screen is gone.
 */
#include "zarn_SettingsContainer.h"

#include "Alerts/zarn_Alerts.h"

namespace
{
constexpr int margin = 50;
constexpr int profilesHeight = 125;
constexpr int boxGap = 25;
constexpr int defaultFolderHeight = 175;
constexpr int titleBandHeight = 100;

zarn::AlertWindow noProfilesFound()
{
    return { "No profiles found", "No participant profiles were found on this computer.", "OK" };
}
} // namespace

juce::Font SettingsContainer::SettingsTheme::getTextButtonFont (juce::TextButton& button, int)
{
    if (dynamic_cast<zarn::ColouredButton*> (&button) != nullptr)
        return zarn::Fonts::getAlteDin1451().withHeight (20.0f);

    return zarn::Fonts::getMontserratSemiBold().withHeight (18.0f);
}

SettingsContainer::SettingsContainer (zarn::LocalProfileManager& manager, zarn::Prompts& promptsToUse)
    : zarn::ViewportChild ("Settings"),
      profileManager (manager),
      prompts (promptsToUse),
      defaultFolder (promptsToUse),
      theme (std::make_unique<SettingsTheme>())
{
    addAndMakeVisible (profiles);
    addAndMakeVisible (defaultFolder);
    setLookAndFeel (theme.get());

    // Capturing this is enough here: the buttons belong to a member, so they cannot outlive the
    // container.
    profiles.getExportButton().onClick = [this] { exportProfiles(); };
    profiles.getImportButton().onClick = [this] { importProfiles(); };
    profiles.getDeleteButton().onClick = [this] { deleteProfiles(); };
}

SettingsContainer::~SettingsContainer()
{
    // The theme is a member and is destroyed before the Component base, so it is detached first;
    // JUCE needs a LookAndFeel to outlive its use by components.
    setLookAndFeel (nullptr);
}

juce::String SettingsContainer::getTitleLine()
{
    return juce::String (JUCE_APPLICATION_NAME_STRING) + " - Version " + JUCE_APPLICATION_VERSION_STRING + " - "
        + juce::String::charToString (0x00a9) + " " + juce::String (juce::Time::getCurrentTime().getYear())
        + " Orvane. All rights reserved.";
}

void SettingsContainer::exportProfiles()
{
    // With no profiles the user gets a notice and the manager is not asked to export.
    if (profileManager.getProfiles().isEmpty())
    {
        prompts.tell (noProfilesFound());
        return;
    }

    // Built on the first export and reused by later ones. It speaks up just for a failed export; a
    // successful one shows no notice from here.
    if (exportCompletion == nullptr)
    {
        exportCompletion = [self = juce::Component::SafePointer<SettingsContainer> (this)] (bool written) {
            if (self != nullptr && ! written)
                self->prompts.tell (Alerts::profilesTransferFailed ("export"));
        };
    }

    profileManager.exportProfiles (prompts, exportCompletion);
}

void SettingsContainer::importProfiles()
{
    if (importCompletion == nullptr)
    {
        importCompletion = [self = juce::Component::SafePointer<SettingsContainer> (this)] (bool written) {
            if (self != nullptr)
                self->prompts.tell (written ? Alerts::profilesImported() : Alerts::profilesTransferFailed ("import"));
        };
    }

    profileManager.importProfiles (prompts, importCompletion);
}

void SettingsContainer::deleteProfiles()
{
    if (profileManager.getProfiles().isEmpty())
    {
        prompts.tell (noProfilesFound());
        return;
    }

    prompts.ask (Alerts::deleteAllProfiles(), [self = juce::Component::SafePointer<SettingsContainer> (this)] (int answer) {
        // Answer 1 is the one that confirms; any other leaves the profiles alone.
        if (self != nullptr && answer == 1)
            self->removeAllProfiles();
    });
}

void SettingsContainer::removeAllProfiles()
{
    if (deleteCompletion == nullptr)
    {
        deleteCompletion = [self = juce::Component::SafePointer<SettingsContainer> (this)] (bool written) {
            if (self != nullptr)
                self->prompts.tell (written ? Alerts::profilesDeleted() : Alerts::profilesNotDeleted());
        };
    }

    profileManager.removeAllProfiles (deleteCompletion);
}

void SettingsContainer::paint (juce::Graphics& g)
{
    g.fillAll (zarn::Palette::lightGrey);

    const auto bandHeight = juce::jmin (getHeight(), titleBandHeight);
    g.setColour (juce::Colours::black);
    g.setFont (zarn::Fonts::getMontserratRegular().withHeight (18.0f));
    g.drawText (getTitleLine(), juce::Rectangle<int> (0, getHeight() - bandHeight, getWidth(), bandHeight),
                juce::Justification::centred, true);
}

void SettingsContainer::resized()
{
    const auto width = juce::jmax (0, getWidth() - 2 * margin);
    // remaining counts down the height inside the margins, so the lower box loses space first. At
    // a height of 300 it starts at 200: the profiles box takes 125, the gap 25, and the folder box
    // gets 50 of its 175, at y 200.
    auto remaining = juce::jmax (0, getHeight() - 2 * margin);

    const auto firstHeight = juce::jmin (remaining, profilesHeight);
    profiles.setBounds (margin, margin, width, firstHeight);
    remaining -= firstHeight;

    const auto gap = juce::jmin (boxGap, remaining);
    remaining -= gap;

    defaultFolder.setBounds (margin, margin + firstHeight + gap, width, juce::jmin (remaining, defaultFolderHeight));
}
