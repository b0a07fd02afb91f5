#pragma once

#include <zarn_widgets/zarn_widgets.h>

/**
    The popover that creates a studio or publisher participant from a participant's role or
    publisher row: a title, the subclass's fields, "Create" (enabled by the subclass's
    validation) and "Cancel". It adds nothing to a document: the opener asks it for the new
    participant on "Create" and deletes it.
*/
class NewReferenceWizard : public zarn::PopoverComponent
{
public:
    explicit NewReferenceWizard (const juce::String& title);
    ~NewReferenceWizard() override;

    /** Run by "Create". */
    std::function<void()> onCreate;

    /** Run by "Cancel" and by Escape. */
    std::function<void()> onCancel;

    /** A new participant made from the fields; nothing else is changed. */
    virtual zarn::Participant createParticipant() = 0;

    zarn::PrimaryActionButton& getCreateButton() noexcept { return createButton; }
    zarn::SecondaryActionButton& getCancelButton() noexcept { return cancelButton; }
    const juce::String& getTitle() const noexcept { return title; }

    bool editsDocument() const override { return true; }
    void dismiss() override { cancel(); }

    void paint (juce::Graphics& g) override;
    void resized() override;
    bool keyPressed (const juce::KeyPress& key) override;

protected:
    /** Places the fields at the top of the field area, taking what they use. */
    virtual void layoutFields (juce::Rectangle<int>& fieldArea) = 0;

    /** Enables "Create" when the fields are complete. */
    virtual void validate() = 0;

    /** Connects the name editor: validation on change, "Create" on Return when it is enabled. */
    void connectNameEditor (juce::TextEditor& editor);

private:
    void create();
    void cancel();

    juce::String title;
    zarn::PrimaryActionButton createButton { "Create" };
    zarn::SecondaryActionButton cancelButton { "Cancel" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NewReferenceWizard)
};
