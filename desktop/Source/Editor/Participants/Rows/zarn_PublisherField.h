#pragma once

#include <zarn_widgets/zarn_widgets.h>

/**
    One publisher row of the expanded participant editor: the publisher, picked among the
    publisher participants of the same document, and the publisher's split in percent. The plus
    or trash button's actions are the base's onAdd and onRemove, set by the list.
*/
class PublisherField : public zarn::DynamicField, private juce::ValueTree::Listener
{
public:
    static constexpr int createNewPublisherId = 1212;

    /** A row on the PUBLISHER_REF tree (shared) following the publisher choices; isNotFirst
        picks the trash button instead of the plus button. */
    PublisherField (const juce::ValueTree& publisherRefTree, juce::UndoManager* undoManager,
                    const juce::ValueTree& publisherItems, bool isNotFirst);
    ~PublisherField() override;

    /** Called when "Create New Publisher" is picked. */
    std::function<void()> onCreateNewPublisher;

    /** Rebuilds the choices, leaving out the row's own participant. */
    void refreshPublisherChoices();

    /** Writes the reference's publisher from the box's shown text; the split is kept. */
    void publisherChosen();

    const zarn::PublisherRef& getPublisherRef() const noexcept { return publisherRef; }
    zarn::ResettableComboBox& getPublisherBox() noexcept { return publisherBox; }
    zarn::PercentField& getSplitField() noexcept { return splitField; }

protected:
    void layoutBody (juce::Rectangle<int> area) override;

private:
    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override;
    void valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child) override;
    void valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree& child, int index) override;

    zarn::PublisherRef publisherRef;
    zarn::ResettableComboBox publisherBox { zarn::ResettableComboBox::ItemsOnNeed {} };
    zarn::PercentField splitField { { 0.0, 100.0 } };
    juce::ValueTree publisherItems;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PublisherField)
};
