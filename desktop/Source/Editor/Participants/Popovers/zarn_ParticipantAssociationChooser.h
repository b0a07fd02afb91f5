#pragma once

#include "zarn_AssociationWidget.h"
#include "zarn_PublisherListItem.h"
#include "zarn_StudioListItem.h"

/**
    Shown when a found profile names an associated studio or publishers: the user may pick one
    publisher (with its split) and the studio (with its session type). The chooser changes no
    data: its owner reads the selections in onNext, and deletes it in onNext or onCancel.
*/
class ParticipantAssociationChooser : public zarn::PopoverComponent
{
public:
    using PublisherRecord = PublisherListItem::Record;
    using StudioRecord = StudioListItem::Record;

    /** A publishers section when there is a publisher, a studios section when the studio has a
        name. */
    ParticipantAssociationChooser (const juce::Array<PublisherRecord>& publishers, const StudioRecord& studio);
    ~ParticipantAssociationChooser() override;

    std::function<void()> onCancel;
    std::function<void()> onNext;

    /** The chosen publisher as its item holds it, or nullptr. */
    const PublisherRecord* getSelectedPublisher() const noexcept { return selectedPublisher.get(); }

    /** The chosen studio as its item holds it, or nullptr. */
    const StudioRecord* getSelectedStudio() const noexcept { return selectedStudio.get(); }

    AssociationWidget<PublisherListItem>* getPublishersWidget() const noexcept { return publishersWidget.get(); }
    AssociationWidget<StudioListItem>* getStudiosWidget() const noexcept { return studiosWidget.get(); }
    zarn::PrimaryActionButton& getNextButton() noexcept { return nextButton; }
    zarn::SecondaryActionButton& getCancelButton() noexcept { return cancelButton; }

    bool editsDocument() const override { return true; }

    void dismiss() override
    {
        if (onCancel != nullptr)
            onCancel();
    }

    bool keyPressed (const juce::KeyPress& key) override;
    void resized() override;

private:
    std::unique_ptr<AssociationWidget<PublisherListItem>> publishersWidget;
    std::unique_ptr<AssociationWidget<StudioListItem>> studiosWidget;
    zarn::PrimaryActionButton nextButton { "Next >" };
    zarn::SecondaryActionButton cancelButton { "Cancel" };
    std::unique_ptr<PublisherRecord> selectedPublisher;
    std::unique_ptr<StudioRecord> selectedStudio;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParticipantAssociationChooser)
};
