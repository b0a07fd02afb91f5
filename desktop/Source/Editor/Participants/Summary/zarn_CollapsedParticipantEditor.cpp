/*
 * Shows one participant as a summary row whose child components are made late. Until buildContent
 * runs, the trees alone supply the height, cached in heightFromTrees, and rolesInLineOrder records
 * the order the role lines will take. Painting, hovering with the handle enabled or calling a
 * part's getter triggers buildContent, which passes that order to the role list; from then on the
 * height comes from the role list. The themes and icons are shared by all living rows.
 */
#include "zarn_CollapsedParticipantEditor.h"

#include "Editor/Participants/Page/zarn_ParticipantIcons.h"

namespace
{
const juce::Colour tintColour { zarn::Palette::paleLilac };
const juce::String noNameText { "No name entered" };

} // namespace

CollapsedParticipantEditor::Theme::Theme (bool tinted)
{
    if (tinted)
        setColour (juce::Label::backgroundColourId, tintColour);
}

juce::Font CollapsedParticipantEditor::Theme::getLabelFont (juce::Label& label)
{
    // The name label is a direct child of the row. A label nested deeper has another parent, fails
    // the cast and gets the regular font.
    if (auto* row = dynamic_cast<CollapsedParticipantEditor*> (label.getParentComponent()); row != nullptr && &label == row->nameLabel.get())
        return zarn::Fonts::getMontserratBold().withHeight (18.0f);

    return zarn::Fonts::getMontserratRegular().withHeight (16.0f);
}

/** The two themes and the buttons' parsed icons, while any row is alive. */
struct CollapsedParticipantEditor::SharedThemes
{
    struct Icons
    {
        explicit Icons (const juce::String& baseName)
            : normal (zarn::getSharedDrawableFromSvg (ParticipantIcons::getSvg (baseName + ".svg"))),
              over (zarn::getSharedDrawableFromSvg (ParticipantIcons::getSvg (baseName + "Over.svg"))),
              down (zarn::getSharedDrawableFromSvg (ParticipantIcons::getSvg (baseName + "Down.svg")))
        {
        }

        std::unique_ptr<zarn::SvgButton> makeButton() const { return std::make_unique<zarn::SvgButton> (normal, over, down); }

        std::shared_ptr<const juce::Drawable> normal, over, down;
    };

    static std::shared_ptr<SharedThemes> get()
    {
        // A weak pointer owns nothing, so the themes die with the last row and the next row makes
        // new ones. Nothing is locked between the test and the assignment, so rows must be created
        // on one thread.
        static std::weak_ptr<SharedThemes> shared;
        auto themes = shared.lock();

        // The assignment runs from right to left: themes owns the new object before the weak
        // pointer refers to it. Assigned to the weak pointer alone, it would be destroyed at once.
        if (themes == nullptr)
            shared = themes = std::make_shared<SharedThemes>();

        return themes;
    }

    Theme plain { false }, tinted { true };
    Icons edit { "BlueEdit" }, trash { "TrashRed" };
};

CollapsedParticipantEditor::CollapsedParticipantEditor (const zarn::Participant& participant)
    : CollapsedParticipantEditor (participant.tree, participant.undoManager)
{
}

CollapsedParticipantEditor::CollapsedParticipantEditor (const juce::ValueTree& tree, juce::UndoManager* undoManagerToUse)
    : themes (SharedThemes::get()),
      participantTree (tree),
      roleListTree (tree.getChildWithName (zarn::IDs::ROLE_LIST)),
      publisherRefListTree (tree.getChildWithName (zarn::IDs::PUBLISHER_REF_LIST)),
      undoManager (undoManagerToUse)
{
    // The tint is fixed here; a later order change keeps it.
    const auto tinted = zarn::Participant::orderIndexValue (tree[zarn::IDs::order_index].toString()) % 2 == 0;

    // Order values 2 and 4 are tinted, 1 and 3 are plain. The same flag picks the theme below, so
    // the labels' background matches the row's.
    if (tinted)
        backgroundColour = tintColour;

    setLookAndFeel (tinted ? &themes->tinted : &themes->plain);

    // The row is mostly covered by its children: the pointer entering any of them shows the grip.
    addMouseListener (this, true);
    participantTree.addListener (this);

    for (const auto& role : roleListTree)
        rolesInLineOrder.add (role);
}

