/*
 * Shows the credits held in the state and leads to the pages that edit them. Song and artist are
 * bound directly to properties of the credit group, so typing writes to the state at once, and
 * each swaps between an editor and a clickable field. The list is never edited in place:
 * populateCreditList builds every row anew from the tree, with rolesText composing the second
 * column. Tree callbacks decide when that happens, chiefly when the current credit's isReadyToLoad
 * flag is raised, which this screen then lowers again.
 */
#include "zarn_CreditScreenComponent.h"

#include "Credits/Model/zarn_CreditEditing.h"
#include "Credits/Model/zarn_CreditIds.h"
#include "Credits/Model/zarn_CreditTree.h"
#include "Credits/Model/zarn_StudioRoleSave.h"
#include "Credits/Parts/zarn_CreditArtwork.h"
#include "Frame/zarn_Artwork.h"
#include "Processor/zarn_ScreenIds.h"
#include "Processor/zarn_StateIds.h"

namespace
{
/** The editor and the field it turns into once left with a text. */
struct FieldPair
{
    // References to the screen's own members, so the copies captured by the callbacks below still
    // reach the real widgets.
    juce::TextEditor& editor;
    ClickableFieldComponent& field;
};
} // namespace

CreditScreenComponent::CreditScreenComponent (juce::ValueTree& stateRoot, juce::UndoManager* creditUndo,
                                              juce::UndoManager* pageUndo)
    : OVBaseComponent (stateRoot, creditUndo, pageUndo),
      creditList (stateRoot, creditUndo, pageUndo),
      creditScreenPopup (stateRoot, creditUndo)
{
    addAndMakeVisible (tableHeader);

    secondFont.setHeight (28.0f);

    ScreenParts::addLabels (*this, { { &songLabel, "SONG:" }, { &artistLabel, "ARTIST:" }, { &creditsLabel, "CREDITS" } }, secondFont,
                            juce::Justification::left);

    // The animator reports when it starts and stops; changeListenerCallback uses that to focus the
    // search box once it has opened.
    searchAnimator.addChangeListener (this);
    addAndMakeVisible (creditList);

    textBoxLAF.setColour (juce::TextEditor::textColourId, ScreenColours::grey);

    for (auto pair : { FieldPair { songEditor, songField }, FieldPair { artistEditor, artistField } })
    {
        pair.editor.setTextToShowWhenEmpty ("Enter", ScreenColours::grey);
        pair.editor.setLookAndFeel (&textBoxLAF);
        pair.editor.setJustification (juce::Justification::centredLeft);
        pair.editor.setFont (titleFont);
        pair.editor.setIndents (10, 0);
        pair.editor.onFocusLost = [this, pair] { editorLostFocus (pair.editor, pair.field); };
        pair.field.onClick = [this, pair] { fieldClicked (pair.editor, pair.field); };
        addAndMakeVisible (pair.editor);
        // Starts hidden; bindSongAndArtist then picks which of the two is shown, by the stored
        // text.
        addChildComponent (pair.field);
    }

    // Return moves on to the artist, even if that is shown as a field at the moment. Taking the
    // focus also triggers the song editor's onFocusLost, which turns the song into a field.
    songEditor.onReturnKey = [this] {
        artistEditor.setVisible (true);
        artistField.setVisible (false);
        artistEditor.grabKeyboardFocus();
    };
    // There is no next box to take the focus, so the swap is called directly.
    artistEditor.onReturnKey = [this] { editorLostFocus (artistEditor, artistField); };

    bindSongAndArtist();

    const auto songInfo = CreditArtwork::smallPill ("SONG INFO", 208, 56);
    ScreenParts::setPictures (songInfoButton, songInfo, songInfo, ScreenColours::hoverOverlay);
    ScreenParts::setPictures (addCreditButton, Artwork::pill ("ADD CREDIT", 306, 128, Artwork::Pill::purple, false),
                              Artwork::pill ("ADD CREDIT", 306, 128, Artwork::Pill::purple, true), {},
                              ScreenParts::pillHitThreshold);
    // White at rest, grey under the mouse and purple when pressed. An ImageButton also draws its
    // pressed image while toggled on, so the magnifier stays purple while the search is open.
    searchButton.setImages (false, true, true, CreditArtwork::magnifier (juce::Colours::white), 1.0f, {},
                            CreditArtwork::magnifier (ScreenColours::grey), 1.0f, {},
                            CreditArtwork::magnifier (ScreenColours::purple), 1.0f, {});
    // The click flips the toggle before onClick runs, so searchClicked reads the new state.
    searchButton.setClickingTogglesState (true);

    songInfoButton.onClick = [this] {
        // Slides the panel up from below the bottom edge, where resized() parks it, to y = 397.
        popupAnimator.animateComponent (&creditScreenPopup, { 38, 397, 375, 318 }, 1.0f, CreditScreenPopup::slideMilliseconds,
                                        false, 0.0, 1.0);
    };
    addCreditButton.onClick = [this] { addCredit(); };
    searchButton.onClick = [this] { searchClicked(); };

    for (auto* button : { &songInfoButton, &addCreditButton, &searchButton })
        addAndMakeVisible (button);

    textBoxLookAndFeel.setColour (juce::TextEditor::backgroundColourId, ScreenColours::shade);

    for (auto id : { juce::TextEditor::outlineColourId, juce::TextEditor::focusedOutlineColourId, juce::TextEditor::textColourId })
        textBoxLookAndFeel.setColour (id, ScreenColours::grey);

    searchEditor.setLookAndFeel (&textBoxLookAndFeel);
    searchEditor.setFont (titleFont);
    searchEditor.setIndents (10, 0);
    searchEditor.onTextChange = [this] { populateCreditList (searchEditor.getText()); };
    addAndMakeVisible (searchEditor);

    addAndMakeVisible (firstCreditImage);
    // Added last so that the panel slides over the other widgets.
    addAndMakeVisible (creditScreenPopup);

    searchButton.setToggleState (false, juce::sendNotification);
    updateFirstCreditImage();
    populateCreditList ({});
}

