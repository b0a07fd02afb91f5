/*
 * Edits one publisher reference: the combo box picks a participant by name, and the split field is
 * bound straight to the reference's split property. A pick runs publisherChosen, which looks the
 * shown text up among the role reference items and stores that item's order_index and name.
 * Changes in the watched item list return through the tree callbacks, which rebuild the choices or
 * carry a new order_index into the reference.
 */
#include "zarn_PublisherField.h"

#include <zarn_cloud/zarn_cloud.h>

namespace
{
const juce::String createNewPublisherText { "Create New Publisher" };
} // namespace

PublisherField::PublisherField (const juce::ValueTree& publisherRefTree, juce::UndoManager* undoManager,
                                const juce::ValueTree& publisherItemList, bool isNotFirst)
    : zarn::DynamicField ("Publisher", isNotFirst, 120),
      publisherRef (publisherRefTree, undoManager),
      publisherItems (publisherItemList)
{
    addAndMakeVisible (publisherBox);
    addAndMakeVisible (splitField);
    publisherBox.setTextWhenNothingSelected ("Select Publisher");
    publisherBox.setTextWhenNoChoicesAvailable ("Select Publisher");
    publisherBox.setExplicitFocusOrder (1);
    splitField.setExplicitFocusOrder (2);
    publisherBox.onSelectionChange = [this] { publisherChosen(); };

    splitField.getTextValue().referTo (publisherRef.tree.getPropertyAsValue (zarn::IDs::split, undoManager));

    publisherItems.addListener (this);
    refreshPublisherChoices();

    // Follows refreshPublisherChoices, which clears the box. No notification is sent, so showing a
    // stored name writes nothing back.
    if (publisherRef.order_index.get().isNotEmpty())
        publisherBox.setText (publisherRef.name.get(), juce::dontSendNotification);
}

PublisherField::~PublisherField()
{
    publisherItems.removeListener (this);
}

void PublisherField::refreshPublisherChoices()
{
    const auto remembered = publisherBox.getSelectedId();
    // Two levels up: the reference's list, then the participant that owns it.
    const auto own = publisherRef.tree.getParent().getParent().getProperty (zarn::IDs::order_index).toString();

    auto choices = std::make_shared<zarn::ComboBox::DeferredItems>();
    choices->push_back (zarn::ResettableComboBox::resetItem());
    choices->push_back ({ createNewPublisherText, createNewPublisherId });

    // An id of 0 means "nothing selected" to a combo box, so such an item could not be picked.
    for (const auto& item : zarn::getRoleReferenceItems (publisherItems))
        if (item.order_index.get() != own && item.name.get().isNotEmpty() && item.id.get() != 0)
            choices->push_back ({ item.name.get(), item.id.get() });

    // The box's list is made when it is first opened.
    publisherBox.clear (juce::dontSendNotification);
    publisherBox.deferItems (std::move (choices));

    // Clearing dropped the selection, so the id read at the start is set again.
    publisherBox.setSelectedId (remembered, juce::sendNotificationAsync);
}

void PublisherField::publisherChosen()
{
    const auto text = publisherBox.getText();

    // Tested before the lookup, so the command's text is never stored as a publisher name.
    if (text == createNewPublisherText)
    {
        if (onCreateNewPublisher != nullptr)
            onCreateNewPublisher();

        // Empty the box's value too, or its pending echo would pick "Create New Publisher" again.
        publisherBox.setText ({}, juce::dontSendNotification);
        publisherBox.getValueObject() = juce::String();
        return;
    }

    if (text.isEmpty())
    {
        publisherRef.order_index = juce::String();
        publisherRef.name = juce::String();
        return;
    }

    // Without a match the reference stays as it was; among items of equal name the last one
    // decides.
    for (const auto& item : zarn::getRoleReferenceItems (publisherItems))
    {
        if (item.name.get() == text)
        {
            publisherRef.order_index = item.order_index.get();
            publisherRef.name = text;
        }
    }
}

void PublisherField::layoutBody (juce::Rectangle<int> area)
{
    // A width of 200 gives the split field 75, the gap 5 and the box 120; at 60 the split field
    // takes it all and the box gets 0.
    splitField.setBounds (area.removeFromRight (juce::jmin (area.getWidth(), 75)));
    area.removeFromRight (juce::jmin (area.getWidth(), 5));
    publisherBox.setBounds (area);
}

void PublisherField::valueTreePropertyChanged (juce::ValueTree& item, const juce::Identifier& property)
{
    if (property == zarn::IDs::name)
    {
        refreshPublisherChoices();
    }
    else if (property == zarn::IDs::order_index)
    {
        // The reference follows its publisher when the participants are reordered.
        const auto name = publisherRef.name.get();

        // Matched by name, because the order_index is the very value that has just changed.
        if (name.isNotEmpty() && name == item.getProperty (zarn::IDs::name).toString())
            publisherRef.order_index = item.getProperty (zarn::IDs::order_index).toString();
    }
}

void PublisherField::valueTreeChildAdded (juce::ValueTree&, juce::ValueTree&)
{
    refreshPublisherChoices();
}

void PublisherField::valueTreeChildRemoved (juce::ValueTree&, juce::ValueTree&, int)
{
    refreshPublisherChoices();
}
