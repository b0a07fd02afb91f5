/*
 * Handles the questions that follow from a found profile: which alias to credit, whether to add
 * the associated studio and which publisher to use. The popups are filled first, through
 * loadProfile or setStudio, and write to the state tree when answered, using the undo manager that
 * the owning page supplies. They can be open together, so the alias and studio popups check the
 * others' visibility before moving on to the roles screen. The publishers popup moves on without
 * such a check.
 */
#include "zarn_AddCreditScreenSearchComponent.h"

#include "Credits/Model/zarn_CreditIds.h"
#include "Credits/Model/zarn_CreditTree.h"
#include "Frame/zarn_Artwork.h"
#include "Processor/zarn_ScreenIds.h"
#include "Processor/zarn_StateIds.h"

namespace
{
// Passes the same lettering for both button pictures, so the overlay colour is what sets the hover
// state apart.
void setCaptionPicture (juce::ImageButton& button, const juce::String& caption, int width)
{
    const auto picture = Artwork::lettering (caption, width, 64);
    ScreenParts::setPictures (button, picture, picture, ScreenColours::hoverOverlay);
}

} // namespace

// Choice popups -------------------------------------------------------------------------------

AddCreditScreenSearchComponent::ChoicePopupComponent::ChoicePopupComponent (AddCreditScreenSearchComponent& page,
                                                                            juce::ValueTree& stateRoot, juce::UndoManager* creditUndo,
                                                                            juce::UndoManager* pageUndo, const char* title,
                                                                            const char* description, const char* question,
                                                                            const juce::String& caption, int captionWidth)
    : PopupBaseComponent (stateRoot, creditUndo, pageUndo), owner (page)
{
    ScreenParts::addLabels (*this, { { &titleLabel, title } }, secondFont.withHeight (32.0f), juce::Justification::centred);
    ScreenParts::addLabels (*this, { { &descriptionLabel, description }, { &questionLabel, question } },
                            titleFont.withHeight (28.0f), juce::Justification::left);

    choiceBox.setLookAndFeel (&comboBoxLAF);
    choiceBox.setTextWhenNothingSelected ("Select");
    // A ComboBox reports id 0 while nothing is selected, which is why the item ids in the
    // loadProfile methods start at 1.
    choiceBox.onChange = [this] { choiceButton.setEnabled (choiceBox.getSelectedId() != 0); };
    addAndMakeVisible (choiceBox);

    setCaptionPicture (choiceButton, caption, captionWidth);
    choiceButton.setEnabled (false);
    choiceButton.onClick = [this] { choiceMade(); };
    addAndMakeVisible (choiceButton);
}

void AddCreditScreenSearchComponent::ChoicePopupComponent::resized()
{
    PopupBaseComponent::resized();
    titleLabel.setBounds (0, 22, getWidth(), 32);
    descriptionLabel.setBounds (69, 99, 360, 84);
    questionLabel.setBounds (69, 219, 300, 28);
    choiceBox.setBounds (69, 250, 311, 58);
    choiceButton.setBounds (286, 647, 94, 32);
}

void AddCreditScreenSearchComponent::ChoicePopupComponent::cancelButtonClicked()
{
    setVisible (false);
}

// Alias popup --------------------------------------------------------------------------------

AddCreditScreenSearchComponent::AliasPopupComponent::AliasPopupComponent (AddCreditScreenSearchComponent& page,
                                                                          juce::ValueTree& stateRoot, juce::UndoManager* creditUndo,
                                                                          juce::UndoManager* pageUndo)
    : ChoicePopupComponent (page, stateRoot, creditUndo, pageUndo, "SELECT NAME TO CREDIT",
                            "Multiple aliases were found in user's profile. Select the name that should appear in the credits.",
                            "NAME TO APPEAR IN CREDITS?", "ADD NAME", 154)
{
}

