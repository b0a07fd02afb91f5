/*
 * Offers publishers and a studio in up to two sections and remembers what is picked in each. A
 * section without data is not created and its pointer stays null, which the layout relies on. Each
 * selection change replaces the chooser's own copy of the record, and the owner reads these copies
 * when onNext is called.
 */
#include "zarn_ParticipantAssociationChooser.h"

#include "zarn_ChooserControls.h"

namespace
{
constexpr int boxSize = 500;

/** Replaces the stored selection by a copy of the selected item's record (none without one). */
template <typename ItemType, typename RecordType>
void keepSelection (const AssociationWidget<ItemType>& widget, std::unique_ptr<RecordType>& selection)
{
    selection.reset();

    // The record is copied, so a later edit inside the item reaches the selection only when the
    // list reports the selection again.
    if (auto* item = widget.getSelectedItem())
        selection = std::make_unique<RecordType> (item->getRecord());
}
} // namespace

ParticipantAssociationChooser::ParticipantAssociationChooser (const juce::Array<PublisherRecord>& publishers,
                                                              const StudioRecord& studio)
    : zarn::PopoverComponent (boxSize, boxSize)
{
    if (! publishers.isEmpty())
    {
        publishersWidget = std::make_unique<AssociationWidget<PublisherListItem>> ("Add Publisher",
                                                                                   "User often works with these publishers");

        for (const auto& publisher : publishers)
            publishersWidget->addItem (std::make_unique<PublisherListItem> (publisher));

        // The callback dereferences the widget unchecked, which holds because it is set only where
        // the widget has just been made.
        publishersWidget->getList().onSelectionChanged = [this] { keepSelection (*publishersWidget, selectedPublisher); };
        addAndMakeVisible (*publishersWidget);
    }

    if (studio.name.isNotEmpty())
    {
        studiosWidget = std::make_unique<AssociationWidget<StudioListItem>> ("Add studio", "User often works at these studios");
        studiosWidget->addItem (std::make_unique<StudioListItem> (studio));
        studiosWidget->getList().onSelectionChanged = [this] { keepSelection (*studiosWidget, selectedStudio); };
        addAndMakeVisible (*studiosWidget);
    }

    // The handler checks no selection, so the owner must expect either getter, or both, to return
    // nullptr in onNext.
    nextButton.onClick = [this] {
        if (onNext != nullptr)
            onNext();
    };
    addChooserButtons (*this, nextButton, cancelButton, onCancel);
}

ParticipantAssociationChooser::~ParticipantAssociationChooser() = default;

bool ParticipantAssociationChooser::keyPressed (const juce::KeyPress& key)
{
    return handleChooserKey (key, nextButton, cancelButton);
}

void ParticipantAssociationChooser::resized()
{
    auto content = box.reduced (50, 25);
    layoutChooserButtons (content, nextButton, cancelButton);

    if (publishersWidget != nullptr && studiosWidget != nullptr)
    {
        // Both sections get the same height: 401 pixels give 200 each and leave one unused at the
        // bottom.
        const auto half = content.getHeight() / 2;
        publishersWidget->setBounds (content.removeFromTop (half));
        studiosWidget->setBounds (content.removeFromTop (juce::jmin (content.getHeight(), half)));
    }
    else if (publishersWidget != nullptr)
    {
        publishersWidget->setBounds (content);
    }
    else if (studiosWidget != nullptr)
    {
        studiosWidget->setBounds (content);
    }
}