CreditScreenComponent::~CreditScreenComponent()
{
    searchAnimator.removeChangeListener (this);

    // These three were given look-and-feels that they do not own, so they let go of them before
    // destruction goes on.
    for (auto* editor : { &songEditor, &artistEditor, &searchEditor })
        editor->setLookAndFeel (nullptr);
}

// Points both editors at the stored values, without undo. Binding replaces an editor's text with
// the stored one, so the texts read further down are those of the state. It runs again after an
// import to pick up the new values.
void CreditScreenComponent::bindSongAndArtist()
{
    songEditor.getTextValue().referTo (creditGroup.getPropertyAsValue (StateIds::song, nullptr));
    artistEditor.getTextValue().referTo (creditGroup.getPropertyAsValue (StateIds::artist, nullptr));

    // A stored text shows as a field, an empty one as a box to type in.
    for (auto pair : { FieldPair { songEditor, songField }, FieldPair { artistEditor, artistField } })
    {
        const auto text = pair.editor.getText();
        pair.field.setText (text);
        pair.field.setVisible (text.isNotEmpty());
        pair.editor.setVisible (text.isEmpty());
        pair.field.repaint();
    }
}

void CreditScreenComponent::resized()
{
    OVBaseComponent::resized();
    songLabel.setBounds (57, 79, 60, 28);
    artistLabel.setBounds (57, 117, 60, 28);
    tableHeader.setBounds (57, 158, 337, 62);
    creditsLabel.setBounds (57, 175, 60, 28);
    creditList.setBounds (57, 236, 349, 371);
    songInfoButton.setBounds (60, 645, 103, 28);
    addCreditButton.setBounds (266, 633, 134, 55);
    // Placed just below the visible area, so any new layout also puts an open panel away.
    creditScreenPopup.setBounds (38, getHeight(), 375, 318);
    firstCreditImage.setBounds (90, 258, 272, 346);
    songEditor.setBounds (115, 76, 274, 31);
    songField.setBounds (115, 76, 274, 31);
    artistEditor.setBounds (115, 115, 274, 31);
    artistField.setBounds (115, 115, 274, 31);
    searchButton.setBounds (305, 31, 22, 22);
    // Zero width at x = 290; searchClicked widens it to the left.
    searchEditor.setBounds (290, 26, 0, 31);
}

// Turns a filled editor into a field; an empty one stays open to type in.
void CreditScreenComponent::editorLostFocus (juce::TextEditor& editor, ClickableFieldComponent& field)
{
    if (editor.getText().isEmpty())
        return;

    editor.setVisible (false);
    field.setText (editor.getText());
    field.setVisible (true);
}

void CreditScreenComponent::fieldClicked (juce::TextEditor& editor, ClickableFieldComponent& field)
{
    // Shown before it is given the focus, which a hidden component cannot take.
    editor.setVisible (true);
    editor.grabKeyboardFocus();
    field.setVisible (false);
}

void CreditScreenComponent::searchClicked()
{
    // Open, the box spans 105 to 290 (105 + 185); closed, it has no width at 290. The right edge
    // stays put, so the box grows out of the magnifier's side.
    const juce::Rectangle<int> target = searchButton.getToggleState() ? juce::Rectangle<int> (105, 26, 185, 31)
                                                                      : juce::Rectangle<int> (290, 26, 0, 31);
    searchAnimator.animateComponent (&searchEditor, target, 1.0f, searchMilliseconds, false, 1.0, 1.0);
    // Opening and closing both empty the text, and through onTextChange that brings back the
    // unfiltered list.
    searchEditor.setText ({}, true);
}

void CreditScreenComponent::changeListenerCallback (juce::ChangeBroadcaster*)
{
    // The message also comes when the animation starts, so the focus waits until it has ended, and
    // is skipped while the screen is not showing.
    if (! searchAnimator.isAnimating() && searchEditor.isShowing())
        searchEditor.grabKeyboardFocus();
}

