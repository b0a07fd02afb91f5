#pragma once

#include "zarn_ChooserListItemContainer.h"

/**
    "Select name to credit": shown when a found profile works under several names. The user
    picks one and presses "Next >" (or Return); Up and Down move the selection. The chooser
    changes no data: it reports through onNameSelected and onCancel, and its owner deletes it.
*/
class ParticipantAliasChooser : public zarn::PopoverComponent
{
public:
    /** Scroll-bar thumb FF777777; the title in Montserrat Bold 24, the subtitle in Roboto 20. */
    class Theme : public zarn::LightTheme
    {
    public:
        explicit Theme (ParticipantAliasChooser& chooser);
        juce::Font getLabelFont (juce::Label& label) override;

    private:
        ParticipantAliasChooser& chooser;
    };

    /** One item per name, in the given order. */
    explicit ParticipantAliasChooser (const juce::StringArray& names);
    ~ParticipantAliasChooser() override;

    std::function<void()> onCancel;
    std::function<void (const juce::String& name)> onNameSelected;

    AliasListItemContainer& getList() noexcept { return list; }
    juce::Viewport& getViewport() noexcept { return viewport; }
    zarn::PrimaryActionButton& getNextButton() noexcept { return nextButton; }
    zarn::SecondaryActionButton& getCancelButton() noexcept { return cancelButton; }

    bool editsDocument() const override { return true; }

    void dismiss() override
    {
        if (onCancel != nullptr)
            onCancel();
    }

    bool keyPressed (const juce::KeyPress& key) override;
    void resized() override;

private:
    void moveSelection (int step);

    Theme theme { *this };
    juce::Label titleLabel { {}, "Select name to credit" };
    juce::Label subtitleLabel { {}, "User works under multiple names" };
    juce::Viewport viewport;
    AliasListItemContainer list;
    zarn::PrimaryActionButton nextButton { "Next >" };
    zarn::SecondaryActionButton cancelButton { "Cancel" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParticipantAliasChooser)
};
