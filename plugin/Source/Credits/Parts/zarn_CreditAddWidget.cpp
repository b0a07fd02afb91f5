/*
 * Runs the e-mail search by passing a typed address through a check, a session test and a request
 * thread, then showing the reply as a profile card, an invitation or an error bubble. The address
 * last accepted is kept in emailLabel, even while the card is hidden, and edits are compared with
 * it to decide whether the page may go on. Tree changes reload the fields or empty them for a new
 * credit. The destructor writes the fields back while the controls they are read from still exist.
 */
#include "zarn_CreditAddWidget.h"

#include "zarn_CreditArtwork.h"
#include "Credits/Model/zarn_CreditEditing.h"
#include "Credits/Model/zarn_CreditIds.h"
#include "Credits/Model/zarn_CreditTree.h"
#include "Frame/zarn_Artwork.h"
#include "Frame/zarn_ScreenBases.h"
#include "Processor/zarn_ScreenIds.h"
#include "Processor/zarn_StateIds.h"
#include "Service/zarn_PluginSession.h"
#include "Widgets/zarn_PluginFonts.h"

#include <juce_audio_processors/juce_audio_processors.h>

CreditAddWidget::CreditAddWidget (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo,
                                  GenericMessageComponent* messageOverlay)
    : lookupThread ("Searching profiles...", this),
      searchIcon (CreditArtwork::magnifier (juce::Colours::white)),
      titleImage (Artwork::lettering ("SEARCH BY EMAIL", 226, 56)),
      state (stateRoot),
      creditUndoManager (creditUndo),
      pageUndoManager (pageUndo),
      font (zarn::Fonts::sairaCondensedRegular().withHeight (26.0f)),
      messageComponent (messageOverlay),
      fieldsOnClose (stateRoot, pageUndo)
{
    profileFoundLabel.setText ("PROFILE FOUND", juce::dontSendNotification);

    for (auto [label, colour] : { std::pair { &profileFoundLabel, juce::Colours::white }, std::pair { &nameLabel, juce::Colours::white },
                                  std::pair { &emailLabel, ScreenColours::grey } })
    {
        label->setFont (font);
        label->setColour (juce::Label::textColourId, colour);
    }

    const auto arrow = CreditArtwork::arrow();
    searchButton.setImages (false, true, true, arrow, 1.0f, juce::Colours::white, arrow, 1.0f, ScreenColours::hoverOverlay, {},
                            1.0f, {});
    searchButton.onClick = [this] { startProfileLookup(); };

    emailEditor.setFont (font);
    emailEditor.setTextToShowWhenEmpty ("Search", ScreenColours::placeholderWhite);
    emailEditor.setColour (juce::TextEditor::backgroundColourId, juce::Colours::transparentBlack);
    emailEditor.setColour (juce::TextEditor::outlineColourId, juce::Colours::transparentWhite);
    emailEditor.setColour (juce::TextEditor::focusedOutlineColourId, juce::Colours::transparentWhite);
    emailEditor.setColour (juce::CaretComponent::caretColourId, ScreenColours::lightGrey);
    emailEditor.setJustification (juce::Justification::centredLeft);
    emailEditor.onReturnKey = [this] { startProfileLookup(); };
    emailEditor.onTextChange = [this] { emailTextChanged(); };

    profileToggle.setColour (juce::ToggleButton::textColourId, juce::Colours::white);
    profileToggle.setLookAndFeel (&lookAndFeel);
    profileToggle.onClick = [this] { profileToggleClicked(); };

    for (juce::Component* child : std::initializer_list<juce::Component*> { &profileFoundLabel, &searchButton, &emailEditor,
                                                                            &swipeComponent, &nameLabel, &emailLabel,
                                                                            &profileToggle })
        addAndMakeVisible (child);

    // What the card shows goes into the credit's address part when the editor closes.
    fieldsOnClose.addField (CreditIds::EmailComponent, CreditIds::name, [this] { return juce::var (nameLabel.getText()); });
    fieldsOnClose.addField (CreditIds::EmailComponent, CreditIds::email, [this] { return juce::var (emailLabel.getText()); });
    fieldsOnClose.addField (CreditIds::EmailComponent, CreditIds::isProfileClicked,
                            [this] { return juce::var (profileToggle.getToggleState()); });

    // Registered on the caller's own tree object, which the reference keeps pointing at; the
    // destructor has to remove the listener from that same object. Changes in nested trees arrive
    // here too.
    state.addListener (this);
    refreshFromState();
}

