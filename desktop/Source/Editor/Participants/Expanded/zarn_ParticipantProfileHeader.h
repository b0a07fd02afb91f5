#pragma once

#include "Profiles/zarn_LocalProfileManager.h"

/**
    The dark bar on top of the expanded participant editor: the saved-profile box, a search over
    the saved profiles' names, "Save As Profile" and "Delete Selected Profile". The owner
    connects the two buttons and the box's profile choice.
*/
class ParticipantProfileHeader : public juce::Component
{
public:
    /** Dark editors; regular captions beside icons, semi-bold elsewhere. */
    class Theme : public zarn::DarkTheme
    {
    public:
        Theme();

        juce::Font getLabelFont (juce::Label& label) override;
    };

    /** On the saved profiles; with none, the box lists nothing. */
    explicit ParticipantProfileHeader (zarn::LocalProfileManager* profileManager);
    ~ParticipantProfileHeader() override;

    /** Opens the search over the saved profiles' names in place of the box. */
    void openProfileSearch();

    zarn::LocalProfileBox& getProfileBox() noexcept { return *profileBox; }
    zarn::SvgWithLabel& getSaveAsProfileButton() noexcept { return *saveAsProfileButton; }
    zarn::SvgWithLabel& getDeleteProfileButton() noexcept { return *deleteProfileButton; }
    zarn::SvgButton& getSearchButton() noexcept { return *searchButton; }
    zarn::SearchableStringBox* getSearchBox() const noexcept { return searchBox.get(); }

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void closeProfileSearch();

    std::unique_ptr<zarn::LocalProfileBox> profileBox;
    std::unique_ptr<zarn::SvgWithLabel> saveAsProfileButton;
    std::unique_ptr<zarn::SvgWithLabel> deleteProfileButton;
    std::unique_ptr<zarn::SvgButton> searchButton;
    std::unique_ptr<zarn::SearchableStringBox> searchBox;
    zarn::LocalProfileManager* profileManager = nullptr;
    std::shared_ptr<Theme> theme = zarn::getSharedTheme<Theme>();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParticipantProfileHeader)
};
