#pragma once

#include "Editor/zarn_EditorPagePlaceholder.h"

/** The "Equipment" page, on the document's EQUIPMENT_LIST. Its rows come later. */
class EquipmentEditorContainer : public EditorPagePlaceholder
{
public:
    /** The bar above the page, shown while the page is. */
    class HeaderComponent : public juce::Component
    {
    public:
        explicit HeaderComponent (juce::ValueTree equipmentList) : equipment (equipmentList) {}

        void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xff3a3a3a)); }

    private:
        juce::ValueTree equipment;
    };

    explicit EquipmentEditorContainer (juce::ValueTree equipmentList)
        : EditorPagePlaceholder ("Equipment"), equipment (equipmentList) {}

private:
    juce::ValueTree equipment;
};