CreditAddWidget::~CreditAddWidget()
{
    // Comes first because the registered readers take their values from the labels and the tick
    // box, which are destroyed as members after this body.
    fieldsOnClose.writeChangedFields();
    state.removeListener (this);
    // JUCE expects a component to let go of a custom look before that look is destroyed.
    profileToggle.setLookAndFeel (nullptr);
}

void CreditAddWidget::paint (juce::Graphics& g)
{
    g.drawImage (titleImage, 0, 0, 154, 28, 0, 0, 310, 56);
    const juce::Rectangle<float> frame (2.0f, 40.0f, 336.0f, 58.0f);
    g.setColour (ScreenColours::shade);
    g.fillRoundedRectangle (frame, 30.0f);
    g.setColour (ScreenColours::purple);
    g.drawRoundedRectangle (frame, 30.0f, 2.0f);
    g.drawImage (searchIcon, 26, 58, 22, 22, 0, 0, 44, 44);
}

void CreditAddWidget::resized()
{
    emailEditor.setBounds (67, 55, 220, 26);
    searchButton.setBounds (295, 63, 23, 18);
    profileFoundLabel.setBounds (10, 114, 111, 32);
    profileToggle.setBounds (10, 153, 30, 30);
    nameLabel.setBounds (59, 153, 250, 32);
    emailLabel.setBounds (59, 181, 250, 32);
    // Shares the area of the profile card, so setProfileCardVisible shows one or the other.
    swipeComponent.setBounds (0, 114, 340, SwipeComponent::contentHeight);
}

// Gives an invalid tree when the credit or its address part is absent; reading a property of that
// yields an empty value, so callers that just read need no test.
juce::ValueTree CreditAddWidget::emailPart() const
{
    return CreditTree::findCurrentCredit (state).getChildWithName (CreditIds::EmailComponent);
}

bool CreditAddWidget::isEmailAddress (const juce::String& text)
{
    const auto at = text.indexOfChar ('@');
    const auto dot = text.lastIndexOfChar ('.');
    return at >= 1 && dot >= at + 2 && ! text.endsWithChar ('.');
}

juce::String CreditAddWidget::lookupErrorText (int status)
{
    if (status == 401)
        return "Your sign-in has expired. Sign in again to search profiles.";

    if (status >= 500 && status <= 599)
        return "The profile search failed on the service (error " + juce::String (status) + "). Try again later.";

    // A 200 gets here when its body was no JSON object, since profileLookupFinished has already
    // dealt with a readable one.
    if (status == 200)
        return "The profile search gave an answer that could not be read. Try again later.";

    return ApiClient::connectionErrorText (status);
}