void CollapsedParticipantEditor::buildContent()
{
    // Paint and the getters call this each time, so a second call must change nothing.
    if (hasContent())
        return;

    editButton = themes->edit.makeButton();
    deleteButton = themes->trash.makeButton();
    dragHandle = std::make_unique<zarn::DragHandle>();
    nameLabel = std::make_unique<zarn::Label> ("Name", false);

    editButton->onClick = [this] {
        if (onEdit != nullptr)
            onEdit();
    };
    deleteButton->onClick = [this] {
        if (onDelete != nullptr)
            onDelete();
    };

    nameLabel->getTextValue().referTo (participantTree.getPropertyAsValue (zarn::IDs::name, undoManager));
    // The order has to be handed over before the array is cleared. It stays empty afterwards,
    // since the child callbacks stop recording once roleList exists.
    roleList = std::make_unique<CollapsedRoleList> (roleListTree, publisherRefListTree, &rolesInLineOrder);
    rolesInLineOrder.clear();

    addAndMakeVisible (*editButton);
    addAndMakeVisible (*deleteButton);
    // Added hidden; mouseEnter makes it visible.
    addChildComponent (*dragHandle);
    addAndMakeVisible (*nameLabel);
    addAndMakeVisible (*roleList);
    // The row may have got its size before its parts existed, when resized() returned early, so
    // they are laid out here.
    resized();
}

zarn::SvgButton& CollapsedParticipantEditor::getEditButton()
{
    buildContent();
    return *editButton;
}

zarn::SvgButton& CollapsedParticipantEditor::getDeleteButton()
{
    buildContent();
    return *deleteButton;
}

zarn::DragHandle& CollapsedParticipantEditor::getDragHandle()
{
    buildContent();
    return *dragHandle;
}

zarn::Label& CollapsedParticipantEditor::getNameLabel()
{
    buildContent();
    return *nameLabel;
}

CollapsedRoleList& CollapsedParticipantEditor::getRoleList()
{
    buildContent();
    return *roleList;
}

CollapsedParticipantEditor::~CollapsedParticipantEditor()
{
    participantTree.removeListener (this);
    removeMouseListener (this);
    // The component must let go of the theme before the themes member gives up what may be the
    // last reference to it.
    setLookAndFeel (nullptr);
}

void CollapsedParticipantEditor::setDragHandleEnabled (bool shouldBeEnabled)
{
    dragHandleEnabled = shouldBeEnabled;
}

bool CollapsedParticipantEditor::showsNoNameWarning() const
{
    return nameLabel != nullptr ? nameLabel->getText().isEmpty() : participantTree[zarn::IDs::name].toString().isEmpty();
}

void CollapsedParticipantEditor::mouseEnter (const juce::MouseEvent&)
{
    if (dragHandleEnabled)
        getDragHandle().setVisible (true);
}

void CollapsedParticipantEditor::mouseExit (const juce::MouseEvent& event)
{
    if (! dragHandleEnabled || ! hasContent())
        return;

    // Moving from one child to another also sends an exit. The event may come from a child, so the
    // test uses screen coordinates and hides the handle only once the pointer has left the whole
    // row.
    const auto screenBounds = localAreaToGlobal (getLocalBounds());

    if (! screenBounds.contains (event.getScreenPosition()))
        dragHandle->setVisible (false);
}

