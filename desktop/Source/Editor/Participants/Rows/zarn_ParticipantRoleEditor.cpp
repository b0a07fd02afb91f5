/*
 * Ties one role row to its ROLE tree and keeps its studio box in step with the studio items.
 * refreshStudioChoices() offers each session as "name (session)"; studioChosen() splits the shown
 * text again, looks the pair up and writes it to the role's studio reference. The tree callbacks
 * rebuild the choices when names or children change, and update the stored order index when a
 * studio moves.
 */
#include "zarn_ParticipantRoleEditor.h"

#include <zarn_cloud/zarn_cloud.h>

namespace
{
const juce::String createNewStudioText { "Create New Studio" };

juce::String studioChoiceText (const juce::String& name, const juce::String& session)
{
    // studioChosen() takes this format apart again, so the two must change together.
    return name + " (" + session + ")";
}

/** The order index of the participant holding the role (ROLE, ROLE_LIST, PARTICIPANT). */
juce::String ownerOrderIndex (const juce::ValueTree& roleTree)
{
    // Parents and properties of an invalid tree are empty rather than an error, so a role outside
    // a participant gives an empty string.
    return roleTree.getParent().getParent().getProperty (zarn::IDs::order_index).toString();
}
} // namespace

ParticipantRoleEditor::Theme::Theme()
{
    setColour (juce::Label::backgroundColourId, zarn::Palette::transparent);
}

ParticipantRoleEditor::ParticipantRoleEditor (const juce::ValueTree& roleTree, juce::UndoManager* undoManager,
                                              const juce::ValueTree& studioItemList, bool isNotFirst)
    : role (roleTree, undoManager),
      studioItems (studioItemList),
      roleBox ("Role", 130, std::in_place, role),
      removable (isNotFirst)
{
    setLookAndFeel (theme.get());
    addAndMakeVisible (roleBox);
    addAndMakeVisible (studioBox);

    studioBox.control.onSelectionChange = [this] { studioChosen(); };

    if (isNotFirst)
        addOrRemoveButton = std::make_unique<zarn::SvgButton> (zarn::getEmbeddedSvgText ("TrashIconDark.svg"),
                                                               zarn::getEmbeddedSvgText ("TrashIconDarkDown.svg"),
                                                               zarn::getEmbeddedSvgText ("TrashIconDarkOver.svg"));
    else
        addOrRemoveButton = std::make_unique<zarn::SvgButton> (zarn::getEmbeddedSvgText ("PlusButton.svg"),
                                                               zarn::getEmbeddedSvgText ("PlusButtonDown.svg"),
                                                               zarn::getEmbeddedSvgText ("PlusButtonOver.svg"));

    addAndMakeVisible (*addOrRemoveButton);
    addOrRemoveButton->onClick = [this] {
        if (onAddOrRemove != nullptr)
            onAddOrRemove();
    };

    // The choices are built once here; from then on the tree callbacks keep them current.
    studioItems.addListener (this);
    refreshStudioChoices();

    // The stored reference is shown without a notification, so that opening the row does not write
    // it back to the document.
    if (role.studioRef.order_index.get().isNotEmpty())
        studioBox.control.setText (studioChoiceText (role.studioRef.name.get(), role.studioRef.role.get()), juce::dontSendNotification);
}

ParticipantRoleEditor::~ParticipantRoleEditor()
{
    studioItems.removeListener (this);
    setLookAndFeel (nullptr);
}

void ParticipantRoleEditor::refreshStudioChoices()
{
    auto& box = studioBox.control;
    // Clearing the box drops its selection, so the id is read first and restored at the end.
    const auto remembered = box.getSelectedId();
    const auto own = ownerOrderIndex (role.tree);

    auto choices = std::make_shared<zarn::ComboBox::DeferredItems>();
    choices->push_back ({ createNewStudioText, createNewStudioId });

    // Sessions of the row's own participant are left out, and so is id 0, which a combo box takes
    // as no selection.
    for (const auto& item : zarn::getRoleReferenceItems (studioItems))
        if (item.order_index.get() != own && item.id.get() != 0)
            choices->push_back ({ studioChoiceText (item.name.get(), item.role.get()), item.id.get() });

    // The box's list is made when it is first opened.
    box.clear (juce::dontSendNotification);
    box.deferItems (std::move (choices));
    box.setTextWhenNothingSelected ("Select Studio");
    // The asynchronous notification arrives later, not in the middle of the tree change that
    // caused the refresh.
    box.setSelectedId (remembered, juce::sendNotificationAsync);
}