// Keeps the legal name and email for applyChosenName and refills the list. Ids are the alias's
// index plus one, gaps included: aliases "Ann", "" and "A. Lee" give items with ids 1 and 3.
void AddCreditScreenSearchComponent::AliasPopupComponent::loadProfile (const ApiClient::CloudProfile& profile)
{
    legalName = profile.legalName;
    email = profile.email;
    // The notification is asynchronous, so change handlers run after this method has returned and
    // see the refilled list together with any name set below, not the emptied box.
    aliasBox.clear (juce::sendNotificationAsync);

    // An empty alias can't be an item; the others keep their place's id.
    for (int i = 0; i < profile.aliases.size(); ++i)
        if (profile.aliases[i].isNotEmpty())
            aliasBox.addItem (profile.aliases[i], i + 1);

    // A profile without aliases leaves the popup's visibility as it was, though its legal name and
    // email have been taken over.
    if (! profile.aliases.isEmpty())
        setVisible (true);

    // A missing credit or RolesComponent gives an invalid tree, whose properties read as empty, so
    // no name is preselected.
    const auto nameToAppear = CreditTree::findCurrentCredit (state)
                                  .getChildWithName (CreditIds::RolesComponent)[CreditIds::nameToAppear]
                                  .toString();

    // Text equal to an item selects that item. Other text is displayed with the selected id left
    // at 0, as if nothing had been chosen from the list.
    if (nameToAppear.isNotEmpty())
        aliasBox.setText (nameToAppear, juce::sendNotificationAsync);
}

// Copies the stored profile values into two parts of the credit: the email part gets the legal
// name and email, the roles part the legal name and the chosen one. Each part is checked
// separately, so a missing one doesn't stop the other from being written.
void AddCreditScreenSearchComponent::AliasPopupComponent::applyChosenName()
{
    auto credit = CreditTree::findCurrentCredit (state);
    auto* undo = owner.popupUndoManager();

    if (auto part = credit.getChildWithName (CreditIds::EmailComponent); part.isValid())
    {
        part.setProperty (CreditIds::name, legalName, undo);
        part.setProperty (CreditIds::email, email, undo);
    }

    if (auto part = credit.getChildWithName (CreditIds::RolesComponent); part.isValid())
    {
        part.setProperty (CreditIds::nameLegal, legalName, undo);
        part.setProperty (CreditIds::nameToAppear, aliasBox.getText(), undo);
    }

    // While the studio or publishers popup is still open, the page has to stay up for its answer,
    // and that popup does the screen change instead. Example: with the publishers popup open, this
    // one just closes and applyPublisher shows the roles screen.
    if (! owner.studioPopup.isVisible() && ! owner.publishersPopup.isVisible())
        owner.showScreen (ScreenIds::AddCreditRolesComponent);

    setVisible (false);
}

// Studio popup -------------------------------------------------------------------------------

AddCreditScreenSearchComponent::AssociatedStudioPopupComponent::AssociatedStudioPopupComponent (
    AddCreditScreenSearchComponent& page, juce::ValueTree& stateRoot, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo)
    : PopupBaseComponent (stateRoot, creditUndo, pageUndo), owner (page)
{
    ScreenParts::addLabels (*this, { { &titleLabel, "INCLUDE ASSOCIATED STUDIO" } }, secondFont.withHeight (32.0f),
                            juce::Justification::centred);
    ScreenParts::addLabels (*this, { { &questionLabel, "Is this participant at their associated studio?" } },
                            titleFont.withHeight (28.0f), juce::Justification::centred);
    ScreenParts::addLabels (*this, { { &studioNameCaption, "Studio Name:" }, { &studioCountryCaption, "Studio Country:" } },
                            secondFont.withHeight (28.0f), juce::Justification::left);
    ScreenParts::addLabels (*this, { { &studioNameLabel, "" }, { &studioCountryLabel, "" } }, titleFont.withHeight (28.0f),
                            juce::Justification::left);

    setCaptionPicture (yesButton, "YES", 54);
    setCaptionPicture (noButton, "NO", 42);
    addAndMakeVisible (yesButton);
    addAndMakeVisible (noButton);
    yesButton.onClick = [this] { addAssociatedStudio(); };
    noButton.onClick = [this] { declineStudio(); };
    // Hides the inherited cancel button, leaving YES and NO as the answers; both end in
    // answered(), which continues the flow.
    cancelButton.setVisible (false);
}

void AddCreditScreenSearchComponent::AssociatedStudioPopupComponent::resized()
{
    PopupBaseComponent::resized();
    titleLabel.setBounds (0, 22, getWidth(), 32);
    questionLabel.setBounds (69, 50, 300, 84);
    studioNameCaption.setBounds (69, 130, 100, 28);
    studioCountryCaption.setBounds (69, 160, 100, 28);
    studioNameLabel.setBounds (180, 130, 200, 28);
    studioCountryLabel.setBounds (180, 160, 200, 28);
    noButton.setBounds (103, 647, 21, 32);
    yesButton.setBounds (323, 647, 26, 32);
}

// Has to be called before the question is answered: addAssociatedStudio works from the stored name
// and country, while the labels just display them.
void AddCreditScreenSearchComponent::AssociatedStudioPopupComponent::setStudio (const juce::String& name, const juce::String& country)
{
    studioName = name;
    studioCountry = country;
    studioNameLabel.setText (name, juce::dontSendNotification);
    studioCountryLabel.setText (country, juce::dontSendNotification);
}

