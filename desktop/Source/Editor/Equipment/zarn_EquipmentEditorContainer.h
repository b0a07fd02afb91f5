#pragma once

#include "zarn_EquipmentEditor.h"

/** The "Equipment" page: one row per EQUIPMENT child of the document's EQUIPMENT_LIST, in list
    order, following the list as its listener. */
class EquipmentEditorContainer : public zarn::ViewportChild, private juce::ValueTree::Listener
{
public:
    /** The bar above the page, shown while the page is, with "Add Equipment". */
    class HeaderComponent : public juce::Component
    {
    public:
        HeaderComponent (juce::ValueTree equipmentList, juce::UndoManager* undoManager = nullptr);
        ~HeaderComponent() override;

        /** Appends a new empty item to the list. */
        void addEquipment();

        zarn::SvgWithLabel& getAddButton() noexcept { return addButton; }

        void paint (juce::Graphics& g) override;
        void resized() override;

    private:
        juce::ValueTree listTree;
        juce::UndoManager* undoManager;
        zarn::SvgWithLabel addButton;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HeaderComponent)
    };

    EquipmentEditorContainer (juce::ValueTree equipmentList, juce::UndoManager* undoManager = nullptr);
    ~EquipmentEditorContainer() override;

    /** Appends a row for the item. */
    void addEquipmentEditor (const juce::ValueTree& item);

    /** Lays out the container of the enclosing viewport, then this page. */
    void relayout();

    int getNumRows() const noexcept { return rows.size(); }
    EquipmentEditor& getRow (int index) const { return *rows[index]; }

    void paint (juce::Graphics& g) override;
    void resized() override;
    int getContentHeight() override;

    static constexpr int margin = 50;
    static constexpr int rowHeight = 50;
    static constexpr int rowGap = 15;

private:
    void valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child) override;
    void valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree& child, int index) override;

    juce::ValueTree listTree;
    juce::UndoManager* undoManager;
    juce::OwnedArray<EquipmentEditor> rows;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EquipmentEditorContainer)
};