void ParticipantRoleEditor::studioChosen()
{
    auto& box = studioBox.control;
    const auto text = box.getText();

    if (text == createNewStudioText)
    {
        if (onCreateNewStudio != nullptr)
            onCreateNewStudio();

        // Empty the box's value too, or its pending echo would pick "Create New Studio" again.
        box.setText ({}, juce::dontSendNotification);
        box.getValueObject() = juce::String();
        // Leaving here keeps the role's studio reference untouched by the special entry.
        return;
    }

    // The last bracket is used so that brackets in a studio name survive: "Room (B) (Mixing)"
    // gives the name "Room (B)" and the session "Mixing". Text without a bracket is taken as the
    // name, with an empty session.
    const auto open = text.lastIndexOf (" (");
    const auto name = open < 0 ? text : text.substring (0, open);
    auto session = juce::String();

    if (const auto bracket = text.lastIndexOfChar ('('); bracket >= 0)
    {
        session = text.substring (bracket + 1);
        const auto close = session.lastIndexOfChar (')');

        if (close >= 0)
            session = session.substring (0, close);
    }

    for (const auto& item : zarn::getRoleReferenceItems (studioItems))
    {
        // Name and session must both match, since one studio can appear once for each of its
        // sessions. The first match wins.
        if (item.name.get() == name && item.role.get() == session)
        {
            role.studioRef.order_index = item.order_index.get();
            role.studioRef.name = item.name.get();
            role.studioRef.role = item.role.get();
            return;
        }
    }

    // No item matched, as with an emptied box, so the reference returns to a new participant's
    // order index and blank texts.
    role.studioRef.order_index = zarn::Participant().order_index.get();
    role.studioRef.name = juce::String();
    role.studioRef.role = juce::String();
}

void ParticipantRoleEditor::paint (juce::Graphics& g)
{
    g.setColour (zarn::Palette::lightGrey);
    g.fillRoundedRectangle (getLocalBounds().toFloat(), 3.0f);
}

void ParticipantRoleEditor::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();
    auto area = getLocalBounds().reduced (10);

    roleBox.setBounds (area.removeFromTop (24));
    area.removeFromTop (5);
    studioBox.setBounds (area.removeFromTop (24));

    // From a width of 180 upwards x stays at 130 / 2 + 8 = 73. A height of 73 gives y = 53 / 2 - 7
    // = 19.
    addOrRemoveButton->setBounds (juce::jmin (juce::jmax (0, w - 50), 130) / 2 + 8, juce::jmax (0, h - 20) / 2 - 7, 35, 35);
}

void ParticipantRoleEditor::valueTreePropertyChanged (juce::ValueTree& item, const juce::Identifier& property)
{
    if (property == zarn::IDs::name)
    {
        refreshStudioChoices();
    }
    else if (property == zarn::IDs::order_index)
    {
        // The reference follows its studio when the participants are reordered.
        const auto name = role.studioRef.name.get();

        // The index has just changed, so the studio is recognised by its name. The check for an
        // empty name keeps an unset reference from matching an unnamed item.
        if (name.isNotEmpty() && name == item.getProperty (zarn::IDs::name).toString())
            role.studioRef.order_index = item.getProperty (zarn::IDs::order_index).toString();
    }
}

// The arguments are ignored because a role added below a studio changes the choices just as a new
// studio does.
void ParticipantRoleEditor::valueTreeChildAdded (juce::ValueTree&, juce::ValueTree&)
{
    refreshStudioChoices();
}

void ParticipantRoleEditor::valueTreeChildRemoved (juce::ValueTree&, juce::ValueTree&, int)
{
    refreshStudioChoices();
}
