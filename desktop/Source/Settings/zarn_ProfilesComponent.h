#pragma once

#include <zarn_widgets/zarn_widgets.h>

/** The settings screen's "Role Profiles" box: export, import and delete the saved participant
    profiles. The owner sets the buttons' clicks. */
class ProfilesComponent : public juce::Component
{
public:
    ProfilesComponent();

    zarn::PrimaryActionButton& getExportButton() noexcept { return exportButton; }
    zarn::PrimaryActionButton& getImportButton() noexcept { return importButton; }
    zarn::SecondaryActionButton& getDeleteButton() noexcept { return deleteButton; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    zarn::PrimaryActionButton exportButton { "EXPORT PROFILES" };
    zarn::PrimaryActionButton importButton { "IMPORT PROFILES" };
    zarn::SecondaryActionButton deleteButton { "DELETE PROFILES" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProfilesComponent)
};

/** Paints a settings box: white, a 1 px FF777777 outline and its title at the top left. */
void paintSettingsBox (juce::Graphics& g, juce::Component& box, const juce::String& title);
