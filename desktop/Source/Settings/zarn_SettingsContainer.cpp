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

SettingsContainer::SettingsContainer (zarn::LocalProfileManager& manager)
    : zarn::ViewportChild ("Settings"), profileManager (manager), theme (std::make_unique<SettingsTheme>())
{
    addAndMakeVisible (profiles);
    addAndMakeVisible (defaultFolder);
    setLookAndFeel (theme.get());

    profiles.getExportButton().onClick = [this] { exportProfiles(); };
    profiles.getImportButton().onClick = [this] { importProfiles(); };
    profiles.getDeleteButton().onClick = [this] { deleteProfiles(); };
}

SettingsContainer::~SettingsContainer()
{
    setLookAndFeel (nullptr);
}

juce::String SettingsContainer::getTitleLine()
{
    return juce::String (JUCE_APPLICATION_NAME_STRING) + " - Version " + JUCE_APPLICATION_VERSION_STRING + " - "
         + juce::String::charToString (0x00a9) + " " + juce::String (juce::Time::getCurrentTime().getYear())
         + " Orvane. All rights reserved.";
}

void SettingsContainer::setQuestion (Question newQuestion)
{
    question = std::move (newQuestion);
}

void SettingsContainer::showNotice (const zarn::AlertWindow& alert)
{
    zarn::AlertWindow::showAsync (alert, this, this, std::function<void()> {});
}

bool SettingsContainer::ask (const zarn::AlertWindow& alert)
{
    if (question != nullptr)
        return question (alert);

    return zarn::AlertWindow::showOkCancel (alert, this, this);
}

void SettingsContainer::exportProfiles()
{
    if (profileManager.getProfiles().isEmpty())
    {
        showNotice (noProfilesFound());
        return;
    }

    if (exportCompletion == nullptr)
    {
        exportCompletion = [self = juce::Component::SafePointer<SettingsContainer> (this)] (bool written)
        {
            if (self != nullptr && ! written)
                self->showNotice (Alerts::profilesTransferFailed ("export"));
        };
    }

    profileManager.exportProfiles (exportCompletion);
}

void SettingsContainer::importProfiles()
{
    if (importCompletion == nullptr)
    {
        importCompletion = [self = juce::Component::SafePointer<SettingsContainer> (this)] (bool written)
        {
            if (self != nullptr)
                self->showNotice (written ? Alerts::profilesImported() : Alerts::profilesTransferFailed ("import"));
        };
    }

    profileManager.importProfiles (importCompletion);
}

void SettingsContainer::deleteProfiles()
{
    if (profileManager.getProfiles().isEmpty())
    {
        showNotice (noProfilesFound());
        return;
    }

    if (! ask (Alerts::deleteAllProfiles()))
        return;

    if (deleteCompletion == nullptr)
    {
        deleteCompletion = [self = juce::Component::SafePointer<SettingsContainer> (this)] (bool written)
        {
            if (self != nullptr)
                self->showNotice (written ? Alerts::profilesDeleted() : Alerts::profilesNotDeleted());
        };
    }

    profileManager.removeAllProfiles (deleteCompletion);
}

void SettingsContainer::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xffe9e9e9));

    const auto bandHeight = juce::jmin (getHeight(), titleBandHeight);
    g.setColour (juce::Colours::black);
    g.setFont (zarn::Fonts::getMontserratRegular().withHeight (18.0f));
    g.drawText (getTitleLine(), juce::Rectangle<int> (0, getHeight() - bandHeight, getWidth(), bandHeight),
                juce::Justification::centred, true);
}

void SettingsContainer::resized()
{
    const auto width = juce::jmax (0, getWidth() - 2 * margin);
    auto remaining = juce::jmax (0, getHeight() - 2 * margin);

    const auto firstHeight = juce::jmin (remaining, profilesHeight);
    profiles.setBounds (margin, margin, width, firstHeight);
    remaining -= firstHeight;

    const auto gap = juce::jmin (boxGap, remaining);
    remaining -= gap;

    defaultFolder.setBounds (margin, margin + firstHeight + gap, width, juce::jmin (remaining, defaultFolderHeight));
}