// Serves the arrow button, the return key and the search posted by refreshFromState. It ends in
// one of three ways: a rejected address, a started lookup, or the sign-in brought to the front.
void CreditAddWidget::startProfileLookup()
{
    const auto text = emailEditor.getText();

    if (! isEmailAddress (text))
    {
        // A rejected address also drops the earlier result, so the card can't stand beside text it
        // doesn't belong to. An empty field does this without a bubble.
        foundProfile = {};
        setProfileCardVisible (false);

        if (text.isNotEmpty())
            showBubbleMessage ("Not an email", notEmailMilliseconds);

        return;
    }

    // One lookup at a time: the progress window is up while one runs.
    if (lookupThread.isThreadRunning())
        return;

    const auto user = signedInUser();

    if (user.email.isNotEmpty())
    {
        // The request is filled in before the launch, and the running check above keeps a lookup
        // in progress from having its address or user replaced.
        lookupThread.lookup = text;
        lookupThread.user = user;
        // The safe pointer turns the completion into nothing if the widget has been deleted by
        // then.
        lookupThread.onComplete = [safe = juce::Component::SafePointer<CreditAddWidget> (this)] {
            if (safe != nullptr)
                safe->profileLookupFinished();
        };
        lookupThread.launchThread();
        return;
    }

    // The sign-in lies over this page, which stays the current screen: closing it comes back
    // here.
    if (auto* editor = findParentComponentOfClass<juce::AudioProcessorEditor>())
        for (auto* child : editor->getChildren())
            if (child->getComponentID() == ScreenIds::LoginComponent)
            {
                child->setVisible (true);
                child->toFront (true);
            }

    // Cleared silently, so profileToggleClicked doesn't run and the credit isn't written at this
    // point.
    profileToggle.setToggleState (false, juce::dontSendNotification);
}

// Reads the session file on each call, so a sign-in made meanwhile counts at the next search. A
// session lacking either the address or the token becomes an empty user, which lets callers test
// the address alone.
ApiClient::User CreditAddWidget::signedInUser()
{
    auto user = ApiClient::readSession (PluginSession::file());
    return user.email.isNotEmpty() && user.token.isNotEmpty() ? user : ApiClient::User {};
}

void CreditAddWidget::profileLookupFinished()
{
    const auto& response = lookupThread.response;

    // A reply that is no JSON object is a damaged one, not an empty profile.
    if (response.status == 200 && response.json.isObject())
    {
        auto profile = ApiClient::parseCloudProfile (response.json, lookupThread.lookup);
        // The name is taken before the profile is moved into foundProfile below.
        nameLabel.setText (profile.legalName, juce::dontSendNotification);
        emailLabel.setText (emailEditor.getText(), juce::dontSendNotification);
        foundProfile = std::move (profile);
        // A found profile doesn't send "enable next" by itself; that is left to the tick box.
        setProfileCardVisible (true);
        return;
    }

    foundProfile = {};
    const auto text = emailEditor.getText();

    // Both 201 to 299 and 404 count as an address without a profile. A 200 with an unreadable body
    // falls to the error branch instead.
    if ((response.status > 200 && response.status <= 299) || response.status == 404)
    {
        // The invitation is announced just for an address that differs from the one stored in the
        // credit, so repeating the search for a stored address opens no second message.
        if (emailPart()[CreditIds::email].toString() != text)
        {
            if (messageComponent != nullptr)
            {
                messageComponent->title.setText (juce::String ("Email Invite Sent").toUpperCase(), juce::dontSendNotification);
                messageComponent->message.setText ("An email invite has been sent to the following email: \n" + text,
                                                   juce::dontSendNotification);
                messageComponent->setVisible (true);
            }

            // Set although the card stays hidden: emailTextChanged compares against this label,
            // and fieldsOnClose reads the address from it.
            emailLabel.setText (text, juce::dontSendNotification);
        }

        // Sent for a repeated address as well, because an invited person has no profile to tick.
        sendActionMessage ("enable next");
    }
    else
    {
        showBubbleMessage (lookupErrorText (response.status), errorMilliseconds);
    }

    setProfileCardVisible (false);
}

// Typing anything other than the accepted address blocks the page until a lookup or a tick enables
// it again. Returning to the accepted text sends nothing.
void CreditAddWidget::emailTextChanged()
{
    if (emailEditor.getText() != emailLabel.getText())
        sendActionMessage ("disable next");
}