juce::String AddCreditScreenSearchComponent::AssociatedStudioPopupComponent::findStudioId (const juce::String& name,
                                                                                           const juce::String& country) const
{
    // When no studio matches, the lookup's tree is invalid and its id reads as an empty string,
    // which addAssociatedStudio takes as "not in the project yet".
    return CreditTree::findSameStudio (state, name, country)[CreditIds::studioId].toString();
}

void AddCreditScreenSearchComponent::AssociatedStudioPopupComponent::addAssociatedStudio()
{
    auto* undo = owner.popupUndoManager();

    // A studio already known by this name and country isn't added a second time. The new record is
    // created detached, so adding it is a single undoable step.
    if (findStudioId (studioName, studioCountry).isEmpty())
        state.getChildWithName (StateIds::StudioGroup).appendChild (CreditTree::createStudio (studioName, studioCountry), undo);

    answered();
}

void AddCreditScreenSearchComponent::AssociatedStudioPopupComponent::declineStudio()
{
    answered();
}

void AddCreditScreenSearchComponent::AssociatedStudioPopupComponent::answered()
{
    // An open publishers popup still needs its answer and shows the roles screen itself
    // afterwards.
    if (! owner.publishersPopup.isVisible())
        owner.showScreen (ScreenIds::AddCreditRolesComponent);

    setVisible (false);
}

// Publishers popup ---------------------------------------------------------------------------

AddCreditScreenSearchComponent::AssociatedPublishersPopupComponent::AssociatedPublishersPopupComponent (
    AddCreditScreenSearchComponent& page, juce::ValueTree& stateRoot, juce::UndoManager* creditUndo, juce::UndoManager* pageUndo)
    : ChoicePopupComponent (page, stateRoot, creditUndo, pageUndo, "SELECT PUBLISHER",
                            "One or more publishers were found for this profile. Select the publisher that should appear.",
                            "PUBLISHER TO APPEAR IN CREDITS?", "OK", 40)
{
}

// Keeps the whole publisher list, not just the names, because applyPublisher also needs the chosen
// entry's pro value. Filling the list doesn't show the popup.
void AddCreditScreenSearchComponent::AssociatedPublishersPopupComponent::loadProfile (const ApiClient::CloudProfile& profile)
{
    publishers = profile.publishers;
    publisherBox.clear (juce::sendNotificationAsync);

    for (int i = 0; i < publishers.size(); ++i)
        if (publishers[i].name.isNotEmpty())
            publisherBox.addItem (publishers[i].name, i + 1);
}

void AddCreditScreenSearchComponent::AssociatedPublishersPopupComponent::applyPublisher()
{
    auto* undo = owner.popupUndoManager();
    // Turns the item id back into a list index. For publishers "" and "North", the only item has
    // id 2 and gives position 1; with no selection, id 0 gives -1, which the range check rejects.
    const auto position = publisherBox.getSelectedId() - 1;

    if (juce::isPositiveAndBelow (position, publishers.size()))
    {
        const auto& chosen = publishers.getReference (position);

        if (auto songwriter = CreditTree::findCurrentCredit (state).getChildWithName (CreditIds::SongWriterComponent);
            songwriter.isValid())
        {
            // The chosen publisher replaces those already in the songwriter part instead of
            // joining them. This goes through the undo manager, so the earlier entries can be
            // restored.
            songwriter.removeAllChildren (undo);
            juce::ValueTree publisher (CreditIds::publisherChild (position));
            // The properties are set without undo because the child isn't attached yet; undoing
            // the append below takes it away complete with its values.
            publisher.setProperty (CreditIds::publisherName, chosen.name, nullptr);
            publisher.setProperty (CreditIds::pro, chosen.pro, nullptr);
            publisher.setProperty (CreditIds::split, juce::String(), nullptr);
            songwriter.appendChild (publisher, undo);
        }

        // The project's publisher list is updated even if the credit has no songwriter part, and a
        // publisher found there under the same name isn't added again.
        if (! CreditTree::findSamePublisher (state, chosen.name).isValid())
            state.getChildWithName (StateIds::PublisherGroup).appendChild (CreditTree::createPublisher (chosen.name), undo);
    }

    // Reached without a valid selection too, in which case the flow moves on with nothing written.
    owner.showScreen (ScreenIds::AddCreditRolesComponent);
    setVisible (false);
}
