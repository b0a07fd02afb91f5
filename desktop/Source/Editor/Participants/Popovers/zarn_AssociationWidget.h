/*
 * Stacks a painted heading and explanation above a viewport that scrolls the item list. Items
 * enter through addItem, which passes ownership to the list; the list also tracks the selection
 * that getSelectedItem casts back to ItemType. Text and list have fixed vertical positions, so
 * resized only has to fit the viewport into the height left.
 */
#pragma once

#include "zarn_ChooserListItemContainer.h"

/**
    One section of the association chooser: a heading, an explanation and a short scrolling
    list of items of one kind (publishers or studios), of which at most one is selected.
*/
template <typename ItemType>
class AssociationWidget : public juce::Component
{
public:
    AssociationWidget (const juce::String& headingText, const juce::String& explanationText)
        : heading (headingText), explanation (explanationText)
    {
        /* False keeps ownership here: the list is a member, and the viewport must not delete it. */
        viewport.setViewedComponent (&list, false);
        addAndMakeVisible (viewport);
    }

    ~AssociationWidget() override
    {
        viewport.setViewedComponent (nullptr, false);
    }

    void addItem (std::unique_ptr<ItemType> item) { list.addItem (std::move (item)); }

    /** The selected item, or nullptr. */
    ItemType* getSelectedItem() const { return dynamic_cast<ItemType*> (list.getSelectedItem()); }

    AssociationListItemContainer& getList() noexcept { return list; }
    const juce::String& getHeading() const noexcept { return heading; }

    void paint (juce::Graphics& g) override
    {
        const auto width = getWidth();

        g.setColour (zarn::Palette::accentPurple);
        g.setFont (zarn::Fonts::getMontserratBold().withHeight (24.0f));
        g.drawText (heading, 0, 0, width, juce::jmin (getHeight(), headingHeight), juce::Justification::centredLeft, true);

        g.setColour (zarn::Palette::darkText);
        g.setFont (zarn::Fonts::getRobotoRegular().withHeight (20.0f));
        g.drawText (explanation, 0, explanationY, width, explanationHeight, juce::Justification::centredLeft, true);
    }

    void resized() override
    {
        /* At height 300 the list gets 75 px, three rows of 25; at 130 it gets 30, and at 60 it is
           empty. */
        const auto top = juce::jmin (getHeight(), listTop);
        viewport.setBounds (0, top, getWidth(), juce::jmax (0, juce::jmin (getHeight() - listTop, maxListHeight)));
        /* Must follow setBounds, because the list is sized from the viewport. */
        layoutListInViewport (viewport, list);
    }

private:
    static constexpr int headingHeight = 30;
    static constexpr int explanationY = 40;
    static constexpr int explanationHeight = 20;
    static constexpr int listTop = 100;
    static constexpr int maxListHeight = 75;

    juce::String heading, explanation;
    AssociationListItemContainer list;
    juce::Viewport viewport;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AssociationWidget)
};