void CreditAddWidget::profileToggleClicked()
{
    const auto credit = CreditTree::findCurrentCredit (state);
    // The undo manager is chosen for this particular credit, with the widget's own one passed in
    // as a candidate.
    auto* undo = CreditEditing::creditEditUndoManager (credit, creditUndoManager);
    const auto on = profileToggle.getToggleState();
    sendActionMessage (on ? "enable next" : "disable next");

    // The property written here isn't one that valueTreePropertyChanged reacts to, so a tick
    // doesn't reload the fields.
    if (auto part = credit.getChildWithName (CreditIds::EmailComponent); part.isValid())
        part.setProperty (CreditIds::isProfileClicked, on, undo);
}

void CreditAddWidget::refreshFromState()
{
    const auto credit = CreditTree::findCurrentCredit (state);
    const auto part = credit.getChildWithName (CreditIds::EmailComponent);
    const auto email = part[CreditIds::email].toString();

    // The editor posts its change callback, which runs after emailLabel has received the same
    // address below, so loading a credit doesn't look like an edit.
    emailEditor.setText (email, true);
    nameLabel.setText (part[CreditIds::name].toString(), juce::dontSendNotification);
    emailLabel.setText (email, juce::dontSendNotification);

    // Only a search the user starts asks for a sign-in. The search is posted: a refresh also
    // runs while the host builds the editor, before the window's messages are the editor's.
    if (state[StateIds::currentComponent].toString() == ScreenIds::AddCreditScreenSearchComponent && signedInUser().email.isNotEmpty())
        juce::MessageManager::callAsync ([safe = juce::Component::SafePointer<CreditAddWidget> (this)] {
            if (safe != nullptr)
                safe->startProfileLookup();
        });

    // Silent, so loading a stored tick doesn't write it back to the tree; the page is told
    // separately below.
    profileToggle.setToggleState ((bool) part[CreditIds::isProfileClicked], juce::dontSendNotification);
    setProfileCardVisible (email.isNotEmpty());
    sendActionMessage (profileToggle.getToggleState() ? "enable next" : "disable next");
    // Comes after the labels and the tick box hold this credit's values, since the registered
    // readers return what those show.
    fieldsOnClose.loaded (credit);
}

void CreditAddWidget::reset()
{
    emailEditor.setText ({}, true);
    // Notifies on purpose: unticking a ticked box runs profileToggleClicked, which stores false in
    // the current credit and sends "disable next". A box that is already clear causes no callback.
    profileToggle.setToggleState (false, juce::sendNotification);
    foundProfile = {};
    setProfileCardVisible (false);
    // The card's texts belong to the credit shown before.
    nameLabel.setText ({}, juce::dontSendNotification);
    emailLabel.setText ({}, juce::dontSendNotification);
    // Follows the clearing of the labels, so the fields are taken as loaded in their empty state.
    fieldsOnClose.loadedCurrentCredit();
}

void CreditAddWidget::setProfileCardVisible (bool shouldBeVisible)
{
    for (auto* child : std::initializer_list<juce::Component*> { &nameLabel, &emailLabel, &profileToggle, &profileFoundLabel })
        child->setVisible (shouldBeVisible);

    swipeComponent.setVisible (! shouldBeVisible);
}

void CreditAddWidget::showBubbleMessage (const juce::String& text, int milliseconds)
{
    ScreenParts::showBubble (*this, text, font, emailEditor, milliseconds, juce::BubbleComponent::below);
}

// The refresh toggle counts whatever its new value, as its change is the signal. isBeingModified
// counts when it turns true on the current credit; turning false, or a change on another credit,
// is ignored.
void CreditAddWidget::valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property)
{
    if (property == StateIds::loadFromRINRefreshToggle
        || (property == CreditIds::isBeingModified && (bool) tree[property] && tree == CreditTree::findCurrentCredit (state)))
        refreshFromState();
}

void CreditAddWidget::valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree&)
{
    // Limits the reset to a child added directly to the state's own CreditGroup, so parts added
    // deeper inside a credit leave the search alone.
    if (parent.hasType (StateIds::CreditGroup) && parent.getParent() == state)
        reset();
}
