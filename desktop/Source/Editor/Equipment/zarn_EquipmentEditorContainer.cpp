/*
 * Shows a list of equipment as one editor row per item and keeps the rows in step with the value
 * tree. Buttons change only the tree; the container hears of it as a listener and then creates or
 * deletes the row. Each change of rows ends in relayout().
 */
#include "zarn_EquipmentEditorContainer.h"

#include "Editor/Layout/zarn_ColumnLayout.h"

namespace
{
constexpr int headerMargin = 20;
constexpr int addButtonWidth = 200;
constexpr int addIconWidth = 50;
} // namespace

EquipmentEditorContainer::HeaderComponent::HeaderComponent (juce::ValueTree equipmentList, juce::UndoManager* um)
    : listTree (equipmentList),
      undoManager (um),
      addButton ("Add Equipment", zarn::getEmbeddedSvgText ("PlusButton.svg"), zarn::getEmbeddedSvgText ("PlusButtonOver.svg"),
                 zarn::getEmbeddedSvgText ("PlusButton.svg"), addIconWidth)
{
    addAndMakeVisible (addButton);
    addButton.onClick = [this] { addEquipment(); };
}

EquipmentEditorContainer::HeaderComponent::~HeaderComponent() = default;

void EquipmentEditorContainer::HeaderComponent::addEquipment()
{
    // No row is made here; a container listening to the same list adds it when the child arrives.
    listTree.appendChild (zarn::Equipment::createTree(), undoManager);
}

void EquipmentEditorContainer::HeaderComponent::paint (juce::Graphics& g)
{
    g.fillAll (zarn::Palette::white);
    g.setColour (zarn::Palette::lightGrey);
    g.drawRect (getLocalBounds(), 1);
}

void EquipmentEditorContainer::HeaderComponent::resized()
{
    const auto inner = juce::jmax (0, getWidth() - 2 * headerMargin);
    const auto width = juce::jmin (inner, addButtonWidth);
    // Aligned to the right margin: at a width of 500 the button is 200 wide and starts at 280.
    addButton.setBounds (headerMargin + inner - width, headerMargin, width, juce::jmax (0, getHeight() - 2 * headerMargin));
}

//==============================================================================
EquipmentEditorContainer::EquipmentEditorContainer (juce::ValueTree equipmentList, juce::UndoManager* um)
    : zarn::ViewportChild ("Equipment"),
      listTree (equipmentList),
      undoManager (um)
{
    listTree.addListener (this);

    // Items already in the list cause no callback, so their rows are made here.
    for (const auto& item : listTree)
        addEquipmentEditor (item);

    repaint();
}

EquipmentEditorContainer::~EquipmentEditorContainer()
{
    listTree.removeListener (this);
    rows.clear();
}

void EquipmentEditorContainer::addEquipmentEditor (const juce::ValueTree& item)
{
    auto* row = rows.add (new EquipmentEditor (zarn::Equipment (item, undoManager)));
    addAndMakeVisible (row);
    relayout();
}

void EquipmentEditorContainer::relayout()
{
    // The surrounding viewport container goes first, as the content height has changed. The direct
    // resized() afterwards is needed because a component whose size stays the same gets no
    // resized() call.
    if (auto* container = zarn::findViewportParent (this))
        container->resized();

    resized();
}

void EquipmentEditorContainer::valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child)
{
    // The listener also hears of children added deeper in the tree, which are not equipment rows.
    if (parent == listTree)
        addEquipmentEditor (child);
}

void EquipmentEditorContainer::valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree&, int index)
{
    // The child has already left the list, so its row is found by the index it had.
    if (parent != listTree || ! juce::isPositiveAndBelow (index, rows.size()))
        return;

    rows.remove (index);
    relayout();
}

void EquipmentEditorContainer::paint (juce::Graphics& g)
{
    g.fillAll (zarn::Palette::lightGrey);
}

void EquipmentEditorContainer::resized()
{
    ColumnLayout column (margin, margin, getWidth() - 2 * margin, getHeight() - 2 * margin);

    for (auto* row : rows)
    {
        row->setBounds (column.takeRow (rowHeight));
        column.skip (rowGap);
    }
}

int EquipmentEditorContainer::getContentHeight()
{
    // One step of height and gap per row, as resized() lays them out, plus a fixed 85; an empty
    // list needs only its two margins.
    return rows.isEmpty() ? 2 * margin : (rowHeight + rowGap) * rows.size() + 85;
}
