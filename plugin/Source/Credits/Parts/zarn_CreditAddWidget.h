#pragma once

#include "Credits/Model/zarn_CreditWriteBack.h"
#include "Frame/zarn_GenericMessageComponent.h"
#include "Frame/zarn_ScreenLookAndFeels.h"
#include "Service/zarn_ProfileLookupThread.h"

/**
    The search of the add-credit page: an e-mail address looked up among the service's profiles
    on a request thread, and the card of the profile found, whose tick box selects it. An
    address without a profile is an invitation the service has sent. It tells its page whether
    it may go on with "enable next" and "disable next".
*/
class CreditAddWidget : public juce::Component, public juce::ActionBroadcaster, public juce::ValueTree::Listener
{
public:
    CreditAddWidget (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo,
                     GenericMessageComponent* messageOverlay);
    ~CreditAddWidget() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    /** Looks the typed address up, or asks for a sign-in over the page when nobody is signed
        in. */
    void startProfileLookup();

    /** The lookup's completion, on the message thread. */
    void profileLookupFinished();

    void emailTextChanged();
    void profileToggleClicked();

    /** Loads the current credit's address, name and tick; repeats the lookup while the page
        is the current screen and someone is signed in. */
    void refreshFromState();

    /** Empties the search for a new credit. */
    void reset();

    void setProfileCardVisible (bool shouldBeVisible);
    void showBubbleMessage (const juce::String& text, int milliseconds);

    /** Whether the text passes as an e-mail address: an "@" after the first character, a "."
        at least two characters after it, and no "." at the end. */
    static bool isEmailAddress (const juce::String& text);

    /** The bubble text for a lookup that failed with this HTTP status (0: no reply). */
    static juce::String lookupErrorText (int status);

    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override;
    void valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child) override;

    /** The profile of the last successful lookup (empty when there is none). */
    const ApiClient::CloudProfile& getFoundProfile() const noexcept { return foundProfile; }

    TextBoxLAF lookAndFeel;
    zarn::ProfileLookupThread lookupThread;
    juce::Label profileFoundLabel;
    juce::ImageButton searchButton;
    juce::TextEditor emailEditor;
    SwipeComponent swipeComponent;
    juce::Label nameLabel, emailLabel;
    juce::ToggleButton profileToggle;

    static constexpr int notEmailMilliseconds = 3000;
    static constexpr int errorMilliseconds = 6000;

private:
    juce::ValueTree emailPart() const;

    /** The session of this machine when it has an address and a token, otherwise none. */
    static ApiClient::User signedInUser();

    ApiClient::CloudProfile foundProfile;
    juce::Image searchIcon, titleImage;
    juce::ValueTree& state;
    juce::UndoManager* creditUndoManager;
    juce::UndoManager* pageUndoManager;
    juce::Font font;
    GenericMessageComponent* messageComponent;
    CreditWriteBack fieldsOnClose;
};