void CreditScreenComponent::updateFirstCreditImage()
{
    // Looks the group up from the root on each call, so it counts the credits of the group that is
    // there now.
    firstCreditImage.setVisible (state.getChildWithName (StateIds::CreditGroup).getNumChildren() == 0);
}

void CreditScreenComponent::refreshFromState()
{
    // If the search is open, this closes it through searchClicked. If it is already closed nothing
    // is triggered, so the list still has to be filled explicitly below.
    searchButton.setToggleState (false, juce::sendNotification);
    updateFirstCreditImage();
    populateCreditList ({});
}

// An entry with the lists "A, B" and "C" at studio X, followed by one with "D" and no studio,
// gives "A, B, C (X); D".
juce::String CreditScreenComponent::rolesText (const juce::ValueTree& credit, const juce::ValueTree& studios)
{
    juce::String roles;
    const auto entries = credit.getChildWithName (CreditIds::RolesComponent);

    for (int e = 0; e < entries.getNumChildren(); ++e)
    {
        const auto entry = entries.getChild (e);
        const auto list = entry.getChildWithName (CreditIds::RolesList);

        for (int n = 0; n < list.getNumChildren(); ++n)
        {
            const auto names = StudioRoleSave::readRoles (list.getChild (n));

            for (int k = 0; k < names.size(); ++k)
            {
                roles << names[k];

                // No comma follows the last name of the last list, where the studio or the entry
                // separator comes next.
                if (k != names.size() - 1 || n != list.getNumChildren() - 1)
                    roles << ", ";
            }
        }

        const auto separator = e == entries.getNumChildren() - 1 ? juce::String() : juce::String ("; ");
        const auto studio = studios.getChildWithProperty (CreditIds::studioId, entry[CreditIds::studioId].toString());
        // An empty id counts as no studio, even if some studio's own id were empty. An id that
        // matches nothing reads as an empty name, so the brackets are left out as well.
        const auto studioName = entry[CreditIds::studioId].toString().isEmpty() ? juce::String()
                                                                                : studio[CreditIds::studioName].toString();

        if (studioName.isNotEmpty())
            roles << " (" << studioName << ")";

        roles << separator;
    }

    return roles;
}

// Rows keep the order of the credits in the group. Because the roles text includes studio names,
// typing a studio's name finds the credits recorded there.
void CreditScreenComponent::populateCreditList (const juce::String& filter)
{
    const auto group = state.getChildWithName (StateIds::CreditGroup);
    const auto studios = state.getChildWithName (StateIds::StudioGroup);
    std::vector<CreditScreenWidget::Entry> entries;
    entries.reserve ((size_t) group.getNumChildren());

    for (const auto& credit : group)
    {
        auto name = credit.getChildWithName (CreditIds::RolesComponent)[CreditIds::nameToAppear].toString();
        auto roles = rolesText (credit, studios);

        if (filter.isNotEmpty() && ! name.containsIgnoreCase (filter) && ! roles.containsIgnoreCase (filter))
            continue;

        // The texts are moved only after the filter has read them. The UUID ties the row to its
        // credit, as two credits may show the same name.
        entries.push_back ({ std::move (name), std::move (roles), credit[CreditIds::creditUUID].toString() });
    }

    creditList.showRows (entries);
}

void CreditScreenComponent::addCredit()
{
    // The credit has to exist before the search page is shown, since that page works on the
    // current one.
    CreditEditing::addCredit (state, creditUndoManager, pageUndoManager);
    showScreen (ScreenIds::AddCreditScreenSearchComponent);
}

void CreditScreenComponent::valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property)
{
    OVBaseComponent::valueTreePropertyChanged (tree, property);

    if (property == StateIds::loadFromRINRefreshToggle)
        bindSongAndArtist();

    // A one-shot signal that the current credit is ready to be listed. Lowering the flag calls
    // this method again, but its value is then false and the condition stops there. Both flags are
    // written without undo, so undoing an edit does not raise them again.
    if (property == CreditIds::isReadyToLoad && (bool) tree[property] && tree == CreditTree::findCurrentCredit (state))
    {
        refreshFromState();
        tree.setProperty (CreditIds::isReadyToLoad, false, nullptr);
        tree.setProperty (CreditIds::isBeingModified, false, nullptr);
    }
}

void CreditScreenComponent::valueTreeChildAdded (juce::ValueTree&, juce::ValueTree&)
{
    // The list is left alone here: a credit just added is still being filled in, and its row
    // appears once isReadyToLoad is raised.
    updateFirstCreditImage();
}

void CreditScreenComponent::valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree&, int)
{
    updateFirstCreditImage();

    // The root's groups go only when a restore or an import replaces the whole content, which
    // announces itself once it is in place: the list is rebuilt then, once.
    if (parent != state)
        refreshFromState();
}
