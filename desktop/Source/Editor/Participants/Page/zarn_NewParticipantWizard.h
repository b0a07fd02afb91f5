#pragma once

#include "Profiles/zarn_LocalProfileManager.h"

/**
    The panel below the participants that adds one: look-up by e-mail address or profile code,
    "Enter Manually", a saved profile, or "Cancel". The page connects the callbacks.
*/
class NewParticipantWizard : public juce::Component, private juce::TextEditor::Listener
{
public:
    /** Roboto labels (the title 24, the e-mail caption 16, the others 15) and the invite toggle
        drawn as the framework's toggle with this theme's tick box. */
    class Theme : public zarn::LightTheme
    {
    public:
        explicit Theme (NewParticipantWizard& wizard);

        juce::Font getLabelFont (juce::Label& label) override;
        void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool shouldDrawButtonAsHighlighted,
                               bool shouldDrawButtonAsDown) override;

    private:
        NewParticipantWizard& wizard;
    };

    explicit NewParticipantWizard (zarn::LocalProfileManager& profiles);
    ~NewParticipantWizard() override;

    /** After the wizard's own handling of a change of the e-mail field's text. */
    std::function<void (const juce::String& text)> onEmailTextChanged;
    /** "Next >" was clicked. */
    std::function<void()> onNext;
    std::function<void()> onCancel;
    std::function<void()> onEnterManually;
    /** A saved profile was chosen in the saved-profile box or its search. */
    std::function<void (const zarn::LocalProfile& profile)> onProfileChosen;

    juce::TextEditor& getEmailField() noexcept;
    juce::Button& getNextButton() noexcept;
    bool isInviteTicked() const;
    void focusEmailField();

    juce::ToggleButton& getInviteToggle() noexcept { return inviteToggle; }
    juce::Button& getEnterManuallyButton() noexcept { return manualButton; }
    juce::Button& getCancelButton() noexcept { return cancelButton; }
    juce::Button& getSearchButton() noexcept { return searchButton; }
    zarn::LocalProfileBox& getProfileBox() noexcept { return profileBox; }

    /** The search over the saved profiles' names while it is open, else nullptr. */
    zarn::SearchableStringBox* getSearchBox() const noexcept { return searchBox.get(); }

    /** Opens the search over the saved profiles' names over the saved-profile box (the search
        button's action); nothing opens while there are no profiles. */
    void openProfileSearch();

    /** The height that shows every text whole at the width (its help text wraps): 300 at least. */
    int getHeightForWidth (int width);

    void paint (juce::Graphics& g) override;
    void resized() override;
    bool keyPressed (const juce::KeyPress& key) override;

private:
    void textEditorTextChanged (juce::TextEditor&) override;
    void textEditorReturnKeyPressed (juce::TextEditor&) override;
    void textEditorEscapeKeyPressed (juce::TextEditor&) override;

    void clickNextIfEnabled();
    void closeProfileSearch();

    /** The width of the help text beside the saved-profile box, and the height it takes there. */
    static int getDescriptionWidth (int width);
    int getDescriptionHeight (int width);

    juce::Label titleLabel { {}, "Enter participant's email" };
    juce::Label descriptionLabel { {}, "Entering email will search for an online profile and send an invite if none exists.\n"
                                       "A saved profile may also be selected at this time." };
    zarn::LocalProfileBox profileBox;
    juce::Label emailLabel { {}, "Participant's email address" };
    juce::TextEditor emailField;
    juce::ToggleButton inviteToggle { "Invite user if no profile found" };
    zarn::SecondaryActionButton manualButton { "Enter Manually" };
    zarn::SecondaryActionButton cancelButton { "Cancel" };
    zarn::PrimaryActionButton nextButton { "Next >" };
    Theme theme { *this };
    zarn::SvgButton searchButton;
    std::unique_ptr<zarn::SearchableStringBox> searchBox;
    zarn::LocalProfileManager& profileManager;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NewParticipantWizard)
};
