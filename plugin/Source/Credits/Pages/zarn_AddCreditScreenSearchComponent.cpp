/*
 * Runs the search step of a credit: the widget looks up a profile, and its action messages switch
 * the next button. Next copies the found profile into the current credit's email and roles parts,
 * then opens a popup for each matter the user still has to settle. It goes on to the roles page
 * itself only if no popup is showing. Back and skip first undo the page's current transaction.
 */
#include "zarn_AddCreditScreenSearchComponent.h"

#include "Credits/Model/zarn_CreditIds.h"
#include "Credits/Model/zarn_CreditTree.h"
#include "Processor/zarn_ScreenIds.h"
#include "Processor/zarn_StateIds.h"

AddCreditScreenSearchComponent::AddCreditScreenSearchComponent (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo,
                                                                juce::UndoManager* pageUndo, GenericMessageComponent* messageOverlay)
    : AddCreditBaseComponent (stateRoot, creditUndo, pageUndo),
      widget (stateRoot, creditUndo, pageUndo, messageOverlay),
      aliasPopup (*this, stateRoot, creditUndo, pageUndo),
      studioPopup (*this, stateRoot, creditUndo, pageUndo),
      publishersPopup (*this, stateRoot, creditUndo, pageUndo)
{
    titleLabel.setText ("ADD RECORDING CREDIT", juce::dontSendNotification);
    titleLabel.setFont (secondFont.withHeight (32.0f));
    titleLabel.setJustificationType (juce::Justification::centred);
    addAndMakeVisible (titleLabel);

    for (auto* button : { &nextButton, &cancelButton, &skipButton })
        button->setVisible (true);

    addAndMakeVisible (widget);
    widget.addActionListener (this);
    // Sets the starting state from the toggle; later changes arrive through
    // actionListenerCallback().
    nextButton.setEnabled (widget.profileToggle.getToggleState());

    // Added hidden, and later children lie on top: if several open together, the alias popup
    // covers the studio popup, which covers the publishers popup.
    addChildComponent (publishersPopup);
    addChildComponent (studioPopup);
    addChildComponent (aliasPopup);
}

AddCreditScreenSearchComponent::~AddCreditScreenSearchComponent()
{
    widget.removeActionListener (this);
}

void AddCreditScreenSearchComponent::resized()
{
    AddCreditBaseComponent::resized();
    titleLabel.setBounds (0, 82, getWidth(), 32);
    widget.setBounds (58, 135, 345, 350);

    for (auto* popup : std::initializer_list<juce::Component*> { &aliasPopup, &studioPopup, &publishersPopup })
        popup->setBounds (getLocalBounds());
}

void AddCreditScreenSearchComponent::refreshFromState()
{
    // A popup left visible would also keep nextButtonClicked() from moving on to the roles page.
    for (auto* popup : std::initializer_list<juce::Component*> { &aliasPopup, &studioPopup, &publishersPopup })
        popup->setVisible (false);
}

void AddCreditScreenSearchComponent::actionListenerCallback (const juce::String& message)
{
    // Any message other than "enable next" disables the button.
    nextButton.setEnabled (message == "enable next");
}

void AddCreditScreenSearchComponent::nextButtonClicked()
{
    pageUndoManager->clearUndoHistory();

    auto credit = currentCredit();
    auto* undo = creditEditUndoManager();
    const auto profile = widget.getFoundProfile();
    // Without a current credit both parts are invalid and nothing is written, but the popups and
    // the screen change below still follow.
    auto emailPart = credit.getChildWithName (CreditIds::EmailComponent);
    auto rolesPart = credit.getChildWithName (CreditIds::RolesComponent);

    if (emailPart.isValid())
        emailPart.setProperty (CreditIds::email, widget.emailLabel.getText(), undo);

    // A profile without aliases leaves the names in the credit as they are; only the email is
    // taken over.
    if (! profile.aliases.isEmpty())
    {
        if (emailPart.isValid())
            emailPart.setProperty (CreditIds::name, widget.nameLabel.getText(), undo);

        if (rolesPart.isValid())
            rolesPart.setProperty (CreditIds::nameLegal, widget.nameLabel.getText(), undo);

        // One alias needs no choice and becomes the name to appear. With two or more, that name is
        // left alone here and the alias popup opens instead.
        if (profile.aliases.size() == 1 && rolesPart.isValid())
            rolesPart.setProperty (CreditIds::nameToAppear, profile.aliases[0], undo);

        if (profile.aliases.size() > 1)
        {
            aliasPopup.loadProfile (profile);
            aliasPopup.setVisible (true);
        }
    }

    // The studio is optional in a profile, so the pointer is tested before its name and country
    // are read.
    if (profile.associatedStudio != nullptr)
    {
        studioPopup.setStudio (profile.associatedStudio->name, profile.associatedStudio->country);
        studioPopup.setVisible (true);
    }

    if (! profile.publishers.isEmpty())
    {
        publishersPopup.loadProfile (profile);
        publishersPopup.setVisible (true);
    }

    // With one alias, no studio and no publishers no popup opens, and the roles page follows at
    // once.
    if (! aliasPopup.isVisible() && ! studioPopup.isVisible() && ! publishersPopup.isVisible())
        showScreen (ScreenIds::AddCreditRolesComponent);
}

void AddCreditScreenSearchComponent::backButtonClicked()
{
    pageUndoManager->undoCurrentTransactionOnly();
    // Back leads to the exit confirmation instead of another screen, and this page stays shown
    // beneath it.
    exitButtonClicked();
}

void AddCreditScreenSearchComponent::skipButtonClicked()
{
    // Unlike next, skip copies nothing from the widget into the credit.
    pageUndoManager->undoCurrentTransactionOnly();
    showScreen (ScreenIds::AddCreditRolesComponent);
}
