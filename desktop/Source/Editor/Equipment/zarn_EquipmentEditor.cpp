/*
 * Edits one equipment item directly in its value tree: the text field is bound to the property,
 * and the remove button takes the item out of its parent.
 */
#include "zarn_EquipmentEditor.h"

namespace
{
constexpr int innerMargin = 12;
constexpr int buttonReserve = 75;
} // namespace

EquipmentEditor::EquipmentEditor (const zarn::Equipment& item)
    : equipment (item),
      removeButton (zarn::getEmbeddedSvgText ("TrashIconDark.svg"), zarn::getEmbeddedSvgText ("TrashIconDarkOver.svg"),
                    zarn::getEmbeddedSvgText ("TrashIconDarkDown.svg"))
{
    addAndMakeVisible (nameField);
    addAndMakeVisible (removeButton);

    removeButton.onClick = [this] { removeItem(); };

    // Typing writes to the tree through the undo manager, and a change to the property, such as an
    // undo, shows in the field.
    nameField.editor->getTextValue().referTo (
        equipment.tree.getPropertyAsValue (zarn::IDs::name, equipment.undoManager));
}

EquipmentEditor::~EquipmentEditor() = default;

void EquipmentEditor::removeItem()
{
    auto parent = equipment.tree.getParent();

    if (! parent.isValid())
        return;

    const auto index = parent.indexOf (equipment.tree);

    // This must stay the last step: the container reacts to the removal by deleting this editor.
    if (index >= 0)
        parent.removeChild (index, equipment.undoManager);
}

void EquipmentEditor::paint (juce::Graphics& g)
{
    g.fillAll (zarn::Palette::white);
}

void EquipmentEditor::resized()
{
    const auto inner = getLocalBounds().reduced (innerMargin);
    // At a width of 400 the field gets 325 and the button the 51 left inside the margins.
    const auto fieldWidth = juce::jlimit (0, juce::jmax (0, inner.getWidth()), getWidth() - buttonReserve);
    nameField.setBounds (inner.getX(), inner.getY(), fieldWidth, juce::jmax (0, inner.getHeight()));
    removeButton.setBounds (inner.getX() + fieldWidth, inner.getY(), juce::jmax (0, inner.getWidth() - fieldWidth),
                            juce::jmax (0, inner.getHeight()));
}
