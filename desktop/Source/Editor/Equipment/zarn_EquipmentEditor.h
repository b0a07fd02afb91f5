#pragma once

#include <zarn_widgets/zarn_widgets.h>

/** One equipment row: the item's name, bound to its `name`, and a button that removes the item
    from its list. */
class EquipmentEditor : public zarn::ViewportChild
{
public:
    explicit EquipmentEditor (const zarn::Equipment& item);
    ~EquipmentEditor() override;

    zarn::EditorWithLabel<zarn::OrvaneTextEditor>& getNameField() noexcept { return nameField; }
    zarn::SvgButton& getRemoveButton() noexcept { return removeButton; }
    const juce::ValueTree& getItemTree() const noexcept { return equipment.tree; }

    /** Removes the item from its list; nothing when it has left the list already. */
    void removeItem();

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    zarn::Equipment equipment;
    zarn::EditorWithLabel<zarn::OrvaneTextEditor> nameField { "Equipment Name", 120 };
    zarn::SvgButton removeButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EquipmentEditor)
};