void CollapsedParticipantEditor::paint (juce::Graphics& g)
{
    // Made before the children are drawn, so they are drawn in this same pass.
    buildContent();

    // Catches a handle that no exit event has hidden; the argument true counts the pointer over a
    // child as over the row.
    if (dragHandle->isVisible() && ! isMouseOver (true))
        dragHandle->setVisible (false);

    g.fillAll (backgroundColour);
    g.setColour (zarn::Palette::lightGrey.darker (0.2f));
    g.drawRect (getLocalBounds(), 1);
}

void CollapsedParticipantEditor::paintOverChildren (juce::Graphics& g)
{
    // Drawn after the children, as the label's tinted background could otherwise cover the text.
    if (! hasContent() || ! showsNoNameWarning())
        return;

    g.setColour (zarn::Palette::errorRed);
    g.setFont (zarn::Fonts::getRobotoBold().withHeight (18.0f));
    g.drawFittedText (noNameText, nameLabel->getBounds(), juce::Justification::centredLeft, 1);
}

void CollapsedParticipantEditor::resized()
{
    if (! hasContent())
        return;

    const auto w = getWidth();
    const auto h = getHeight();
    // The buttons and the name share a band at most 30 high, kept 10 below the row's height: a row
    // of 40 gives 30, a row of 25 gives 15.
    const auto bandHeight = juce::jmax (0, juce::jmin (h - 10, 30));

    dragHandle->setBounds (5, 10, juce::jmax (0, juce::jmin (w, 30) - 10), juce::jmax (0, bandHeight - 10));

    // At a width of 800 inner is 740 and the edit cell 50, which puts the edit button at x 722, 46
    // wide.
    const auto inner = juce::jmax (0, w - 60);
    const auto editCell = juce::jmin (inner, 50);
    editButton->setBounds (32 + inner - editCell, 7, juce::jmax (0, editCell - 4), juce::jmax (0, bandHeight - 4));

    // Continuing with 740: 660 remains left of the 30 gap, the delete button starts at 642, and
    // the name gets a third of 610, which is 203.
    const auto leftOfGap = juce::jmax (0, inner - editCell - 30);
    const auto deleteCell = juce::jmin (leftOfGap, 50);
    deleteButton->setBounds (32 + leftOfGap - deleteCell, 7, juce::jmax (0, deleteCell - 4), juce::jmax (0, bandHeight - 4));

    const auto nameArea = leftOfGap - deleteCell;
    nameLabel->setBounds (30, 5, nameArea / 3, bandHeight);

    // Here the role area is 450, so the list starts at 233 and is 247 wide. At a row width of 350
    // or less it gets no width.
    const auto roleArea = juce::jmax (0, inner - 290);
    const auto nameColumn = juce::jmin (roleArea, nameArea / 3);
    roleList->setBounds (30 + nameColumn, 10, roleArea - nameColumn,
                         juce::jmax (0, juce::jmin (h - 10, roleList->getContentHeight())));
}

void CollapsedParticipantEditor::valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child)
{
    // The listener sits on the participant's tree, so changes at any depth arrive here; each
    // discards the cached height.
    heightFromTrees = -1;

    if (! hasContent() && parent == roleListTree)
        rolesInLineOrder.add (child);
}

void CollapsedParticipantEditor::valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree& child, int)
{
    heightFromTrees = -1;

    // A role removed before the parts exist must leave the record too, or buildContent would pass
    // on a role the list no longer has.
    if (! hasContent() && parent == roleListTree)
        rolesInLineOrder.removeFirstMatchingValue (child);
}

int CollapsedParticipantEditor::getContentHeight()
{
    // Once built, the role list answers for itself and the cached value is not read.
    if (roleList != nullptr)
        return heightForRoleList (roleList->getContentHeight());

    // A page asks every row at each layout.
    if (heightFromTrees < 0)
        heightFromTrees = heightForRoleList (CollapsedRoleList::contentHeightFor (roleListTree, publisherRefListTree));

    return heightFromTrees;
}
